/*
 * Translates between edition enums, app codes and short codes through one table, kEditions, which
 * is indexed by enum value and searched by code. The older registry at the end reuses that table
 * by casting its own enum. Reordering either enum or the table therefore changes what the lookups
 * return.
 */
#include "framework/core/app_codes.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace QY::Constants::Apps {
namespace {

struct Edition {
    std::string_view code;
    std::string_view shortCode;
};

/// In the order of `CurrentAppName`.
constexpr std::array<Edition, 14> kEditions = {{
    {Kestrova, Short_Kestrova},
    {Ambrel, Short_Ambrel},
    {Scrivel, Short_Scrivel},
    {Tanzor, Short_Tanzor},
    {Dunmarrow, Short_Dunmarrow},
    {Marisel, Short_Marisel},
    {Pilvex, Short_Pilvex},
    {Zephyro, Short_Zephyro},
    {Quelvo, Short_Quelvo},
    {Peekwood, Short_Peekwood},
    {Cognara, Short_Cognara},
    {Sirenford, Short_Sirenford},
    {Starvane, Short_Starvane},
    {Simmerly, Short_Simmerly},
}};

const Edition& EditionOf(CurrentAppName value) {
    // The cast makes a negative value huge, so one comparison catches both ends: -1 and 14 both
    // fall back to entry 0, the hub.
    const auto index = static_cast<size_t>(value);
    return kEditions[index < kEditions.size() ? index : 0];
}

}  // namespace

std::string GetAppCodeAsString(CurrentAppName value) { return std::string(EditionOf(value).code); }
std::string GetShortAppCode(CurrentAppName value) { return std::string(EditionOf(value).shortCode); }

std::string GetShortAppCode(std::string_view appCode) {
    // The match is exact: "Tanzor" gives "tz", but "tanzor" is not found and gives "kv".
    const auto found = std::ranges::find(kEditions, appCode, &Edition::code);
    if (found != kEditions.end()) return std::string(found->shortCode);
    Engine::Log::Error("no match found for app code, returning kv");
    return Short_Kestrova;
}

std::string Ads::ID_Tanzor() { return Engine::Settings::Get("ad_id_tanzor"); }
std::string Ads::ID_Peekwood() { return Engine::Settings::Get("ad_id_peekwood"); }

std::string Ads::GetAppID() {
    if (AppBundlesCode == Tanzor) return ID_Tanzor();
    // With the hub's code as AppBundlesCode, the result is "null".
    return AppBundlesCode == Peekwood ? ID_Peekwood() : "null";
}

}  // namespace QY::Constants::Apps

std::string QuilloryData::App::GetAppCodeAsString(CurrentAppName value) {
    namespace Apps = QY::Constants::Apps;
    // Checked here because the newer lookup would answer an unknown value with the hub's code
    // instead of an empty text.
    if (value < CurrentAppName::Kestrova || value > CurrentAppName::Quelvo) return {};
    // The cast holds because both enums list their first nine names in the same order, Quelvo
    // being 8 in each.
    return Apps::GetAppCodeAsString(static_cast<Apps::CurrentAppName>(value));
}
