#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where a value was written. Only the packer knows: the packed form drops it.
struct SourcePosition {
    std::string_view file;  ///< made by `SourcePosition::Intern`
    int line = 0;

    /// A copy of the name that lasts as long as the process. Callable from any thread.
    static std::string_view Intern(std::string_view file);
};

/// A tree of plain data: what YAML, JSON and the packed form are all read into. Maps keep their order.
/// Asking a value for what it is not gives zero or nothing, so hostile data cannot crash a reader.
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Number, Text, List, Map };

    Value() = default;
    Value(bool flag) : m_kind(Kind::Bool), m_integer(flag) {}
    Value(int number) : Value(int64_t{number}) {}
    Value(int64_t number) : m_kind(Kind::Integer), m_integer(number), m_number(static_cast<double>(number)) {}
    Value(double number) : m_kind(Kind::Number), m_number(number) {}
    Value(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    static Value List(std::vector<Value> items = {});
    static Value Map();
    /// A text that remembers its number, which is what JSON writes.
    static Value Enumerator(std::string_view name, int64_t number) {
        Value value(name);
        value.m_integer = number;
        value.m_isEnumerator = true;
        return value;
    }

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsInteger() const { return m_kind == Kind::Integer; }
    bool IsNumber() const { return m_kind == Kind::Number || IsInteger(); }
    bool IsText() const { return m_kind == Kind::Text; }
    bool IsEnumerator() const { return m_isEnumerator; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }

    bool Bool() const { return m_integer != 0; }
    int64_t Integer() const { return m_integer; }
    double Number() const { return m_number; }
    float Float() const { return static_cast<float>(m_number); }
    const std::string& Text() const { return m_text; }

    /// The items of a list, or the values of a map.
    std::span<const Value> Items() const { return m_items; }
    std::span<Value> Items() { return m_items; }
    /// The keys of a map, in step with `Items`.
    std::span<const std::string> Keys() const { return m_keys; }
    size_t Size() const { return m_items.size(); }

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// A null value when there is no such entry.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](size_t index) const;

    /// `Append` and `Set` turn a null value into a list and a map.
    Value& Append(Value item);
    Value& Set(std::string_view key, Value item);
    void Erase(std::string_view key);

    /// On one line, in the style of YAML's flow form: for messages.
    std::string ToString() const;

    std::string Encode() const;
    /// Nothing when the bytes are damaged or nested absurdly deep.
    static std::optional<Value> Decode(std::string_view bytes);
    /// The value of one key of the map that `bytes` encode, decoding nothing else; none when the map does not have
    /// it, or when what is read of it is damaged.
    static std::optional<Value> DecodeKey(std::string_view bytes, std::string_view key);

    bool operator==(const Value& other) const;

    SourcePosition source;

private:
    friend class ValueDecoder;

    Kind m_kind = Kind::Null;
    bool m_isEnumerator = false;
    int64_t m_integer = 0;
    double m_number = 0;
    std::string m_text;
    std::vector<Value> m_items;
    std::vector<std::string> m_keys;
};

}  // namespace Engine
