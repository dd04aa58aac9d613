#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Stored settings and the news file hold these numbers, and other data these very names: only ever append.
enum class Language {
    // clang-format off
    English, French, German, Spanish, Portuguese, Italian, Swedish, Polish, Turkish,
    Romanian, Russian, Hindi, Traditional_Chinese, Simplified_Chinese, Korean, Japanese, Vietnamien, Thai,
    Arabic, Indonesian, Dutch, Greek, Danish, Norwegian, Finnish, Catalan, Czech,
    Hungarian, Hebrew, Bulgarian, Bosnian, Afrikaans, Belarusian, Chinese, Estonian, Faroese,
    Icelandic, Latvian, Lithuanian, SerboCroatian, Slovak, Slovenian, Ukrainian, Vietnamese, Basque,
    // clang-format on
};

/// As spelled above.
std::string LanguageName(Language language);
/// As spelled above, with each "_" shown as a blank: "Simplified Chinese".
std::string LanguageDisplayName(Language language);
/// For a locale's two codes, such as "zh" and "TW".
std::optional<Language> LanguageOfLocale(std::string_view code, std::string_view region = {});

}  // namespace Engine
