#pragma once

#include <string>
#include <vector>

#include "app_shell/ui/button_wiring.h"
#include "app_shell/ui/popups/message_notification_panel.h"
#include "app_shell/ui/popups/popup_base_animation.h"
#include "app_shell/ui/popups/popup_panel_tools.h"
#include "app_shell/ui/ui_set_height_depending_on_active_panels.h"
#include "engine/text/language.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

/// The app's one modal layer. Each kind of popup switches on some of its modules; `PopupPanelTools` decides which.
/// Texts are given as localisation keys.
class PopupPanel : public Engine::Behaviour {
public:
    using Action = Engine::Callback<>;
    using ObjectRef = Engine::Ref<Engine::SceneObject>;
    using ButtonRef = Engine::Ref<Engine::Button>;
    using TextRef = Engine::Ref<Engine::Text>;
    using AnimationRef = Engine::Ref<PopupBaseAnimation>;

    struct TitleInfo {
        static void Describe(Engine::Type<TitleInfo>& type);

        TextRef text;
        ObjectRef topOrange, bottomWhite, animationsParent;
        AnimationRef birdAnimation, taupeAnimation;
    };

    struct ImagePlusTextPanel {
        enum class PanelAnimation { HappyHexley, Lapin, SadHexley, NoWifi };

        static void Describe(Engine::Type<ImagePlusTextPanel>& type);
        void Show(PanelAnimation animation, std::string_view bodyTextId) const;

        ObjectRef panel, animationsParent, hexleyHappyImage;
        AnimationRef lapinAnimation, hexleySadAnimation, wifiAnimation;
        TextRef text;
        ButtonRef longButton, shortButton, twoButtonsFirstOne, twoButtonsSecondOne;
    };

    struct YesNoPanel {
        static void Describe(Engine::Type<YesNoPanel>& type);

        ObjectRef panel;
        TextRef text;
        ButtonRef acceptButton, cancelButton;
    };

    struct RateUsPanel {
        static void Describe(Engine::Type<RateUsPanel>& type);

        ObjectRef panel;
        ButtonRef goodFeedbackButton, badFeedbackButton, laterButton;
        TextRef goodFeedbackTitle, goodFeedbackBody, badFeedbackTitle, badFeedbackBody;
    };

    /// Its slider counts minutes. The notch below `minValue` means no timer.
    struct TimerPanel {
        static void Describe(Engine::Type<TimerPanel>& type);
        int Minutes() const;
        void SnapSlider() const;

        ObjectRef panel;
        TextRef timeCounterText;
        Engine::Ref<Engine::Slider> slider;
        ButtonRef validationButton;
        int step = 5;
        int minValue = 15;
    };

    /// Steps through the languages that have texts, each written in its own words, until one is chosen.
    struct LanguageListPanel {
        static void Describe(Engine::Type<LanguageListPanel>& type);
        void Show(Engine::Language language);
        void Step(int by);

        ObjectRef panel;
        ButtonRef leftArrowButton, rightArrowButton;
        TextRef language;
        ButtonRef validationButton;
        Engine::Language shown = Engine::Language::English;
    };

    /// When the play time is up: a nod, or a grown-up's way to turn the timer off.
    struct DisableTimerPanel {
        static void Describe(Engine::Type<DisableTimerPanel>& type);

        ObjectRef panel;
        TextRef text;
        ButtonRef validatioButton, disableButton;
    };

    static void Describe(Engine::Type<PopupPanel>& type);

    /// A popup or the waiting indicator is on the screen.
    bool IsShowing() const { return parentCanvasGroup->ActiveInHierarchy(); }

    void SetTitleInfo(std::string_view textID);
    void SetImagePlusTextPanel(ImagePlusTextPanel::PanelAnimation animation, bool useLongButton,
                               std::string_view bodyTextId, std::string_view buttonTextID, Action onButtonClicked);
    void SetQuitApplicationPanel(std::string_view bodyTextID, std::string_view closeButtonTextId,
                                 std::string_view goBackButtonTextId);
    void SetOkTextPanel(std::string_view bodyTextID, Action onButtonClicked);
    void SetYesNoPanel(std::string_view textID, std::string_view acceptTextID, std::string_view cancelTextID,
                       Action acceptAction, Action cancelAction);
    void SetRateUsPanel(Action onGoodFeedbackClicked, Action onBadFeedbackClicked);
    void SetTimerPanel(Engine::Callback<int> onValidate);
    /// For a message of one page or more.
    void SetMessageNotificationPanel(const MessageNotificationElement& messageNotification);
    /// `onChange` gets the chosen language's name, as `Engine::LanguageName` spells it.
    void SetLanguageListPanel(Engine::Callback<std::string> onChange);
    /// `onDisable` runs once the parental gate is passed.
    void SetDisableTimer(Action onDisable);
    void ShowTitleStars(bool show);
    void CloseAllPopupModules();

    /// Every close also runs `OnPanelCloseAction`, once.
    void ClosePopup(const Action& onPopupClose = {});
    void ClosePopupWithoutAction() { ClosePopup(); }
    /// Until then the popup still counts as showing, so that one key press cannot also close what lies below.
    void ClosePopupNextFrame();
    void QuitApp();

    Engine::Ref<Engine::CanvasGroup> parentCanvasGroup;
    Engine::Ref<Engine::RectTransform> positionCanvas;
    ObjectRef background;
    ButtonWiring::Buttons backgroundButton, cancelButtons;
    std::vector<Engine::Ref<Engine::RectTransform>> zoomingPanels;
    Engine::Ref<UISetHeightDependingOnActivePanels> backgroundSizer;
    Engine::Ref<Engine::Transform> backCoolStuff, frontCoolStuff;  ///< a glow behind the title, and stars before it
    Engine::Ref<Engine::Image> baseWhiteBackgroundImage;
    Engine::Ref<Engine::CanvasGroup> waitingOzzimar;
    float tweenTime = 0.8f;  ///< seconds for the waiting indicator to fade in, and for half its pulse

    std::vector<Engine::AssetRef<Engine::Sprite>> sprites;  ///< lent out by `PopupPanelTools::GetSpriteFromPopupAtlas`
    TitleInfo titleInfo;
    ImagePlusTextPanel imagePlusTextPanel;
    YesNoPanel yesNoPanel;
    RateUsPanel rateUsPanel;
    TimerPanel timerPanel;
    LanguageListPanel languageListPanel;
    DisableTimerPanel disableTimerPanel;
    MessageNotificationPanel messageNotificationPanel;

    PopupPanelTools popupPanelTools{*this};
    Action OnPanelCloseAction;

private:
    void Wake() override;
    void Update() override;
    void ShowButton(Engine::Button& button, std::string_view labelKey, Action action);
    void AddJumpingStars();

    Engine::Sequence m_starsSequence;
    std::vector<Engine::Vec3> m_starsStartLocalPos;
    bool m_inQuitAppStateForChromeBook = false;
};
