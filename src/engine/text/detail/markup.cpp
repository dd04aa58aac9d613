/*
 * Splits a text into its characters and a style for each, taking out the tags it knows. The parser
 * walks from one closing bracket to the next and hands what stands inside the brackets to the set
 * of open tags, which either changes its state or refuses. Plain text takes that state as it is
 * when appended, so whatever stands before a tag must be appended before the tag is applied.
 */
#include "engine/text/detail/markup.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace Engine {
namespace {

/// The tags that are open. Each kind closes on its own, so they need not nest.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : m_style(style) {}

    /// False when `tag`, given without its brackets, means nothing.
    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals != tag.npos) return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        if (tag == "b" || tag == "/b") return Switch(m_bold, tag);
        if (tag == "i" || tag == "/i") return Switch(m_italic, tag);
        if (tag == "/color") return Close(m_colors);
        if (tag == "/size") return Close(m_scales);
        return false;
    }

    // The innermost colour or size replaces the outer ones, so sizes do not multiply. A style that
    // is bold itself stays bold after a closing b.
    CharacterStyle Current() const {
        return {m_colors.empty() ? std::nullopt : std::optional(m_colors.back()),
                m_scales.empty() ? 1 : m_scales.back(), m_style.bold || m_bold, m_italic};
    }

private:
    static std::string_view Unquoted(std::string_view value) {
        const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // With nothing open it still counts as known, so a stray closing tag vanishes from the text.
    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    static bool Switch(bool& flag, std::string_view tag) {
        flag = !tag.starts_with('/');
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") return Push(m_colors, ParseColor(value));
        return name == "size" && Push(m_scales, ParseScale(value));
    }

    // With a font size of 20, "30" gives 1.5 and "50%" gives 0.5. Without a number in front, the
    // number stays 0 and is refused; a font size of 0 gives no finite scale, which is refused too.
    std::optional<float> ParseScale(std::string_view value) const {
        float number = 0;
        const std::string_view unit(std::from_chars(value.begin(), value.end(), number).ptr, value.end());
        const float scale = number / (unit == "%" ? 100 : m_style.fontSize);
        const bool isValid = (unit.empty() || unit == "%") && scale > 0 && std::isfinite(scale);
        return isValid ? std::optional(scale) : std::nullopt;
    }

    const TextStyle& m_style;
    bool m_bold = false;
    bool m_italic = false;
    std::vector<Color> m_colors;
    std::vector<float> m_scales;
};

}  // namespace

MarkedText MarkedText::Parse(std::string_view text, const TextStyle& style) {
    MarkedText marked;
    OpenTags tags(style);
    const auto append = [&](std::string_view plain) {
        for (char32_t character : DecodeUtf8(plain)) {
            if (character != U'\r') marked.characters += character == U'\t' ? U' ' : character;
        }
        // Only the characters just added lack a style, so the earlier ones keep theirs.
        marked.styles.resize(marked.characters.size(), tags.Current());
    };

    for (size_t close; style.rich && (close = text.find('>')) != text.npos; text.remove_prefix(close + 1)) {
        // The nearest opening bracket counts, so a lone less-than sign before it stays text.
        const size_t open = text.rfind('<', close);
        if (open == text.npos) {
            append(text.substr(0, close + 1));
            continue;
        }
        append(text.substr(0, open));
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        if (!tags.Apply(tag)) append(tag == "br" ? "\n" : text.substr(open, close - open + 1));
    }
    append(text);
    return marked;
}

}  // namespace Engine
