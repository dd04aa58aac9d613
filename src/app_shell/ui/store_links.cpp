/*
 * Looks up store texts under a key joined from the app's bundle code, a kind and the platform:
 * with a code of ABC, the store link on Amazon is "ABC-STORE-AMAZON". Every platform other than
 * Amazon uses the ANDROID key.
 */
#include "app_shell/ui/store_links.h"

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "framework/core/app_codes.h"
#include "framework/core/constants.h"

using namespace Engine;

namespace QY::Functions::Store {
namespace {

std::string LookUp(std::string_view kind) {
    const std::string key = fmt::format("{}{}{}", Constants::Apps::AppBundlesCode, kind,
                                        Constants::Store::IsAmazonPlatform() ? "AMAZON" : "ANDROID");
    if (Localization::Has(key)) return Localization::Get(key);
    Log::Error("UTM localized key could not be found");
    return {};
}

}  // namespace

std::string GetCurrentAppStoreLink() { return LookUp("-STORE-"); }
std::string GetNewsUTM() { return LookUp("-UTM-NEWS-"); }
std::string GetRatingsUTM() { return LookUp("-UTM-RATING-"); }

}  // namespace QY::Functions::Store
