#pragma once

#include <string>
#include <vector>

#include "app_shell/parents/verification_panel_tools.h"
#include "app_shell/ui/canvas_tween.h"
#include "app_shell/ui/popups/popup_panel_tools.h"
#include "engine/tween/tween.h"
#include "framework/core/singleton.h"

class ForParentsMultimenu;
class ParentsVerification;

namespace QY {

/// Owns what lies over every scene: the popup, the parental gate and the parents' area. It is also the one way out of
/// the app, to web pages, stores and mail.
class UIManager : public Singleton<UIManager> {
public:
    using Action = Engine::Callback<>;
    using CanvasTween = QY::CanvasTween;

    /// Shared by the overlays, among which the one opened last is in front.
    static constexpr int kOverlayOrder = 10;
    static constexpr char kNumberOfsessions[] = "number_of_sessions";
    static constexpr char kClickedOnRateUs[] = "clicked_on_rate_us";

    static void Describe(Engine::Type<UIManager>& type);

    // Each is empty without a manager, or without the panel that it leads to.
    static Engine::Ref<PopupPanelTools> PopupTools();
    static Engine::Ref<VerificationPanelTools> ParentsVerificationTools();
    static Engine::Ref<ForParentsMultimenu> ForParentsTools();

    /// The popup layer, the gate, the parents' area or a `BackKeyLayer` is on the screen, if only fading.
    static bool IsAnyMenuOpened();
    static bool IsPopupShowing();
    static bool IsGateShowing();
    /// The gate is showing, and no popup lies over it.
    static bool IsGateInFront();

    /// Launches of the app on this device, this one included.
    int GetNumberOfSessionsForPopups() const { return m_numberOfSessionForPopups; }
    void IncreaseSessionCount();
    bool HasClickedOnRateUs() const { return m_hasClickedOnRateUs; }
    bool RateUsPanelHasToBeDisplayed() const;
    void SetRateUsPanelShown();

    // A call against a running fade completes that fade first. A call in its direction is ignored.
    void ShowPanel(Engine::Ref<Engine::CanvasGroup> group, Action onComplete = {},
                   CanvasTween tween = CanvasTween::none);
    void HidePanel(Engine::Ref<Engine::CanvasGroup> group);

    /// While it is blocked, the gate counts as passed.
    void BlockCalculatorForTime(float time) { m_calculatorBlockedForTime = time; }
    bool CalculatorIsBlocked() const { return m_calculatorBlockedForTime > 0; }
    void UnblockCalculator() { m_calculatorBlockedForTime = 0; }

    void SetThisAsForParentsCanvas(Engine::Ref<ForParentsMultimenu> forParentsCanvas);
    static void SetOverlayOrder(const Engine::Node& canvasObject);
    static void SetSortingOrderAndDesactivate(Engine::Ref<Engine::Node> canvasTools);

    void OpenOnBoardingScreen();

    // Ways out of the app. An address that is not set opens nothing.
    /// Web and store links only, since many come from a server.
    static void OpenURL(std::string path, bool checkInternetConnection);
    /// For a link of the app's own settings, whatever its kind.
    static void OpenOwnLink(const std::string& link);
    static void OpenPrivacyPolicy(bool checkInternetConnection);
    static void OpenTermsOfUse(bool checkInternetConnection);
    static void OpenYoutube(bool checkInternetConnection);
    static void OpenStoreForThisApp(bool useCalculator, bool checkInternetFirst);
    static void OpenStoreForThisApp();
    static void RateAppIOSNative() { OpenStoreForThisApp(false, false); }
    static void OpenGameStore(const std::string& iosUrl, std::string androidUrl, bool useCalculator,
                              std::string identifier, bool checkInternetConnection, Action onGoodAnswer = {});
    static void OpenStore(std::string localizedStoreUrl, bool useCalculator, std::string identifier,
                          bool checkInternetConnection, Action onGoodAnswer = {});
    static void SendUserFeedbackEmail(bool useCalculator, bool checkIfInternetFirst);
    static void CreateAndOpenFeedbackEmailUri();
    static std::string EscapeURL(std::string_view url);
    static void AskForNotifications();

    float fadingTime = 0.25f;  ///< seconds
    Engine::Ref<::PopupPanel> PopupPanel;
    Engine::Ref<ParentsVerification> ParentsVerificator;
    Engine::Ref<ForParentsMultimenu> forParentsCanvasTools;
    bool InMenu = false;  ///< cleared by every scene switch
    int numberOfSessionsToShowRateUsPanel = -1;
    bool onBoardingScreenIsOpen = false;

private:
    struct PanelFade {
        Engine::Ref<Engine::CanvasGroup> group;
        bool showing = false;
        Engine::Tween tween;
    };

    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnSceneLoaded() { InMenu = false; }
    bool MakeWayForFade(Engine::Ref<Engine::CanvasGroup> group, bool showing);

    std::vector<PanelFade> m_fades;
    int m_numberOfSessionForPopups = 0;
    bool m_hasClickedOnRateUs = false;
    float m_calculatorBlockedForTime = 0;  ///< seconds left
};

}  // namespace QY
