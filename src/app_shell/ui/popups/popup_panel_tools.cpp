/*
 * Puts one popup at a time on the panel's shared layer, and shows the waiting indicator on that
 * same layer. An opener clears the former popup with BeginPanel, fills in its own content, then
 * calls OpenPanel, which switches the objects on, locks closing and starts the fade and zoom.
 * BeginPanel has to come first because it resets state that the opener then sets. ClosePanelStatic
 * clears the state, switches the layer off and then runs the caller's action. Popup and indicator
 * share the background, the close buttons and the layer's fade, so opening one must stop what the
 * other left running.
 */
#include "app_shell/ui/popups/popup_panel_tools.h"

#include "app_shell/ui/popups/popup_panel.h"
#include "app_shell/ui/shell_sound.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/ga_manager.h"
#include "framework/core/logger.h"

using namespace Engine;
using namespace QY;
using enum PopupPanel::ImagePlusTextPanel::PanelAnimation;

namespace {

// Tweens are killed by id. The indicator's fade and pulse share one so that they end together, and
// the popup's fade shares one with the indicator's layer fade because both drive the same canvas
// group.
constexpr char kOzzimarTweensId[] = "waiting indicator";
constexpr char kCanvasGroupTweensId[] = "popup fade";
constexpr char kZoomTweensId[] = "popup zoom";

constexpr float kFadeSeconds = 0.2f, kZoomSeconds = 0.5f, kOpeningDelaySeconds = 0.01f;
constexpr float kZoomOvershoot = 1.15f;
constexpr float kBackKeyLockSeconds = 0.5f, kCloseButtonLockSeconds = 1;
constexpr float kMarginPopupLanguageChoice = -20;  ///< canvas units
// Both are counted from the opening. The zoom ends after 0.01 + 0.5 = 0.51 s, so the bird starts
// as the card settles and the mole about half a second later.
constexpr float kBirdDelaySeconds = 0.5f, kMoleDelaySeconds = 1;
constexpr float kNewVersionReminderSeconds = 2;
constexpr float kIndicatorDelaySeconds = 0.05f;
constexpr float kIndicatorPulseScale = 1.25f;

Tween FadeForIndicator(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Tweens::Fade(group, alpha, seconds).Delay(kIndicatorDelaySeconds).Easing(Ease::InOutSine);
}

}  // namespace

// What all popups share

void PopupPanelTools::BeginPanel(std::string_view titleKey) {
    CloseLastPanelIfOpened();
    // The indicator fades out behind the new popup. By the time that fade ends, OpenPanel has set
    // m_panelOpened, which tells OnWaitingOzzimarClosed to leave the background on.
    CloseWaitingOzzimarIfOpenedNoCallback();
    m_panel.SetTitleInfo(titleKey);
}

void PopupPanelTools::CloseLastPanelIfOpened() {
    // Without this, the former popup's timer could unlock the close buttons of the next one too
    // early, or those of a popup that must not be closed.
    m_closeLock.Stop();
    m_panelOpened = false;
    m_currentPanel = PanelType::None;
    SetCloseButtonsInteractable(true);
    m_panel.CloseAllPopupModules();
}

void PopupPanelTools::OpenPanel(Opening opening) {
    // m_openingPanel is cleared by the unlocking routine alone. With enableClose off that routine
    // is not started, so the back key stays blocked for as long as this popup shows.
    m_panelOpened = m_openingPanel = true;
    // The layer is drawn only once its fade starts, so that no frame shows the sub-panel before it was set up.
    HidePanelCanvas();
    m_panel.GetTransform().SetAsLastSibling();
    m_panel.background->SetActive(true);
    m_panel.parentCanvasGroup->SetActive(true);
    m_panel.positionCanvas->SetActive(true);
    PlayShellSound(opening.playPositiveSound ? &SoundManagerSettings::PlayOpenPositivePopupSound
                                             : &SoundManagerSettings::PlayOpenNegativePopupSound);
    m_panel.ShowTitleStars(opening.showTopStars);
    SetCloseButtonsInteractable(false);
    FadeAndZoomIn();
    if (opening.enableClose) m_closeLock = m_panel.StartRoutine(EnableClosingAfter1Second());
    if (m_panel.backgroundSizer) m_panel.backgroundSizer->UpdateHeight();
}

void PopupPanelTools::FadeAndZoomIn() {
    // A closing indicator may still be fading this layer to 0, and the end of that fade switches
    // the layer off. Left running, it would take the new popup away.
    Tweens::Kill(kCanvasGroupTweensId);
    if (!m_panel.parentCanvasGroup) {
        ShowPanelCanvas();
    } else {
        Tweens::Fade(m_panel.parentCanvasGroup, 1, kFadeSeconds)
            .From(0.f)
            .Delay(kOpeningDelaySeconds)
            .Easing(Ease::InOutSine)
            .WithId(kCanvasGroupTweensId)
            .OnStart(&m_panel, [this] { ShowPanelCanvas(); });
    }

    // The zoom outlasts the fade: the layer is opaque after 0.21 s, while the panels grow past
    // full size and settle at 0.51 s.
    Tweens::Kill(kZoomTweensId);
    for (const Ref<RectTransform>& panel : m_panel.zoomingPanels) {
        Tweens::Scale(panel, 1.f, kZoomSeconds)
            .From(0.f)
            .Delay(kOpeningDelaySeconds)
            .Easing(Ease::OutBack, kZoomOvershoot)
            .WithId(kZoomTweensId);
    }
}

void PopupPanelTools::HidePanelCanvas() {
    if (!m_popupPanelCanvas) m_popupPanelCanvas = m_panel.GetComponent<Canvas>();
    if (m_popupPanelCanvas) m_popupPanelCanvas->SetEnabled(false);
}

void PopupPanelTools::ShowPanelCanvas() {
    if (!m_popupPanelCanvas) m_popupPanelCanvas = m_panel.GetComponent<Canvas>();
    if (m_popupPanelCanvas) m_popupPanelCanvas->SetEnabled(true);
}

void PopupPanelTools::SetCloseButtonsInteractable(bool interactable) {
    ButtonWiring::SetInteractable(m_panel.cancelButtons, interactable);
    ButtonWiring::SetInteractable(m_panel.backgroundButton, interactable);
    // Locking also hides the cancel buttons, but unlocking does not bring them back.
    // EnableClosingAfter1Second shows them, so a popup opened without enableClose has no visible
    // cross.
    if (interactable) return;
    for (const Ref<Button>& button : m_panel.cancelButtons) button->SetActive(false);
}

/// So that a child who is tapping away does not dismiss a popup unseen.
Routine PopupPanelTools::EnableClosingAfter1Second() {
    // The buttons appear at once but do not respond yet. The back key is freed after 0.5 s, and
    // the buttons after a further 1 - 0.5 = 0.5 s.
    for (const Ref<Button>& button : m_panel.cancelButtons) button->SetActive(true);
    for (const Ref<Button>& button : m_panel.backgroundButton) button->SetActive(true);
    co_await Seconds(kBackKeyLockSeconds);
    m_openingPanel = false;
    co_await Seconds(kCloseButtonLockSeconds - kBackKeyLockSeconds);
    EnableClosePanel();
}

PopupPanelTools::Action PopupPanelTools::CloseWithoutAction() {
    return {&m_panel, &PopupPanel::ClosePopupWithoutAction};
}

// A negative index throws as well, since the cast turns -1 into the largest size_t, which is past
// the end of the list.
AssetRef<Sprite> PopupPanelTools::GetSpriteFromPopupAtlas(int index) const { return m_panel.sprites.at(size_t(index)); }

void PopupPanelTools::ClosePopup() { m_panel.ClosePopup(); }

void PopupPanelTools::CloseMainPanel(bool force) {
    if (!force && !m_panelOpened) return;
    // Cleared before closing, so that OnRateUsPanelClosed has nothing left to report. The feedback
    // handlers, which close through here, log the return themselves.
    m_inRateUsPanel = false;
    ClosePanelStatic({});
}

void PopupPanelTools::ClosePanelStatic(const Action& callbackAction) {
    CloseLastPanelIfOpened();
    // A popup may close before the indicator that it replaced has faded, which would show again in the next one.
    if (WaitingOzzimarOnScreen) OnWaitingOzzimarClosed();
    m_panel.parentCanvasGroup->SetActive(false);
    // Runs last because the action may open another popup, whose layer the line above would
    // otherwise switch off again.
    callbackAction();
}

// The kinds of popup

void PopupPanelTools::OpenNoInternetPanel(Action onPanelClose) {
    if (IsNoInternetPanelOpen()) return;
    BeginPanel("LIKE-3TITLE");
    // Has to follow BeginPanel, which sets it back to None. It is what makes a repeated request
    // return early, and that request's close action is then dropped with it.
    m_currentPanel = PanelType::NoInternet;
    m_panel.OnPanelCloseAction = std::move(onPanelClose);
    m_panel.SetImagePlusTextPanel(NoWifi, false, "IAP-INTERNET", "CAT-OK", CloseWithoutAction());
    OpenPanel({});
}

void PopupPanelTools::OpenNoInternetPanelAfterTime(float time, Action onPanelClose) {
    // The check for a no-internet popup already on screen is made when the time is up, not when
    // the call is scheduled.
    m_panel.CallAfter(time, [this, onPanelClose] { OpenNoInternetPanel(onPanelClose); });
}

// Shows the same picture as the no-internet popup but leaves m_currentPanel at None, so a
// no-internet request can still replace it.
void PopupPanelTools::OpenServiceUnavailablePanel(Action onPanelClose) {
    BeginPanel("CAT-MAINTENANCE");
    m_panel.OnPanelCloseAction = std::move(onPanelClose);
    m_panel.SetImagePlusTextPanel(NoWifi, false, "ERROR-MAINTENANCE", "CAT-OK", CloseWithoutAction());
    OpenPanel({});
}

void PopupPanelTools::OpenErrorPanel(Action onPanelClose) {
    BeginPanel("IAP-ERRORTITLE");
    m_panel.OnPanelCloseAction = std::move(onPanelClose);
    m_panel.SetImagePlusTextPanel(SadHexley, false, "CAT-Wrong", "CAT-OK", CloseWithoutAction());
    OpenPanel({});
}

void PopupPanelTools::OpenCloseAppPanel() {
    // The indicator does not count as a popup here: opening it cleared the flag, so a quit request
    // made while it shows goes ahead and fades it out.
    if (m_panelOpened) return;
    BeginPanel("CAT-GOODBYE");
    m_panel.SetQuitApplicationPanel("CAT-QUIT-DESCRIPTION", "CAT-QUIT", "CAT-CANCEL");
    OpenPanel({});
}

void PopupPanelTools::OpenUpdateMandatoryPanel() {
    OpenUpdatePanel("UPDATE-TITLE-MANDATORY", "UPDATE-TEXT-MANDATORY", false);
}

void PopupPanelTools::OpenUpdatOptionalPanel() {
    OpenUpdatePanel("UPDATE-TITLE-HAPPY", "UPDATE-TEXT-OPTIONAL-B", true);
}

void PopupPanelTools::OpenUpdatePanel(std::string_view titleKey, std::string_view textKey, bool enableClose) {
    BeginPanel(titleKey);
    // The action opens the store and closes nothing itself, which suits the mandatory update that
    // the user must not get past.
    m_panel.SetImagePlusTextPanel(Lapin, true, textKey, "UPDATE-GETNOW",
                                  {this, [] { UIManager::OpenStoreForThisApp(true, false); }});
    OpenPanel({.showTopStars = true, .enableClose = enableClose});
}

void PopupPanelTools::OpenGetNewVersionPanel() {
    BeginPanel("UPDATE-TITLE-MANDATORY");
    m_panel.SetImagePlusTextPanel(Lapin, true, "UPDATE-PLEASE", "CAT-DOWNLOAD",
                                  {this, &PopupPanelTools::OnGetNewVersionButtonClicked});
    OpenPanel({.enableClose = false});
}

void PopupPanelTools::OnGetNewVersionButtonClicked() {
    CloseMainPanel(false);
    // Two steps: the gate's closing starts a 2 s wait, and the popup opens again after it. This is
    // registered before the store call because that call brings up the gate.
    const auto remind = [this] { m_panel.CallAfter(kNewVersionReminderSeconds, [this] { OpenGetNewVersionPanel(); }); };
    VerificationPanelTools::SetOnCloseCalculatorAction({this, remind});
    UIManager::OpenStoreForThisApp(true, false);
}

void PopupPanelTools::OpenGetNotificationsPanel() {
    BeginPanel("SURPRISE-TITLE");
    m_panel.titleInfo.animationsParent->SetActive(true);
    m_panel.titleInfo.taupeAnimation->SetActive(true);
    m_panel.titleInfo.taupeAnimation->PlayAfterTime(kMoleDelaySeconds);
    m_panel.SetYesNoPanel("TEMP - Text goes here", "CAT-YES", "CAT-NO", {this, &UIManager::AskForNotifications},
                          CloseWithoutAction());
    OpenPanel({.playPositiveSound = true});
}

void PopupPanelTools::OpenLanguageChoice(Callback<std::string> action) {
    BeginPanel("CAT-LANGUAGE");
    m_panel.SetLanguageListPanel(std::move(action));
    m_panel.positionCanvas->SetAnchoredY(kMarginPopupLanguageChoice);
    OpenPanel({.playPositiveSound = true});
}

void PopupPanelTools::OpenTimerPanel(Callback<int> action) {
    BeginPanel("SETTINGS-TIMER");
    m_panel.SetTimerPanel(std::move(action));
    m_panel.positionCanvas->SetAnchoredY(kMarginPopupLanguageChoice);
    OpenPanel({.playPositiveSound = true});
}

void PopupPanelTools::OpenDisableTimerPanel(bool enableClose, Action action) {
    BeginPanel("SETTINGS-TIMER");
    InDisableTimerPanel = true;
    m_panel.SetDisableTimer(std::move(action));
    m_panel.positionCanvas->SetAnchoredY(kMarginPopupLanguageChoice);
    OpenPanel({.enableClose = enableClose, .playPositiveSound = true});
}

void PopupPanelTools::OpenNotificationMessagePanel(const MessageNotificationElement& element) {
    // Else the child would meet an empty card, which only its cross closes.
    if (element.pages.empty()) return Log::Error("Pages for message not found");
    BeginPanel({});
    m_panel.SetMessageNotificationPanel(element);
    ShownNotification = true;
    OpenPanel({.showTopStars = true, .playPositiveSound = true});
}

void PopupPanelTools::NullifyDownloadedNotificationImage() { m_panel.messageNotificationPanel.Clear(); }

// Rate us

void PopupPanelTools::OpenRateUsPanelWithCalculator() {
    EngineAnalyticsManager::SetTestPassedResult(VerifTestResult::open_popup);
    OpenRateUsPanel(true);
}

void PopupPanelTools::OpenRateUsPanelIOSNativePrompt() { UIManager::RateAppIOSNative(); }

void PopupPanelTools::OpenRateUsPanel(bool useCalculator, Action onGoodFeedback, Action onBadFeedback) {
    BeginPanel("LIKE-1");
    m_inRateUsPanel = true;
    m_rateUsUseCalculator = useCalculator;
    m_onGoodFeedback = std::move(onGoodFeedback);
    m_onBadFeedback = std::move(onBadFeedback);

    GAManager::LogForParentsClick("like");
    GAManager::LogStartEvent("like", true, true);
    GAManager::SetCurrentScreen(ScreenType::like_screen);
    if (useCalculator) {
        // The gate changes the current analytics screen, so its closing puts back the one that
        // belongs to the scene.
        VerificationPanelTools::SetOnCloseCalculatorAction({this, &GAManager::SetCurrentScreenSameAsSceneScreen});
    }

    m_panel.titleInfo.animationsParent->SetActive(true);
    m_panel.titleInfo.birdAnimation->PlayAfterTime(kBirdDelaySeconds);
    m_panel.SetRateUsPanel({this, &PopupPanelTools::OnGoodFeedbackClicked},
                           {this, &PopupPanelTools::OnBadFeedbackClicked});
    OpenPanel({.playPositiveSound = true});
}

void PopupPanelTools::OnGoodFeedbackClicked() {
    GAManager::LogLikeEvent("click_goodfeedback");
    CloseMainPanel(false);
    EngineAnalyticsManager::SetTestPassedResult(VerifTestResult::rate_us);
    UIManager::OpenStoreForThisApp(m_rateUsUseCalculator, false);
    m_panel.rateUsPanel.goodFeedbackButton->GetTransform().SetLocalScale(1);
    // The member is emptied before the action runs, so the action cannot run twice, and it may
    // open a new rate-us popup without losing the actions stored for that one.
    std::exchange(m_onGoodFeedback, {})();
    ReportReturnFromRateUs();
}

void PopupPanelTools::OnBadFeedbackClicked() {
    EngineAnalyticsManager::SetTestPassedResult(VerifTestResult::send_feedback);
    GAManager::LogLikeEvent("click_badfeedback");
    SendUserFeedbackMail(m_rateUsUseCalculator);
    std::exchange(m_onBadFeedback, {})();
    ReportReturnFromRateUs();
}

void PopupPanelTools::SendUserFeedbackMail(bool useCalculator) {
    Trace("Player", "bad feedback");
    CloseMainPanel(false);
    UIManager::SendUserFeedbackEmail(useCalculator, false);
}

void PopupPanelTools::LikePanelOnLaterButtonClick() {
    m_panel.ClosePopupWithoutAction();
    GAManager::LogLikeEvent("click_later");
}

void PopupPanelTools::OnRateUsPanelClosed() {
    // Covers the ways out other than the two feedback buttons. Swapping the flag to false makes a
    // second call do nothing, so one visit logs one return.
    if (std::exchange(m_inRateUsPanel, false)) ReportReturnFromRateUs();
}

void PopupPanelTools::ReportReturnFromRateUs() {
    GAManager::LogReturnEvent("like", true, true);
    GAManager::SetCurrentScreen(ScreenType::for_parents_screen);
}

// The waiting indicator

void PopupPanelTools::OpenWaitingOzzimar(bool useBackground) {
    if (std::exchange(WaitingOzzimarOnScreen, true)) return;
    CloseLastPanelIfOpened();
    Tweens::Kill(kOzzimarTweensId);
    // Stops a layer fade still pending from an earlier close or popup. A fade to 0 that finished
    // later would switch off the layer under the new indicator.
    Tweens::Kill(kCanvasGroupTweensId);
    SetCloseButtonsInteractable(false);

    if (useBackground) m_panel.background->SetActive(true);
    m_panel.positionCanvas->SetActive(false);
    m_panel.parentCanvasGroup->SetActive(true);
    m_panel.waitingOzzimar->SetActive(true);
    m_panel.ShowTitleStars(false);
    HidePanelCanvas();

    FadeForIndicator(m_panel.waitingOzzimar, 1, m_panel.tweenTime)
        .From(0.f)
        .WithId(kOzzimarTweensId)
        .OnStart(&m_panel, [this] { ShowPanelCanvas(); });
    // No starting value is given, so the layer goes on from its present alpha, while the mascot
    // itself starts from 0.
    FadeForIndicator(m_panel.parentCanvasGroup, 1, m_panel.tweenTime).WithId(kCanvasGroupTweensId);
    Tweens::Scale(m_panel.waitingOzzimar, kIndicatorPulseScale, m_panel.tweenTime)
        .From(1.f)
        .Delay(kIndicatorDelaySeconds)
        .Easing(Ease::InOutSine)
        .PingPong()
        .WithId(kOzzimarTweensId);
}

void PopupPanelTools::CloseWaitingOzzimar(Action callbackAction) {
    if (!WaitingOzzimarOnScreen) return;
    m_waitingOzzimarClosedCallback = std::move(callbackAction);
    CloseWaitingOzzimarIfOpenedNoCallback();
    // A popup opened while the indicator was fading now owns the layer and its locked buttons, so
    // both are left alone.
    if (m_panelOpened) return;

    SetCloseButtonsInteractable(true);
    const Ref<CanvasGroup> layer = m_panel.parentCanvasGroup;
    // The layer takes tweenTime and the mascot twice that. With a tweenTime of 0.3, the layer is
    // off after 0.05 + 0.3 = 0.35 s and the caller's action runs after 0.05 + 0.6 = 0.65 s.
    FadeForIndicator(layer, 0, m_panel.tweenTime).WithId(kCanvasGroupTweensId).OnComplete(layer, [layer] {
        layer->SetActive(false);
    });
}

void PopupPanelTools::CloseWaitingOzzimarIfOpenedNoCallback() {
    if (!WaitingOzzimarOnScreen) return;
    // The pulse is not stopped here, so the mascot goes on pulsing while it fades.
    // OnWaitingOzzimarClosed ends it.
    FadeForIndicator(m_panel.waitingOzzimar, 0, 2 * m_panel.tweenTime)
        .WithId(kOzzimarTweensId)
        .OnComplete(this, &PopupPanelTools::OnWaitingOzzimarClosed);
}

void PopupPanelTools::OnWaitingOzzimarClosed() {
    // ClosePanelStatic may call this before the fade is over. Killing the tweens keeps the fade's
    // completion from coming here a second time.
    Tweens::Kill(kOzzimarTweensId);
    m_panel.waitingOzzimar->SetActive(false);
    WaitingOzzimarOnScreen = false;
    if (!m_panelOpened) m_panel.background->SetActive(false);
    // Comes after the flag is cleared, so the action may open the indicator again, and the member
    // is emptied first so that a later close does not repeat it.
    std::exchange(m_waitingOzzimarClosedCallback, {})();
}
