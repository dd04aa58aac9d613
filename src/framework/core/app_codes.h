#pragma once

#include <string>
#include <string_view>

/// The editions that share this code: the hub and its worlds. Addresses start with an edition's app code.
namespace QY::Constants::Apps {

enum class CurrentAppName {
    Kestrova,
    Ambrel,
    Scrivel,
    Tanzor,
    Dunmarrow,
    Marisel,
    Pilvex,
    Zephyro,
    Quelvo,
    Peekwood,
    Cognara,
    Sirenford,
    Starvane,
    Simmerly,
};

inline constexpr char Kestrova[] = "KV", Short_Kestrova[] = "kv";
inline constexpr char Ambrel[] = "Ambrel", Short_Ambrel[] = "ambrel";
inline constexpr char Scrivel[] = "Scrivel", Short_Scrivel[] = "scv";
inline constexpr char Tanzor[] = "Tanzor", Short_Tanzor[] = "tz";
inline constexpr char Dunmarrow[] = "Dunmarrow", Short_Dunmarrow[] = "dm";
inline constexpr char Marisel[] = "Marisel", Short_Marisel[] = "wx";
inline constexpr char Pilvex[] = "Pilvex", Short_Pilvex[] = "pilvex";
inline constexpr char Zephyro[] = "Zephyro", Short_Zephyro[] = "zp";
inline constexpr char Quelvo[] = "Quelvo", Short_Quelvo[] = "qv";
inline constexpr char Peekwood[] = "Peekwood", Short_Peekwood[] = "pkw";
inline constexpr char Cognara[] = "Cognara", Short_Cognara[] = "cg";
inline constexpr char Sirenford[] = "Sirenford", Short_Sirenford[] = "sf";
inline constexpr char Starvane[] = "Starvane", Short_Starvane[] = "sv";
inline constexpr char Simmerly[] = "Simmerly", Short_Simmerly[] = "smy";

/// The edition that this build is.
inline constexpr std::string_view AppBundlesCode = Kestrova;
inline constexpr bool IsKestrova = AppBundlesCode == Kestrova;

/// These give the hub's code for what they do not know.
std::string GetAppCodeAsString(CurrentAppName value);
std::string GetShortAppCode(CurrentAppName value);
std::string GetShortAppCode(std::string_view appCode);

/// The hub has no store id of its own.
inline std::string GetAppID() { return {}; }

/// The ad network's ids, which are settings.
namespace Ads {
std::string ID_Tanzor();
std::string ID_Peekwood();
/// That of this build's edition, or "null".
std::string GetAppID();
}  // namespace Ads

}  // namespace QY::Constants::Apps

namespace QY::Constants::Kestrova {
inline constexpr bool IsKV = true;
}

/// The older registry, which knows only the first nine editions.
namespace QuilloryData::App {

enum class CurrentAppName { Kestrova, Ambrel, Scrivel, Tanzor, Dunmarrow, Marisel, Pilvex, Zephyro, Quelvo };

inline constexpr std::string_view AppBundlesCode = QY::Constants::Apps::Kestrova;
inline constexpr bool IsKestrova = AppBundlesCode == QY::Constants::Apps::Kestrova;
inline constexpr bool IsKV = IsKestrova;
inline constexpr char MainMenuSceneName[] = "VE_Dizi_Dirararoz";

/// Empty for what it does not know.
std::string GetAppCodeAsString(CurrentAppName value);

}  // namespace QuilloryData::App

/// The settings of a sibling build.
namespace QuilloryConstants::App {

inline constexpr std::string_view AppBundlesCode = "Nubbelby";
inline constexpr bool IsKestrova = false;
inline constexpr bool IsKV = false;
inline constexpr char MainMenuSceneName[] = "Nubbelby_Main_Menu";

}  // namespace QuilloryConstants::App
