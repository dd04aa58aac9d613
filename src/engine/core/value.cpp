/*
 * Looks up, edits, prints and compares trees of values, and turns them into bytes and back.
 * PutValue lays a tree out recursively; ValueDecoder consumes the same layout from the front,
 * either building values or stepping over them, so a change to the layout has to be made in
 * PutValue, TakeValue and SkipValue together. Damage raises a flag that ends the loops and is
 * tested before a result is handed out. A map is two vectors in step, key i belonging to item i,
 * and each edit has to keep them so.
 */
#include "engine/core/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <mutex>
#include <set>
#include <utility>

namespace Engine {
namespace {

// Missing entries are answered with a reference to this one, so a chain of look-ups needs no test
// in between.
const Value kNull;

// Lowest seven bits first, with the top bit set while more follow: 300 becomes the bytes 0xAC
// 0x02.
void PutNumber(std::string& out, uint64_t number) {
    for (; number >= 0x80; number >>= 7) out += static_cast<char>(number | 0x80);
    out += static_cast<char>(number);
}

void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out += text;
}

/// A kind byte, then the content. All numbers take seven bits a byte.
void PutValue(std::string& out, const Value& value) {
    // The numeric order of `Kind` is part of the format: reordering the enum would make existing
    // bytes decode as other kinds.
    PutNumber(out, static_cast<uint64_t>(value.GetKind()));
    // Integers have to be caught before `IsNumber`, which is true for them too. A negative one
    // becomes a huge unsigned number and takes ten bytes.
    if (value.IsBool() || value.IsInteger()) {
        PutNumber(out, static_cast<uint64_t>(value.Integer()));
    } else if (value.IsNumber()) {
        PutNumber(out, std::bit_cast<uint64_t>(value.Number()));
    } else if (value.IsText()) {
        // An enumerator is written as its name alone; its number is lost in the bytes.
        PutText(out, value.Text());
    } else if (!value.IsNull()) {
        PutNumber(out, value.Size());
        for (size_t i = 0; i < value.Size(); ++i) {
            if (value.IsMap()) PutText(out, value.Keys()[i]);
            PutValue(out, value[i]);
        }
    }
}

}  // namespace

class ValueDecoder {
public:
    explicit ValueDecoder(std::string_view bytes) : m_rest(bytes) {}

    std::optional<Value> Decode() {
        Value value = TakeValue(0);
        // Bytes left over count as damage: the input must be exactly one value.
        if (m_damaged || !m_rest.empty()) return std::nullopt;
        return value;
    }

    /// The value of one key of the map that the bytes encode, with the rest only stepped over.
    std::optional<Value> DecodeKey(std::string_view key) {
        if (static_cast<Value::Kind>(TakeNumber()) != Value::Kind::Map) return std::nullopt;
        for (uint64_t left = TakeNumber(); left > 0 && !m_damaged; --left) {
            // The first match ends the search, so damage behind it goes unnoticed. Depth 1 is what
            // an item of the outermost map has in `Decode` as well.
            if (TakeText() == key) {
                Value value = TakeValue(1);
                return m_damaged ? std::nullopt : std::optional(std::move(value));
            }
            SkipValue(1);
        }
        return std::nullopt;
    }

private:
    static constexpr int kMaxDepth = 200;

    uint64_t TakeNumber() {
        uint64_t number = 0;
        // Ten bytes at most, at shifts 0 to 63. Running out of input, or a tenth byte that still
        // announces more, counts as damage.
        for (int shift = 0; shift < 64 && !m_rest.empty(); shift += 7) {
            const auto byte = static_cast<uint8_t>(m_rest.front());
            m_rest.remove_prefix(1);
            number |= uint64_t{byte & 0x7fu} << shift;
            if (byte < 0x80) return number;
        }
        m_damaged = true;
        return 0;
    }

    std::string TakeText() {
        const uint64_t size = TakeNumber();
        m_damaged |= size > m_rest.size();
        // `substr` cuts a size that is too large down to what is left, so a false size cannot
        // cause a huge allocation.
        std::string text(m_rest.substr(0, size));
        m_rest.remove_prefix(text.size());
        return text;
    }

    Value TakeItems(Value container, int depth) {
        // Raised before the loop, the flag keeps it from being entered, which bounds the recursion
        // and so the stack.
        m_damaged |= depth > kMaxDepth;
        // Nothing is reserved from the count. A false one ends when the input does, since every
        // item takes at least one byte.
        for (uint64_t left = TakeNumber(); left > 0 && !m_damaged; --left) {
            if (container.IsMap()) container.m_keys.push_back(TakeText());
            container.m_items.push_back(TakeValue(depth + 1));
        }
        return container;
    }

    Value TakeValue(int depth) {
        switch (static_cast<Value::Kind>(TakeNumber())) {
            case Value::Kind::Null:
                return {};
            case Value::Kind::Bool:
                return TakeNumber() != 0;
            case Value::Kind::Integer:
                // The cast selects the integer constructor, which also fills in the number as a
                // double.
                return static_cast<int64_t>(TakeNumber());
            case Value::Kind::Number:
                return std::bit_cast<double>(TakeNumber());
            case Value::Kind::Text:
                return TakeText();
            case Value::Kind::List:
                return TakeItems(Value::List(), depth);
            case Value::Kind::Map:
                return TakeItems(Value::Map(), depth);
        }
        m_damaged = true;
        return {};
    }

    void SkipText() {
        const uint64_t size = TakeNumber();
        m_damaged |= size > m_rest.size();
        // Removing more than the view holds would be undefined, hence the minimum.
        m_rest.remove_prefix(std::min<uint64_t>(size, m_rest.size()));
    }

    void SkipValue(int depth) {
        m_damaged |= depth > kMaxDepth;
        const auto kind = static_cast<Value::Kind>(TakeNumber());
        switch (kind) {
            case Value::Kind::Null:
                return;
            case Value::Kind::Bool:
            case Value::Kind::Integer:
            case Value::Kind::Number:
                TakeNumber();
                return;
            case Value::Kind::Text:
                return SkipText();
            case Value::Kind::List:
            case Value::Kind::Map:
                for (uint64_t left = TakeNumber(); left > 0 && !m_damaged; --left) {
                    if (kind == Value::Kind::Map) SkipText();
                    SkipValue(depth + 1);
                }
                return;
        }
        m_damaged = true;
    }

    std::string_view m_rest;
    bool m_damaged = false;
};

std::string_view SourcePosition::Intern(std::string_view file) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    // Set nodes do not move and none is erased, so earlier views survive later insertions. Equal
    // names share one copy.
    return *names.emplace(file).first;
}

Value Value::List(std::vector<Value> items) {
    Value list;
    list.m_kind = Kind::List;
    list.m_items = std::move(items);
    return list;
}

Value Value::Map() {
    Value map;
    map.m_kind = Kind::Map;
    return map;
}

const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_keys, key);
    return found == m_keys.end() ? nullptr : &m_items[found - m_keys.begin()];
}

// Without `as_const` this would call itself forever.
Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    return found ? *found : kNull;
}

const Value& Value::operator[](size_t index) const { return index < m_items.size() ? m_items[index] : kNull; }

Value& Value::Append(Value item) {
    m_kind = Kind::List;
    // A map becomes a list of its values: {a: 1} with 2 appended gives [1, 2].
    m_keys.clear();
    return m_items.emplace_back(std::move(item));
}

Value& Value::Set(std::string_view key, Value item) {
    // An existing entry keeps its place: setting a to 3 in {a: 1, b: 2} gives {a: 3, b: 2}.
    if (Value* existing = Find(key)) return *existing = std::move(item);
    if (!IsMap()) m_items.clear();
    m_kind = Kind::Map;
    m_keys.emplace_back(key);
    return m_items.emplace_back(std::move(item));
}

void Value::Erase(std::string_view key) {
    const auto found = std::ranges::find(m_keys, key);
    if (found == m_keys.end()) return;
    // The item goes first, because erasing the key invalidates `found`, from which its index is
    // worked out.
    m_items.erase(m_items.begin() + (found - m_keys.begin()));
    m_keys.erase(found);
}

std::string Value::ToString() const {
    if (IsNull()) return "null";
    if (IsBool()) return Bool() ? "true" : "false";
    if (IsInteger()) return std::to_string(m_integer);
    // Six significant digits, so 1234567.0 prints as 1.23457e+06: fit for messages, not for
    // storing.
    if (IsNumber()) return fmt::format("{:g}", m_number);
    if (IsText()) return m_text.empty() ? "\"\"" : m_text;
    std::string items;
    for (size_t i = 0; i < Size(); ++i) {
        items += fmt::format("{}{}{}", i > 0 ? ", " : "", IsMap() ? m_keys[i] + ": " : "", m_items[i].ToString());
    }
    return IsMap() ? "{" + items + "}" : "[" + items + "]";
}

std::string Value::Encode() const {
    std::string bytes;
    PutValue(bytes, *this);
    return bytes;
}

std::optional<Value> Value::Decode(std::string_view bytes) { return ValueDecoder(bytes).Decode(); }

std::optional<Value> Value::DecodeKey(std::string_view bytes, std::string_view key) {
    return ValueDecoder(bytes).DecodeKey(key);
}

bool Value::operator==(const Value& other) const {
    // Lets the integer 1 equal the number 1.0, inside lists and maps too. Otherwise kinds must
    // match, and maps must also have their keys in the same order. `source` plays no part.
    if (IsNumber() && other.IsNumber()) return m_number == other.m_number;
    return std::tie(m_kind, m_integer, m_text, m_keys, m_items) ==
           std::tie(other.m_kind, other.m_integer, other.m_text, other.m_keys, other.m_items);
}

}  // namespace Engine
