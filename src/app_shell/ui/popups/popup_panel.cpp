/*
 * Fills one modal layer with different kinds of content and closes it again. Successive popups
 * share the modules and buttons, so leftovers have to be cleared with CloseAllPopupModules before
 * SetTitleInfo shows the frame and a content setter fills it. A setter writes the texts, replaces
 * the button actions and switches its module on. ClosePopup is the common way out for the cancel
 * buttons, the Escape key and several of the panel buttons: it resets the state of the popup
 * tools, has them close the panel and then runs the stored close action.
 */
#include "app_shell/ui/popups/popup_panel.h"

#include "app_shell/news/message_notifications_manager.h"
#include "app_shell/parents/verification_panel_tools.h"
#include "app_shell/ui/shell_sound.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/android_utility.h"

using namespace Engine;
using namespace QY;

namespace {

constexpr float kRabbitDelaySeconds = 0.25f, kSadTruckDelaySeconds = 0.5f;
constexpr float kRoomForStars = 10;  ///< canvas units by which a starred popup sits lower
constexpr float kFirstStarSeconds = 0.25f, kStarIntervalSeconds = 0.2f, kStarJumpSeconds = 2;
constexpr float kStarJumpHeight = 140, kStarTurnDegrees = 120;
constexpr char kOwnNameKey[] = "CAT-LANGUAGE-NAME";

void SetKey(Text& text, std::string_view key) { text.SetText(Localization::Get(key)); }

}  // namespace

void PopupPanel::TitleInfo::Describe(Type<TitleInfo>& type) {
    type.Field("text", &TitleInfo::text).Required();
    type.Field("topOrange", &TitleInfo::topOrange).Required();
    type.Field("bottomWhite", &TitleInfo::bottomWhite).Required();
    type.Field("animationsParent", &TitleInfo::animationsParent).Required();
    type.Field("birdAnimation", &TitleInfo::birdAnimation).Required();
    type.Field("taupeAnimation", &TitleInfo::taupeAnimation).Required();
}

void PopupPanel::ImagePlusTextPanel::Describe(Type<ImagePlusTextPanel>& type) {
    type.Field("panel", &ImagePlusTextPanel::panel).Required();
    type.Field("animationsParent", &ImagePlusTextPanel::animationsParent).Required();
    type.Field("hexleyHappyImage", &ImagePlusTextPanel::hexleyHappyImage).Required();
    type.Field("lapinAnimation", &ImagePlusTextPanel::lapinAnimation).Required();
    type.Field("hexleySadAnimation", &ImagePlusTextPanel::hexleySadAnimation).Required();
    type.Field("wifiAnimation", &ImagePlusTextPanel::wifiAnimation).Required();
    type.Field("text", &ImagePlusTextPanel::text).Required();
    type.Field("longButton", &ImagePlusTextPanel::longButton).Required();
    type.Field("shortButton", &ImagePlusTextPanel::shortButton).Required();
    type.Field("twoButtonsFirstOne", &ImagePlusTextPanel::twoButtonsFirstOne).Required();
    type.Field("twoButtonsSecondOne", &ImagePlusTextPanel::twoButtonsSecondOne).Required();
}

void PopupPanel::YesNoPanel::Describe(Type<YesNoPanel>& type) {
    type.Field("panel", &YesNoPanel::panel).Required();
    type.Field("text", &YesNoPanel::text).Required();
    type.Field("acceptButton", &YesNoPanel::acceptButton).Required();
    type.Field("cancelButton", &YesNoPanel::cancelButton).Required();
}

void PopupPanel::RateUsPanel::Describe(Type<RateUsPanel>& type) {
    type.Field("panel", &RateUsPanel::panel).Required();
    type.Field("goodFeedbackButton", &RateUsPanel::goodFeedbackButton).Required();
    type.Field("goodFeedbackTitle", &RateUsPanel::goodFeedbackTitle).Required();
    type.Field("goodFeedbackBody", &RateUsPanel::goodFeedbackBody).Required();
    type.Field("badFeedbackButton", &RateUsPanel::badFeedbackButton).Required();
    type.Field("badFeedbackTitle", &RateUsPanel::badFeedbackTitle).Required();
    type.Field("badFeedbackBody", &RateUsPanel::badFeedbackBody).Required();
    type.Field("laterButton", &RateUsPanel::laterButton).Required();
}

void PopupPanel::TimerPanel::Describe(Type<TimerPanel>& type) {
    type.Field("panel", &TimerPanel::panel).Required();
    type.Field("timeCounterText", &TimerPanel::timeCounterText).Required();
    type.Field("slider", &TimerPanel::slider).Required();
    type.Field("validationButton", &TimerPanel::validationButton).Required();
    type.Field("step", &TimerPanel::step);
    type.Field("minValue", &TimerPanel::minValue);
}

void PopupPanel::LanguageListPanel::Describe(Type<LanguageListPanel>& type) {
    type.Field("panel", &LanguageListPanel::panel).Required();
    type.Field("leftArrowButton", &LanguageListPanel::leftArrowButton).Required();
    type.Field("rightArrowButton", &LanguageListPanel::rightArrowButton).Required();
    type.Field("language", &LanguageListPanel::language).Required();
    type.Field("validationButton", &LanguageListPanel::validationButton).Required();
}

void PopupPanel::DisableTimerPanel::Describe(Type<DisableTimerPanel>& type) {
    type.Field("panel", &DisableTimerPanel::panel).Required();
    type.Field("text", &DisableTimerPanel::text).Required();
    type.Field("validatioButton", &DisableTimerPanel::validatioButton).Required();
    type.Field("disableButton", &DisableTimerPanel::disableButton).Required();
}

void PopupPanel::Describe(Type<PopupPanel>& type) {
    type.Field("parentCanvasGroup", &PopupPanel::parentCanvasGroup).Required();
    type.Field("positionCanvas", &PopupPanel::positionCanvas).Required();
    type.Field("background", &PopupPanel::background).Required();
    type.Field("backgroundButton", &PopupPanel::backgroundButton);
    type.Field("cancelButtons", &PopupPanel::cancelButtons);
    type.Field("zoomingPanels", &PopupPanel::zoomingPanels);
    type.Field("backgroundSizer", &PopupPanel::backgroundSizer);
    type.Field("backCoolStuff", &PopupPanel::backCoolStuff).Required();
    type.Field("frontCoolStuff", &PopupPanel::frontCoolStuff).Required();
    type.Field("baseWhiteBackgroundImage", &PopupPanel::baseWhiteBackgroundImage).Required();
    type.Field("waitingOzzimar", &PopupPanel::waitingOzzimar).Required();
    type.Field("tweenTime", &PopupPanel::tweenTime);
    type.Field("titleInfo", &PopupPanel::titleInfo);
    type.Field("imagePlusTextPanel", &PopupPanel::imagePlusTextPanel);
    type.Field("yesNoPanel", &PopupPanel::yesNoPanel);
    type.Field("rateUsPanel", &PopupPanel::rateUsPanel);
    type.Field("timerPanel", &PopupPanel::timerPanel);
    type.Field("languageListPanel", &PopupPanel::languageListPanel);
    type.Field("disableTimerPanel", &PopupPanel::disableTimerPanel);
    type.Field("messageNotificationPanel", &PopupPanel::messageNotificationPanel);
    type.Field("sprites", &PopupPanel::sprites);
    // The page handler belongs to a member struct, so a lambda forwards the call to it.
    type.Operation("OnImagesPageChanged",
                   [](PopupPanel& self, int page) { self.messageNotificationPanel.OnImagesPageChanged(page); });
    // Bound to the variant without parameters, because ClosePopup itself takes an action.
    type.Operation("ClosePopup", &PopupPanel::ClosePopupWithoutAction);
}
ENGINE_REGISTER(PopupPanel);

void PopupPanel::Wake() {
    parentCanvasGroup->SetActive(false);
    ButtonWiring::Add(cancelButtons, {this, &PopupPanel::ClosePopupNextFrame});
    ButtonWiring::Add(backgroundButton, {this, &PopupPanel::ClosePopupNextFrame});
    // The resting places are noted before any jump moves the stars. AddJumpingStars matches them
    // to the children by index, so the order and number of the children must not change
    // afterwards.
    for (const Ref<Transform>& star : frontCoolStuff->Children()) m_starsStartLocalPos.push_back(star->LocalPosition());
}

// Handles the Escape key. It does nothing while a panel is still opening or the gate is in front,
// so a key press meant for the gate does not also close the popup behind it.
void PopupPanel::Update() {
    if (!Input::KeyWentDown(Key::Escape) || !IsShowing()) return;
    if (popupPanelTools.IsOpeningPanel() || UIManager::IsGateInFront()) return;
    // The indicator goes when what it waits for is done, whether it is still showing or fading out.
    if (popupPanelTools.WaitingOzzimarOnScreen && !popupPanelTools.HasPopupOnScreen()) return;
    // The flag is set only by the quit popup on a Chromebook. There a press of Escape confirms
    // quitting instead of dismissing the question.
    m_inQuitAppStateForChromeBook ? QuitApp() : ClosePopupNextFrame();
}

// Closes whatever popup is up. The caller's action goes to the popup tools along with the close,
// while the stored one is run here afterwards.
void PopupPanel::ClosePopup(const Action& onPopupClose) {
    // Taken first, because an action may open the next popup.
    const Action stored = std::exchange(OnPanelCloseAction, {});
    popupPanelTools.OnRateUsPanelClosed();
    popupPanelTools.InDisableTimerPanel = false;
    // The message data is brought up to date on closing any kind of popup, provided that the
    // manager exists and has downloaded content.
    if (const auto messages = MessageNotificationsManager::Instance(); messages && messages->WithDownloadedContent()) {
        messages->UpdateAndCleanMessageNotificationsData();
    }
    popupPanelTools.ClosePanelStatic(onPopupClose);
    // Must follow ClosePanelStatic: a popup opened by this action would otherwise be closed by the
    // very call that was meant for the old one.
    stored();
    PlayShellSound(&SoundManagerSettings::PlayCloseMenuButtonSound);
}

void PopupPanel::ClosePopupNextFrame() {
    CallAfter(0, [this] { ClosePopup(); });
}

void PopupPanel::QuitApp() { Runtime::Quit(); }

// Clears what the previous popup left behind. Call it before the content setters and
// ShowTitleStars, since it would undo their work.
void PopupPanel::CloseAllPopupModules() {
    for (const ObjectRef& module :
         {titleInfo.animationsParent, imagePlusTextPanel.panel, yesNoPanel.panel, rateUsPanel.panel,
          messageNotificationPanel.panel, timerPanel.panel, languageListPanel.panel, disableTimerPanel.panel}) {
        module->SetActive(false);
    }
    // Takes back the shift that ShowTitleStars makes to gain room for the stars.
    positionCanvas->SetAnchoredPosition({0, 0});
    // Left set, the flag would make Escape quit the app from the next, unrelated popup.
    m_inQuitAppStateForChromeBook = false;
}

// Shows the frame with its title but without characters. It also turns back on the title parts and
// the white background that a message popup switches off, so it has to run before
// SetMessageNotificationPanel, not after.
void PopupPanel::SetTitleInfo(std::string_view textID) {
    SetKey(*titleInfo.text, textID);
    titleInfo.text->SetActive(true);
    titleInfo.topOrange->SetActive(true);
    titleInfo.bottomWhite->SetActive(true);
    titleInfo.animationsParent->SetActive(false);
    for (const AnimationRef& character : {titleInfo.birdAnimation, titleInfo.taupeAnimation}) {
        // A character is reused between popups, and a delayed Play from the last one could still
        // be waiting.
        character->CancelCalls();
        character->SetActive(false);
    }
    baseWhiteBackgroundImage->SetEnabled(true);
    // From here on IsShowing can report true, and with it the Escape key takes effect.
    parentCanvasGroup->SetActive(true);
    positionCanvas->SetActive(true);
}

// Prepares a shared button for the current popup. The action is replaced, not added, so a tap does
// not also run what an earlier popup had attached.
void PopupPanel::ShowButton(Button& button, std::string_view labelKey, Action action) {
    button.SetActive(true);
    ButtonWiring::SetLabel(button, labelKey);
    ButtonWiring::Replace(button, this, std::move(action));
}

/// With no button yet.
void PopupPanel::ImagePlusTextPanel::Show(PanelAnimation animation, std::string_view bodyTextId) const {
    // Hiding a character that was visible also runs its OnDisable, which cancels a pending start
    // and resets its pose.
    for (const Ref<Transform>& character : animationsParent->GetTransform().Children()) character->SetActive(false);
    for (const ButtonRef& button : {longButton, shortButton, twoButtonsFirstOne, twoButtonsSecondOne}) {
        button->SetActive(false);
    }
    SetKey(*text, bodyTextId);
    panel->SetActive(true);

    // The delay is counted from the call, after the character has been made visible in its
    // starting pose.
    const auto play = [](PopupBaseAnimation& character, float delay) {
        character.SetActive(true);
        character.PlayAfterTime(delay);
    };
    switch (animation) {
        case PanelAnimation::HappyHexley:
            // A still image with nothing to play, unlike the other three.
            return hexleyHappyImage->SetActive(true);
        case PanelAnimation::Lapin:
            return play(*lapinAnimation, kRabbitDelaySeconds);
        case PanelAnimation::SadHexley:
            return play(*hexleySadAnimation, kSadTruckDelaySeconds);
        case PanelAnimation::NoWifi:
            return play(*wifiAnimation, 0);
    }
}

void PopupPanel::SetImagePlusTextPanel(ImagePlusTextPanel::PanelAnimation animation, bool useLongButton,
                                       std::string_view bodyTextId, std::string_view buttonTextID,
                                       Action onButtonClicked) {
    // Show hides all four buttons, so it has to come before ShowButton; the other way round the
    // popup would have no button.
    imagePlusTextPanel.Show(animation, bodyTextId);
    ShowButton(useLongButton ? *imagePlusTextPanel.longButton : *imagePlusTextPanel.shortButton, buttonTextID,
               std::move(onButtonClicked));
}

// Asks whether to leave the app, with one button to quit and one to go back. It uses the
// two-button pair of the image panel, whose other buttons Show has just hidden.
void PopupPanel::SetQuitApplicationPanel(std::string_view bodyTextID, std::string_view closeButtonTextId,
                                         std::string_view goBackButtonTextId) {
    imagePlusTextPanel.Show(ImagePlusTextPanel::PanelAnimation::Lapin, bodyTextID);
    // Set after the modules were cleared, because CloseAllPopupModules resets it.
    m_inQuitAppStateForChromeBook = Functions::AndroidUtility::IsChromebook();
    ShowButton(*imagePlusTextPanel.twoButtonsFirstOne, closeButtonTextId, {this, &PopupPanel::QuitApp});
    ShowButton(*imagePlusTextPanel.twoButtonsSecondOne, goBackButtonTextId, {this, [this] { ClosePopup(); }});
}

void PopupPanel::SetOkTextPanel(std::string_view bodyTextID, Action onButtonClicked) {
    // Borrows the yes/no module for a single button. SetYesNoPanel switches both buttons on, so
    // the cancel button can be hidden only afterwards.
    SetYesNoPanel(bodyTextID, "CAT-OK", {}, std::move(onButtonClicked), {});
    yesNoPanel.cancelButton->SetActive(false);
}

void PopupPanel::SetYesNoPanel(std::string_view textID, std::string_view acceptTextID, std::string_view cancelTextID,
                               Action acceptAction, Action cancelAction) {
    SetKey(*yesNoPanel.text, textID);
    ShowButton(*yesNoPanel.acceptButton, acceptTextID, std::move(acceptAction));
    ShowButton(*yesNoPanel.cancelButton, cancelTextID, std::move(cancelAction));
    yesNoPanel.panel->SetActive(true);
}

// Offers good feedback, bad feedback or later. Only the later button closes the popup here; the
// two feedback actions must see to closing themselves if they want it.
void PopupPanel::SetRateUsPanel(Action onGoodFeedbackClicked, Action onBadFeedbackClicked) {
    SetKey(*rateUsPanel.goodFeedbackTitle, "CAT-RATE");
    SetKey(*rateUsPanel.goodFeedbackBody, "LIKE-2");
    SetKey(*rateUsPanel.badFeedbackTitle, "CAT-CONTACT");
    SetKey(*rateUsPanel.badFeedbackBody, "LIKE-3");
    ShowButton(*rateUsPanel.goodFeedbackButton, {}, std::move(onGoodFeedbackClicked));
    ShowButton(*rateUsPanel.badFeedbackButton, {}, std::move(onBadFeedbackClicked));
    ShowButton(*rateUsPanel.laterButton, "CAT-LATER", {this, &PopupPanel::ClosePopupWithoutAction});
    rateUsPanel.panel->SetActive(true);
}

// Rounds the slider to the nearest step and reads anything under the minimum as no timer. With a
// step of 5 and a minimum of 15, 17.6 gives 20, 17.4 gives 15, and 12.4 rounds to 10, which
// becomes 0.
int PopupPanel::TimerPanel::Minutes() const {
    const int nearest = step * static_cast<int>(Round(slider->GetValue() / step));
    return nearest < minValue ? 0 : nearest;
}

void PopupPanel::TimerPanel::SnapSlider() const {
    const int minutes = Minutes();
    // No timer is parked one step below the minimum, at 10 with the defaults, not at 0. Setting it
    // without notifying keeps the slider's listener from calling this method again.
    slider->SetValueWithoutNotify(minutes > 0 ? minutes : minValue - step);
    timeCounterText->SetText(fmt::format("{} {}", minutes, Localization::Get("SETTINGS-TIMER-2")));
}

void PopupPanel::SetTimerPanel(Callback<int> onValidate) {
    Slider& slider = *timerPanel.slider;
    timerPanel.panel->SetActive(true);
    // The listener from an earlier opening is taken off first, so changing the range cannot
    // trigger it and adding it below does not double it.
    slider.onValueChanged.Remove(this);
    // The range starts at the notch for no timer: 15 - 5 = 10 by default. It is kept from going
    // below 0 when the step is larger than the minimum.
    slider.SetRange(std::max(0, timerPanel.minValue - timerPanel.step), slider.MaxValue());
    timerPanel.SnapSlider();
    if (timerPanel.Minutes() == 0) SetKey(*timerPanel.timeCounterText, "CAT-OFF");
    slider.onValueChanged.Add(this, [this] { timerPanel.SnapSlider(); });

    // The minutes are read at the tap, not when the popup opens. The callback is captured by copy
    // because this method has long returned by then.
    const auto validate = [this, onValidate] {
        onValidate(timerPanel.Minutes());
        ClosePopup();
    };
    ShowButton(*timerPanel.validationButton, "CAT-OK", {this, validate});
}

void PopupPanel::LanguageListPanel::Show(Language chosen) {
    // Remembered as the position from which Step moves on and as the choice that the validation
    // button reports.
    shown = chosen;
    const std::string ownName = Localization::GetIn(kOwnNameKey, chosen);
    // A language whose texts do not name it yet would borrow the English name of English.
    if (chosen == Language::English || ownName != Localization::GetIn(kOwnNameKey, Language::English)) {
        return language->SetText(ownName);
    }
    language->SetText(LanguageDisplayName(chosen));
}

// Moves through the supported languages and wraps round at both ends.
void PopupPanel::LanguageListPanel::Step(int by) {
    const std::vector<Language> languages = Localization::Supported();
    const auto at = std::ranges::find(languages, shown) - languages.begin();
    const auto count = std::ssize(languages);
    // The remainder of a negative number is negative in C++, hence the added count. With 4
    // languages, a step of -1 from index 0 gives (-1 + 4) % 4 = 3, and a step of 1 from index 3
    // gives 0.
    Show(languages[size_t(((at + by) % count + count) % count)]);
}

// Opens on the language in use. Stepping changes only what is shown; onChange runs when the choice
// is confirmed, so cancelling leaves the language as it was.
void PopupPanel::SetLanguageListPanel(Callback<std::string> onChange) {
    languageListPanel.panel->SetActive(true);
    languageListPanel.Show(Localization::Selected());
    const bool choice = Localization::Supported().size() > 1;
    ShowButton(*languageListPanel.leftArrowButton, {}, {this, [this] { languageListPanel.Step(-1); }});
    ShowButton(*languageListPanel.rightArrowButton, {}, {this, [this] { languageListPanel.Step(1); }});
    // ShowButton has just switched the arrows on, so they are hidden after it when there is
    // nothing to choose between.
    languageListPanel.leftArrowButton->SetActive(choice);
    languageListPanel.rightArrowButton->SetActive(choice);

    // Reads the shown language at the moment of the tap, after any stepping.
    const auto choose = [this, onChange] {
        onChange(LanguageName(languageListPanel.shown));
        ClosePopup();
    };
    ShowButton(*languageListPanel.validationButton, "CAT-OK", {this, choose});
}

void PopupPanel::SetDisableTimer(Action onDisable) {
    SetKey(*disableTimerPanel.text, "TIMER-OVER");
    disableTimerPanel.panel->SetActive(true);
    ShowButton(*disableTimerPanel.validatioButton, "CAT-OK", {this, &PopupPanel::ClosePopupWithoutAction});
    // A child who taps every key must not lift the limit that a grown-up set.
    const auto disable = [this, onDisable] {
        // Runs when the calculator is passed, and only then is the timer lifted and the popup
        // closed. Both lambdas hold their own copy of the action, as they outlive this call.
        const auto passed = [this, onDisable] {
            onDisable();
            ClosePopup();
        };
        VerificationPanelTools::OpenCalculator({this, passed}, {}, VerifTestResult::other);
    };
    ShowButton(*disableTimerPanel.disableButton, "TIMER-DISABLE", {this, disable});
}

// Gives the frame over to the message pages by hiding the title and the white background. The next
// SetTitleInfo brings them back.
void PopupPanel::SetMessageNotificationPanel(const MessageNotificationElement& messageNotification) {
    titleInfo.text->SetActive(false);
    titleInfo.topOrange->SetActive(false);
    baseWhiteBackgroundImage->SetEnabled(false);
    messageNotificationPanel.Show(*this, messageNotification.pages);
}

// Shows or hides the glow and the stars. Showing them restarts the whole animation from its
// beginning.
void PopupPanel::ShowTitleStars(bool show) {
    backCoolStuff->SetActive(show);
    frontCoolStuff->SetActive(show);
    if (!show) return;

    // An earlier run may still be going, and its tweens would pull the same objects about. Killing
    // it leaves them wherever they were, so their starting values are set again.
    m_starsSequence.Kill();
    backCoolStuff->SetLocalScale(0.1f);
    positionCanvas->SetAnchoredPosition({0, -kRoomForStars});
    m_starsSequence = Tweens::NewSequence(this).Wait(0.2f);
    // The glow overshoots, shrinks and overshoots again before settling at full size. With the
    // initial wait it takes 0.2 + 0.75 + 0.25 + 0.25 + 0.17 = 1.62 s.
    for (const auto& [scale, seconds] : {std::pair{1.15f, 0.75f}, {0.85f, 0.25f}, {1.15f, 0.25f}, {1.f, 0.17f}}) {
        m_starsSequence.Append(Tweens::Scale(backCoolStuff, scale, seconds).Easing(Ease::InOutSine));
    }
    // The stars join the same sequence, so one Kill stops them along with the glow.
    AddJumpingStars();
}

// Makes the stars pop up one after another, each jumping and landing back at its resting place
// while it grows and turns.
void PopupPanel::AddJumpingStars() {
    for (int i = 0; i < std::ssize(m_starsStartLocalPos); ++i) {
        const Ref<Transform> star = frontCoolStuff->Child(i);
        const Vec3 home = m_starsStartLocalPos[i];
        // Counted from the start of the sequence, so the stars overlap the glow instead of waiting
        // for it. The third star, at index 2, starts at 0.25 + 0.4 = 0.65 s and lands at 2.65 s.
        const float at = kFirstStarSeconds + kStarIntervalSeconds * i;
        star->SetLocalScale(0);
        // A killed run can leave a star in mid-air, and the jump has to begin where it ends.
        star->SetLocalPosition(home);
        m_starsSequence
            .Insert(at, Tweens::JumpLocal(star, home, kStarJumpHeight, 1, kStarJumpSeconds).Easing(Ease::InOutSine))
            .Insert(at, Tweens::RotateBy(star, kStarTurnDegrees, kStarJumpSeconds / 2).Easing(Ease::InOutSine))
            .Insert(at, Tweens::Scale(star, 1.f, kStarJumpSeconds).Easing(Ease::OutElastic));
    }
}
