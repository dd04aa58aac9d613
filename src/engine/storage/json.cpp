/*
 * Turns JSON text into a tree of `Value` and back. The parser calls TreeBuilder for each token;
 * containers still being filled wait on a stack, and each one that closes moves into the one below
 * it, until the last becomes the root. A handler that returns false ends the parse, and the reason
 * it left in `problem` goes to the caller. Writing is a plain recursive walk over the tree.
 */
#include "engine/storage/json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kDeepest = 64;
constexpr std::size_t kWidestObject = 20'000;  ///< a `Value` finds its keys by walking them

/// Builds the tree as the parser goes, so that it can stop hostile nesting before the stack is at risk.
class TreeBuilder final : public Json::json_sax_t {
public:
    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    bool number_unsigned(uint64_t number) override {
        // Above the signed range the number becomes a double and may lose its last digits:
        // 9223372036854775809 turns into 9223372036854775808.
        return std::in_range<int64_t>(number) ? Add(static_cast<int64_t>(number)) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(Json::binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& text) override {
        m_open.back().key = std::move(text);
        // Checked before the key's value is added, so an object may hold 20,000 entries and the
        // next key is refused.
        return m_open.back().container.Size() < kWidestObject || Refuse("an object has too many keys");
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        return Refuse(fmt::format("not valid JSON at byte {}", position));
    }

    Value root;
    std::string problem;

private:
    struct Level {
        Value container;
        std::string key;
    };

    bool Add(Value value) {
        // With no container open, the value is the whole document: a lone scalar, or the outermost
        // container, handed over by Close.
        if (m_open.empty()) {
            root = std::move(value);
        } else if (Level& level = m_open.back(); level.container.IsMap()) {
            level.container.Set(level.key, std::move(value));
        } else {
            level.container.Append(std::move(value));
        }
        return true;
    }

    bool Open(Value container) {
        m_open.push_back({std::move(container)});
        // The new level is already counted: the 64th passes and the 65th stops the parse.
        return m_open.size() <= kDeepest || Refuse("nested too deeply");
    }

    bool Close() {
        // Moved out before the pop, which destroys the level; only then is the parent on top for
        // Add.
        Value container = std::move(m_open.back().container);
        m_open.pop_back();
        return Add(std::move(container));
    }

    bool Refuse(std::string reason) {
        problem = std::move(reason);
        return false;
    }

    std::vector<Level> m_open;
};

// Invalid UTF-8 is replaced, since the library's default is to throw on it.
std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', true, Json::error_handler_t::replace); }

void Write(const Value& value, std::string& out) {
    if (value.IsList() || value.IsMap()) {
        out += value.IsMap() ? '{' : '[';
        for (std::size_t i = 0; i < value.Size(); ++i) {
            if (i > 0) out += ',';
            if (value.IsMap()) out += Quoted(value.Keys()[i]) + ':';
            Write(value.Items()[i], out);
        }
        out += value.IsMap() ? '}' : ']';
    } else if (value.IsInteger() || value.IsEnumerator()) {
        out += std::to_string(value.Integer());
    } else if (value.IsNumber()) {
        // The library keeps the fraction of a whole number, so 2.0 is written as "2.0" and is
        // parsed as floating point again, not as an integer.
        out += Json(value.Number()).dump();
    } else if (value.IsText()) {
        out += Quoted(value.Text());
    } else {
        out += value.IsNull() ? "null" : value.Bool() ? "true" : "false";
    }
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text, std::string* problem) {
    TreeBuilder builder;
    if (Json::sax_parse(text, &builder)) return std::move(builder.root);
    if (problem) *problem = builder.problem;
    return std::nullopt;
}

std::string WriteJson(const Value& value) {
    std::string text;
    Write(value, text);
    return text;
}

}  // namespace Engine
