/*
 * Connects the buttons of a grown-ups' canvas to web pages, mail, a store link and the rate-us
 * panel. Start wires eight groups of buttons before it runs the OnStart hook, where a derived
 * canvas adds its own. Most handlers first pass through ReportClick, which logs the click and
 * stops them when no UI manager exists. Opening and closing the panel are logged as a pair, and
 * the current screen in analytics changes with them.
 */
#include "app_shell/parents/for_parents_base.h"

#include "app_shell/ui/ui_manager.h"
#include "engine/core/runtime.h"
#include "framework/analytics/ga_manager.h"
#include "framework/content/www_utility.h"
#include "framework/core/constants.h"

using namespace Engine;
using namespace QY;

namespace {

constexpr char kSocialPage[] = "social_page", kSocialAppLink[] = "social_app_link";
constexpr float kBeforeAppLinkSeconds = 0.01f, kAppTakeOverSeconds = 0.05f;

// Reads the setting at the moment of opening, so the page is the one configured then.
void OpenSocialPage() { UIManager::OpenOwnLink(Settings::Get(kSocialPage)); }

}  // namespace

void ForParentsBase::Describe(Type<ForParentsBase>& type) {
    type.Base<CanvasTools>();
    type.Field("facebookButtons", &ForParentsBase::facebookButtons);
    type.Field("writeReviewButtons", &ForParentsBase::writeReviewButtons);
    type.Field("contactButtons", &ForParentsBase::contactButtons);
    type.Field("quilloryButtons", &ForParentsBase::quilloryButtons);
    type.Field("privacyPolicyButtons", &ForParentsBase::privacyPolicyButtons);
    type.Field("termsOfUseButtons", &ForParentsBase::termsOfUseButtons);
    type.Field("youtubeButtons", &ForParentsBase::youtubeButtons);
    type.Field("pilvexButtons", &ForParentsBase::pilvexButtons);
    type.Field("LanguageButtons", &ForParentsBase::LanguageButtons);
    type.Operation("OpenFacebookCheckingInternet", &ForParentsBase::OpenFacebookCheckingInternet);
    type.Operation("HideLanguageButtons", &ForParentsBase::HideLanguageButtons);
}
ENGINE_REGISTER(ForParentsBase);

void ForParentsBase::Start() {
    ButtonWiring::Add(facebookButtons, {this, &ForParentsBase::OpenFacebookPageWithoutCheckingInternet});
    ButtonWiring::Add(writeReviewButtons, {this, &ForParentsBase::OpenRateUsParentWithoutCalculator});
    ButtonWiring::Add(contactButtons, {this, &ForParentsBase::SendFeedbackEmail});
    ButtonWiring::Add(quilloryButtons, {this, &ForParentsBase::OpenQuilloryWebpage});
    ButtonWiring::Add(privacyPolicyButtons, {this, &ForParentsBase::OpenPrivacyPolicy});
    ButtonWiring::Add(termsOfUseButtons, {this, &ForParentsBase::OpenTermsOfUse});
    ButtonWiring::Add(youtubeButtons, {this, &ForParentsBase::OpenYoutubeChannel});
    ButtonWiring::Add(pilvexButtons, {this, &ForParentsBase::LaunchPilvexOrOpenStore});
    // Start is final, so this hook is where a derived canvas does its own wiring, after the shared
    // buttons have theirs.
    OnStart();
    SetDefaultSortingOrder();
}

void ForParentsBase::OnPanelOpened() {
    GAManager::LogStartEvent("forparents", true, false);
    GAManager::SetCurrentScreen(ScreenType::for_parents_screen);
    if (scrollRect) scrollRect->SetEnabled(true);
}

void ForParentsBase::OnPanelClosed() {
    GAManager::LogReturnEvent("forparents", true, false);
    GAManager::SetCurrentScreenSameAsSceneScreen();
}

/// False, and nothing is reported, without a UI manager to act on the click.
bool ForParentsBase::ReportClick(const std::string& clickType) {
    if (!UIManagerInstance()) return false;
    GAManager::LogForParentsClick(clickType);
    return true;
}

void ForParentsBase::OpenRateUsParentWithoutCalculator() {
    if (ReportClick("like")) UIManager::PopupTools()->OpenRateUsPanelWithoutCalculator();
}

void ForParentsBase::SendFeedbackEmail() {
    if (ReportClick("contact")) UIManager::SendUserFeedbackEmail(false, false);
}

void ForParentsBase::OpenPrivacyPolicy() {
    if (ReportClick("privacypolicy")) UIManager::OpenPrivacyPolicy(false);
}

void ForParentsBase::OpenTermsOfUse() {
    // Analytics counts the two legal pages together.
    if (ReportClick("privacypolicy")) UIManager::OpenTermsOfUse(false);
}

void ForParentsBase::OpenYoutubeChannel() {
    if (ReportClick("youtube")) UIManager::OpenYoutube(false);
}

void ForParentsBase::OpenQuilloryWebpage() {
    if (ReportClick("website")) UIManager::OpenURL(Constants::RemoteUrls::quilloryUrl(), false);
}

void ForParentsBase::LaunchPilvexOrOpenStore() { UIManager::OpenOwnLink(Constants::Store::Quelvo()); }

void ForParentsBase::OpenFacebookPageWithoutCheckingInternet() {
    GAManager::LogForParentsClick("facebook");
    OpenSocialPage();
}

void ForParentsBase::OpenFacebookCheckingInternet() {
    GAManager::LogForParentsClick("facebook");
    // The page is opened by the callback, not here; the buttons wired in Start use the variant
    // without this check.
    Functions::WWWUtility::GetOnlineConnection(true, {this, &OpenSocialPage});
}

// Opens the app link and uses the pause flag as the sign of success: if the app is paused because
// another one took over, OnPause sets m_leftApp. If the flag is still false 0.05 seconds later,
// the page opens instead.
Routine ForParentsBase::FacebookCR() {
    // Cleared first, because OnPause only ever sets it, and an earlier trip out of the app would
    // count as success.
    m_leftApp = false;
    co_await Seconds(kBeforeAppLinkSeconds);
    UIManager::OpenOwnLink(Settings::Get(kSocialAppLink));
    co_await Seconds(kAppTakeOverSeconds);
    if (!m_leftApp) OpenSocialPage();
}

void ForParentsBase::HideLanguageButtons(bool active) {
    // The flag means hidden: true switches the buttons off, false brings them back.
    for (const Ref<Button>& button : LanguageButtons) button->SetActive(!active);
}
