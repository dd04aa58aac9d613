/*
 * Turns YAML text into a tree of `Value`s in which each node carries the line it came from.
 * `ParseYaml` loads the text with yaml-cpp, `Convert` walks the nodes recursively, and
 * `PlainScalar` picks the type of unquoted scalars. The library's own syntax errors are rethrown
 * as a `Mistake`, like those found while converting.
 */
#include "pack/yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

#include "pack/diagnostics.h"

using namespace Engine;

namespace Pack {
namespace {

/// Only an alias that contains itself gets this deep.
constexpr int kMaxDepth = 200;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // The number must use up the whole text: "12" parses, while "12a" stops at the "a" and gives
    // nothing.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// "01" and "inf" stay texts: they are far likelier to be names.
Value PlainScalar(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    // `from_chars` takes a minus but no plus, so "+5" is read as "5".
    const std::string_view signedText = std::string_view(text).substr(text.starts_with('+'));
    const std::string_view digits = signedText.substr(signedText.starts_with('-'));
    const bool isPadded = digits.size() > 1 && digits[0] == '0' && digits[1] != '.';
    if (digits.find_first_of("0123456789.") != 0 || isPadded) return text;
    // Integers go first, so "3" stays whole while "3.5" and "1e3" become doubles. Digits too many
    // for 64 bits become a double too.
    if (const auto integer = ParseWhole<int64_t>(signedText)) return *integer;
    if (const auto number = ParseWhole<double>(signedText)) return *number;
    return text;
}

Value Convert(const YAML::Node& node, std::string_view file, int depth) {
    const SourcePosition where{file, node.Mark().line + 1};
    if (depth > kMaxDepth) throw Mistake(where, "this is nested too deeply");
    Value value;
    if (node.IsScalar()) {
        // yaml-cpp tags a plain scalar "?", so a quoted "5" stays a text.
        value = node.Tag() == "?" ? PlainScalar(node.Scalar()) : Value(node.Scalar());
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const YAML::Node& item : node) value.Append(Convert(item, file, depth + 1));
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& entry : node) {
            const SourcePosition keyAt{file, entry.first.Mark().line + 1};
            const std::string key = entry.first.IsNull() ? "null" : entry.first.Scalar();
            if (value.Find(key)) throw Mistake(keyAt, fmt::format("'{}' is written twice", key));
            // The key's line replaces the one that `Convert` stamped, which differs when the value
            // starts below its key.
            value.Set(key, Convert(entry.second, file, depth + 1)).source = keyAt;
        }
    }
    value.source = where;
    return value;
}

}  // namespace

Value ParseYaml(const std::string& text, std::string_view file) {
    const std::string_view interned = SourcePosition::Intern(file);
    try {
        return Convert(YAML::Load(text), interned, 0);
    } catch (const YAML::Exception& error) {
        throw Mistake({interned, error.mark.line + 1}, error.msg);
    }
}

Value WrittenAt(Value value, const Value& origin) {
    // Only the top node moves; nested values keep their own lines.
    value.source = origin.source;
    return value;
}

std::span<const Value> ItemsOf(const Value& value) {
    // The span may point at `value` itself, so the argument must outlive it.
    return value.IsList() || value.IsNull() ? value.Items() : std::span(&value, 1);
}

void ExpectMap(const Value& value, std::string_view what) {
    if (!value.IsMap() && !value.IsNull()) throw Mistake(value.source, fmt::format("{} must be a map", what));
}

std::string AsText(const Value& value) { return value.IsText() ? value.Text() : value.ToString(); }

}  // namespace Pack
