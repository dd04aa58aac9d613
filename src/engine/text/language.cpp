/*
 * Gives a language's name and finds the language for a locale's codes. Names are taken from the
 * enumerators themselves, while codes are looked up in a table.
 */
#include "engine/text/language.h"

#include <algorithm>

#include "engine/core/enum_names.h"

namespace Engine {
namespace {

using enum Language;

// Several codes may share a language: "nb", "nn" and "no" all give Norwegian. "zh" stands here for
// the simplified script only, because the traditional one is chosen by region before the table is
// searched.
constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"en", English},
    {"fr", French},
    {"de", German},
    {"es", Spanish},
    {"pt", Portuguese},
    {"it", Italian},
    {"sv", Swedish},
    {"pl", Polish},
    {"tr", Turkish},
    {"ro", Romanian},
    {"ru", Russian},
    {"hi", Hindi},
    {"zh", Simplified_Chinese},
    {"ko", Korean},
    {"ja", Japanese},
    {"th", Thai},
    {"ar", Arabic},
    {"id", Indonesian},
    {"nl", Dutch},
    {"el", Greek},
    {"da", Danish},
    {"nb", Norwegian},
    {"fi", Finnish},
    {"ca", Catalan},
    {"cs", Czech},
    {"hu", Hungarian},
    {"he", Hebrew},
    {"bg", Bulgarian},
    {"bs", Bosnian},
    {"af", Afrikaans},
    {"be", Belarusian},
    {"et", Estonian},
    {"fo", Faroese},
    {"is", Icelandic},
    {"lv", Latvian},
    {"lt", Lithuanian},
    {"sr", SerboCroatian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
    {"eu", Basque},
    {"nn", Norwegian},
    {"no", Norwegian},
    {"hr", SerboCroatian},
};

}  // namespace

std::string LanguageName(Language language) { return EnumName(language); }

std::string LanguageDisplayName(Language language) {
    std::string name = LanguageName(language);
    std::ranges::replace(name, '_', ' ');
    return name;
}

// Codes are compared exactly, so "ZH" finds nothing. The region counts for Chinese alone: "zh"
// with "HK" gives Traditional_Chinese, "zh" without a region Simplified_Chinese, and "pt" gives
// Portuguese whatever the region.
std::optional<Language> LanguageOfLocale(std::string_view code, std::string_view region) {
    if (code == "zh" && (region == "TW" || region == "HK" || region == "MO")) return Traditional_Chinese;
    for (const auto& [known, language] : kCodes) {
        if (known == code) return language;
    }
    return std::nullopt;
}

}  // namespace Engine
