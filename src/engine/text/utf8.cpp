/*
 * Converts between UTF-8 and code points, and changes case by a table of letter ranges. To change
 * the case of a string, Convert decodes it, maps each character to exactly one other and encodes
 * the result, so malformed bytes come out as U+FFFD and a letter such as ß, which the table lacks,
 * stays as it is.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first character that needs 2, 3 and 4 bytes, and the end of them all.
constexpr char32_t kFirstOfLength[] = {0x80, 0x800, 0x10000, 0x110000};

/// Every `step`th character from `first` to `last` is a capital whose small letter lies `distance` further.
struct Capitals {
    char32_t first, last;
    int distance, step;

    bool Holds(char32_t character) const {
        return character >= first && character <= last && (character - first) % step == 0;
    }
};

constexpr Capitals kCapitals[] = {
    {U'A', U'Z', 32, 1}, {U'À', U'Ö', 32, 1},   {U'Ø', U'Þ', 32, 1},   {U'Ā', U'Į', 1, 2},
    {U'Ĳ', U'Ķ', 1, 2},  {U'Ĺ', U'Ň', 1, 2},    {U'Ŋ', U'Ŷ', 1, 2},    {U'Ÿ', U'Ÿ', -121, 1},
    {U'Ź', U'Ž', 1, 2},  {0x391, 0x3A9, 32, 1}, {0x400, 0x40F, 80, 1}, {0x410, 0x42F, 32, 1},
};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading 1 bit marks a continuation byte with no lead before it, and more than four mark
    // no valid lead.
    if (length == 1 || length > 4) return kReplacement;

    // Keeps the payload bits of the lead: for 0xE2, length 3, the mask is 0x0F and leaves 2.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence is not consumed, so 0xC3 followed by A gives U+FFFD
        // and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms, such as 0xC0 0x80 for 0, and values past U+10FFFF.
    const bool fitsLength = character >= kFirstOfLength[length - 2] && character < kFirstOfLength[length - 1];
    return fitsLength && !isSurrogate ? character : kReplacement;
}

char32_t ToSmall(char32_t character) {
    for (const Capitals& capitals : kCapitals) {
        if (capitals.Holds(character)) return character + capitals.distance;
    }
    return character;
}

std::string Convert(std::string_view text, char32_t (*convert)(char32_t)) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = convert(character);
    return EncodeUtf8(characters);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        int trailing = 0;
        while (trailing < 3 && character >= kFirstOfLength[trailing]) ++trailing;
        // The cast below keeps the low byte, which is 0xC0, 0xE0 or 0xF0 for 1, 2 or 3 trailing
        // bytes: U+20AC becomes E2 82 AC.
        const int lengthMark = trailing == 0 ? 0 : 0xFF80 >> trailing;
        text += static_cast<char>(lengthMark | character >> 6 * trailing);
        while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
    }
    return text;
}

char32_t ToUpper(char32_t character) {
    for (const Capitals& capitals : kCapitals) {
        // Undoes the distance and asks whether that gives a capital: ÿ is 255, and 255 + 121 is
        // 376, Ÿ. For small values the unsigned subtraction wraps to a huge number, which is in no
        // range.
        if (capitals.Holds(character - capitals.distance)) return character - capitals.distance;
    }
    return character;
}

std::string ToUpper(std::string_view text) { return Convert(text, ToUpper); }

std::string ToLower(std::string_view text) { return Convert(text, ToSmall); }

}  // namespace Engine
