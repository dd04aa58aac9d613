// The UI manager's ways out of the app.

#include "app_shell/ui/store_links.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/net/url.h"
#include "engine/text/localization.h"
#include "framework/analytics/ga_manager.h"
#include "framework/content/www_utility.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"

using namespace Engine;

namespace QY {
namespace {

using Action = UIManager::Action;

// These are names to look up in Settings, not the addresses themselves.
constexpr char kPrivacyPolicy[] = "privacy_policy", kTermsOfUse[] = "terms_of_use", kEmail[] = "feedback_email";
constexpr char kSubjectEmail[] = "FEEDBACK: ";
constexpr char kYoutubeLocalizedLink[] = "LINK-YOUTUBE";

// The callers are static and have no object to tie a callback to, so it lives as long as the
// runtime.
Action Static(std::function<void()> function) { return {Lifetime::OfRuntime(), std::move(function)}; }

// Only wraps the action and starts nothing, hence the extra pair of parentheses with which the
// callers run the result. Without a check the action comes back unchanged.
Action AfterOnlineCheck(bool check, Action action) {
    return check ? Static([action] { Functions::WWWUtility::GetOnlineConnection(true, action); }) : action;
}

Action BehindGate(bool useCalculator, Action action) {
    if (!useCalculator) return action;
    return Static([action] { VerificationPanelTools::OpenCalculator(action, {}, VerifTestResult::open_store); });
}

bool IsWebOrStoreLink(const std::string& link) {
    // Besides web addresses, this admits the schemes that open the store apps of Google and
    // Amazon. A mailto link does not pass, so the feedback mail goes to the device directly.
    return IsWebUrl(link) || UrlScheme(link) == "market" || UrlScheme(link) == "amzn";
}

void OpenWebOrStoreLink(const std::string& link) {
    // A setting without a value is ordinary and is passed over silently, while a link of the wrong
    // kind is logged.
    if (link.empty()) return;
    if (!IsWebOrStoreLink(link)) return Log::Warning("Refused to open {}: it is no web or store link", link);
    UIManager::OpenOwnLink(link);
}

void StopAskingForRating() {
    if (UIManager::Instance()) UIManager::Instance()->SetRateUsPanelShown();
}

}  // namespace

void UIManager::OpenOwnLink(const std::string& link) {
    try {
        Device::OpenLink(link);
        // Reached only if OpenLink did not throw, so a link that failed shows up as a warning
        // alone.
        Trace("Network", "Opening url: {}", link);
    } catch (const std::runtime_error& failure) {
        Log::Warning("Error opening url: {} // Exception: {}", link, failure.what());
    }
}

void UIManager::OpenURL(std::string path, bool checkInternetConnection) {
    // The path is captured by value because the answer of the online check may come after this
    // method has returned. The kind of link is tested inside the action, just before opening.
    AfterOnlineCheck(checkInternetConnection, Static([path] { OpenWebOrStoreLink(path); }))();
}

void UIManager::OpenPrivacyPolicy(bool checkInternetConnection) {
    OpenURL(Settings::Get(kPrivacyPolicy), checkInternetConnection);
}

void UIManager::OpenTermsOfUse(bool checkInternetConnection) {
    OpenURL(Settings::Get(kTermsOfUse), checkInternetConnection);
}

void UIManager::OpenYoutube(bool checkInternetConnection) {
    if (Localization::Has(kYoutubeLocalizedLink)) {
        OpenURL(Localization::Get(kYoutubeLocalizedLink), checkInternetConnection);
    }
}

void UIManager::OpenStoreForThisApp(bool useCalculator, bool checkInternetFirst) {
    // The outermost wrapper runs first: the online check, then the gate, then the store. The inner
    // call picks the overload without parameters, so it does not come back here.
    AfterOnlineCheck(checkInternetFirst, BehindGate(useCalculator, Static([] { OpenStoreForThisApp(); })))();
}

void UIManager::OpenStoreForThisApp() {
    const std::string page = Functions::Store::GetCurrentAppStoreLink();
    // The referrer text is appended only to a store page that was found; the fallback address is
    // used bare.
    const std::string link =
        page.empty() ? Constants::RemoteUrls::quilloryUrl() : page + Functions::Store::GetRatingsUTM();
    Trace("Network", "write good feedback: {}", link);
    OpenWebOrStoreLink(link);
    StopAskingForRating();
}

void UIManager::OpenGameStore(const std::string& /*iosUrl*/, std::string androidUrl, bool useCalculator,
                              std::string identifier, bool checkInternetConnection, Action onGoodAnswer) {
    // The callback and the analytics entry sit inside the action, so they wait for the online
    // check and the gate just as the store does.
    const Action openStore = Static([=] {
        onGoodAnswer();
        GAManager::LogOtherGamesRedirection(identifier);
        if (!androidUrl.empty()) Trace("Network", "Opening store: {}", androidUrl);
        OpenWebOrStoreLink(androidUrl);
    });
    AfterOnlineCheck(checkInternetConnection, BehindGate(useCalculator, openStore))();
}

void UIManager::OpenStore(std::string localizedStoreUrl, bool useCalculator, std::string identifier,
                          bool checkInternetConnection, Action onGoodAnswer) {
    OpenGameStore({}, std::move(localizedStoreUrl), useCalculator, std::move(identifier), checkInternetConnection,
                  std::move(onGoodAnswer));
}

void UIManager::SendUserFeedbackEmail(bool useCalculator, bool checkIfInternetFirst) {
    // Here the gate is outermost, so the connection is looked at only after the gate has been
    // passed, the reverse of the store links.
    BehindGate(useCalculator, AfterOnlineCheck(checkIfInternetFirst, Static(CreateAndOpenFeedbackEmailUri)))();
    // Runs at once, without waiting for the gate's answer, whereas OpenStoreForThisApp does this
    // after handing over its link.
    StopAskingForRating();
}

void UIManager::CreateAndOpenFeedbackEmailUri() {
    const std::string address = Settings::Get(kEmail);
    if (address.empty()) return;

    const std::string app(Constants::Apps::AppBundlesCode);
    const std::string body = fmt::format("{}: \n\n{}\n\n --- \nGame: {} - v.{}\nInfo: {} - {}",
                                         Localization::Get("LIKE-3"), Localization::Get("MAIL-CONTACT"), app,
                                         Device::AppVersion(), Device::Model(), Device::GraphicsShaderLevel());
    try {
        // Subject and body are escaped one by one, because their spaces, line breaks and any "&"
        // would break the link, while the "?" and "&" between the parts must stay as they are.
        // OpenOwnLink would write the whole link to the log, body included; this call logs only
        // that it failed.
        Device::OpenLink(
            fmt::format("mailto:{}?subject={}&body={}", address, EscapeURL(kSubjectEmail + app), EscapeURL(body)));
    } catch (const std::runtime_error&) {
        Log::Error("something went wrong");
    }
}

std::string UIManager::EscapeURL(std::string_view url) { return EscapeUrl(url); }

void UIManager::AskForNotifications() { Log::Error("NOT IMPLEMENTED"); }

}  // namespace QY
