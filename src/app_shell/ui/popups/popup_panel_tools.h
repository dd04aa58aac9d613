#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

class PopupPanel;
struct MessageNotificationElement;

/// Opens and closes the app's popups and its waiting indicator. Reach it through `QY::UIManager::PopupTools()`.
/// There is one popup at a time and no queue: the last request wins. Any action may be left empty.
class PopupPanelTools : public Engine::Object {
public:
    using Action = Engine::Callback<>;

    enum class PanelType { None, RateUs, NoInternet, GetNewVersion, GetNotification, Like, UpdateMandatory = 10 };

    explicit PopupPanelTools(PopupPanel& panel) : m_panel(panel) {}

    /// Ignored while it is showing.
    void OpenNoInternetPanel(Action onPanelClose = {});
    void OpenNoInternetPanelAfterTime(float time, Action onPanelClose = {});
    void OpenServiceUnavailablePanel(Action onPanelClose = {});
    void OpenErrorPanel(Action onPanelClose = {});
    /// Ignored while any popup is showing.
    void OpenCloseAppPanel();
    void OpenUpdateMandatoryPanel();
    void OpenUpdatOptionalPanel();
    /// It comes back each time the gate before its store page closes.
    void OpenGetNewVersionPanel();
    void OpenGetNotificationsPanel();
    void OpenLanguageChoice(Engine::Callback<std::string> action);
    /// The action takes minutes, and 0 for no timer.
    void OpenTimerPanel(Engine::Callback<int> action);
    void OpenDisableTimerPanel(bool enableClose, Action action);
    /// A message without pages opens nothing.
    void OpenNotificationMessagePanel(const MessageNotificationElement& element);
    void NullifyDownloadedNotificationImage();

    /// With `useCalculator`, the store page and the mail are behind the gate.
    void OpenRateUsPanel(bool useCalculator, Action onGoodFeedback = {}, Action onBadFeedback = {});
    void OpenRateUsPanelWithCalculator();
    void OpenRateUsPanelWithoutCalculator() { OpenRateUsPanel(false); }
    void OpenRateUsPanelIOSNativePrompt();
    void LikePanelOnLaterButtonClick();
    /// Through the gate with `useCalculator`.
    void SendUserFeedbackMail(bool useCalculator);
    void OnRateUsPanelClosed();

    /// The pulsing mascot. It takes the place of any popup.
    void OpenWaitingOzzimar(bool useBackground);
    /// The action runs once it has faded out, and not at all if it was not showing.
    void CloseWaitingOzzimar(Action callbackAction = {});
    /// An action that an earlier close was given still runs.
    void CloseWaitingOzzimarIfOpenedNoCallback();

    bool HasPopupOnScreen() const { return m_panelOpened; }
    bool IsNoInternetPanelOpen() const { return m_currentPanel == PanelType::NoInternet; }
    /// The back key does not close a popup in its first moments, nor ever one that must not be dismissed.
    bool IsOpeningPanel() const { return m_openingPanel; }

    /// Throws when the panel has no such sprite.
    Engine::AssetRef<Engine::Sprite> GetSpriteFromPopupAtlas(int index) const;

    void Init() { m_panelOpened = true; }
    void EnableClosePanel() { SetCloseButtonsInteractable(true); }
    void ClosePopup();
    /// Silently, and without the popup's close action.
    void CloseMainPanel(bool force);
    /// The tools' share of `PopupPanel::ClosePopup`.
    void ClosePanelStatic(const Action& callbackAction);

    bool WaitingOzzimarOnScreen = false;  ///< until it has faded out
    bool InDisableTimerPanel = false;
    bool ShownNotification = false;

private:
    struct Opening {
        bool showTopStars = false;
        bool enableClose = true;
        bool playPositiveSound = false;
    };

    void BeginPanel(std::string_view titleKey);
    void OpenPanel(Opening opening);
    void FadeAndZoomIn();
    void CloseLastPanelIfOpened();
    void SetCloseButtonsInteractable(bool interactable);
    void HidePanelCanvas();
    void ShowPanelCanvas();
    Engine::Routine EnableClosingAfter1Second();
    Action CloseWithoutAction();
    void OpenUpdatePanel(std::string_view titleKey, std::string_view textKey, bool enableClose);
    void OnGetNewVersionButtonClicked();

    void OnGoodFeedbackClicked();
    void OnBadFeedbackClicked();
    void ReportReturnFromRateUs();

    void OnWaitingOzzimarClosed();

    PopupPanel& m_panel;
    /// The canvas of the panel's object, fetched on first use.
    Engine::Ref<Engine::Canvas> m_popupPanelCanvas;
    PanelType m_currentPanel = PanelType::None;
    bool m_panelOpened = false;
    bool m_openingPanel = false;
    Engine::RoutineHandle m_closeLock;
    bool m_inRateUsPanel = false;
    bool m_rateUsUseCalculator = false;
    Action m_onGoodFeedback;
    Action m_onBadFeedback;
    Action m_waitingOzzimarClosedCallback;
};
