/*
 * Asks for age and gender, stores the answers and sends the pages away. Start decides where
 * answers go: straight into the app's record if that was answered before, otherwise into a draft
 * that ConfirmAndClose copies over. Buttons lead to SetGender and SetAge, which remember the last
 * value to tell a new choice from a repeated one; a flag shuts SetGender while the monster moves.
 * Skip and ConfirmAndClose both end in Close, which saves, tells the listeners, plays the ending
 * and then destroys the owner.
 */
#include "app_shell/welcome/welcome_questions_controller.h"

#include "app_shell/ui/button_wiring.h"
#include "app_shell/ui/shell_sound.h"
#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"

using namespace Engine;
using QY::DataManager;
using Genre = UserData::Genre;
using Controller = WelcomeQuestionsController;

namespace {

// The answers that have a button; none is not among them.
constexpr Genre kGenders[] = {Genre::female, Genre::male, Genre::other};
constexpr char kRest[] = "off", kJump[] = "jump";
constexpr float kHopHeight = 225;  // canvas units
// A plain timer that nothing ties to the animation: if the jump's length changes, this must change
// with it.
constexpr float kJumpSeconds = 1.2f;

constexpr float kCakeCueSeconds = 1, kCakeDelaySeconds = 0.6f, kCakeDropSeconds = 2;
constexpr float kCakeRestY = -37;  // canvas units
constexpr float kCandleSwell = 1.1f, kCandleSwellSeconds = 1.33f, kCandleStaggerSeconds = 0.25f;

constexpr float kEndingSeconds = 1.5f, kSpinShrinkSeconds = 1;
constexpr float kAboveY = 1900, kFarAboveY = 2800, kFarBelowY = -5000;  // screen pixels
// Degrees. A quarter turn about y leaves a flat panel edge-on, and 660 is a whole turn and 300
// more, which is why the tween has to allow turns beyond 360.
constexpr Vec3 kFolded{0, 90, 0}, kSpun{0, 0, -660};

}  // namespace

void Controller::AgeButton::Describe(Type<AgeButton>& type) {
    type.Field("button", &AgeButton::button);
    type.Field("monsterPosition", &AgeButton::monsterPosition);
    type.Field("backImage", &AgeButton::backImage);
    type.Field("selectedImage", &AgeButton::selectedImage);
}

void Controller::AgeButton::ShowImages(bool show) const {
    selectedImage->SetActive(show);
    backImage->SetActive(show);
}

void Controller::Describe(Type<Controller>& type) {
    type.Field("endingAnimation", &Controller::endingAnimation);
    type.Field("panels", &Controller::panels);
    type.Field("background", &Controller::background).Required();
    type.Field("confirmButton", &Controller::confirmButton);
    type.Field("skipButtons", &Controller::skipButtons);
    type.Field("maxAge", &Controller::maxAge);
    type.Field("AddAgeButton", &Controller::AddAgeButton);
    type.Field("SubstractAgeButton", &Controller::SubstractAgeButton);
    type.Field("AgeText", &Controller::AgeText).Required();
    type.Field("cake", &Controller::cake).Required();
    type.Field("candlesGroup", &Controller::candlesGroup).Required();
    type.Field("nextAgeButton", &Controller::nextAgeButton).Required();
    type.Field("monster", &Controller::monster).Required();
    type.Field("animationTime", &Controller::animationTime);
    type.Field("girlButton", &Controller::girlButton);
    type.Field("boyButton", &Controller::boyButton);
    type.Field("otherButton", &Controller::otherButton);
    type.Field("nextGenderButton", &Controller::nextGenderButton).Required();
    type.Field("previousGenderButton", &Controller::previousGenderButton);
    type.Operation("SetGender", &Controller::SetGender);
    type.Operation("SetAge", &Controller::SetAge);
    type.Operation("AddAge", &Controller::AddAge);
    type.Operation("SubstractAge", &Controller::SubstractAge);
    type.Operation("Skip", &Controller::Skip);
    type.Operation("ConfirmAndClose", &Controller::ConfirmAndClose);
    type.Operation("Close", &Controller::Close);
    type.Operation("NextSound", &Controller::NextSound);
    type.Operation("BackSound", &Controller::BackSound);
    type.Operation("HideSkip", &Controller::HideSkip);
    type.Operation("ShowSkip", &Controller::ShowSkip);
    type.Operation("AnimateCake", &Controller::AnimateCake);
}
ENGINE_REGISTER(WelcomeQuestionsController);

Vec2 Controller::SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    const Vec2 screenPoint = from.LocalToScreen(from.LocalRect().Center());
    // The screen is the common ground of the two: the middle of one is taken there and back into
    // the units of the other, and what is left is the way its own middle has to go.
    const Vec2 ownUnits = to.ScreenToLocal(screenPoint) - to.LocalRect().Center();
    // Its anchored position counts in its parent's units, which its own scale and turn stand between.
    return to.AnchoredPosition() + Vec2(to.LocalRotation() * (to.LocalScale() * Vec3(ownUnits, 0)));
}

void Controller::Start() {
    monsterSkeleton = monster->GetComponent<SkeletonGraphic>();
    if (monsterSkeleton) monsterSkeleton->SetAnimation(0, kRest, true);

    // Decided before anything is shown, since SelectedData goes by it.
    m_editsInPlace = DataManager::UserInfo() && DataManager::UserInfo()->Answered;
    if (m_editsInPlace) {
        ShowEarlierAnswers();
    } else {
        // Clears the marks and hides the monster; with none it returns before any sound or hop.
        SetGender(Genre::none, false);
    }
    ShowCandles();
    WireButtons();
    // Whoever answered before can go on at once, even where the record has no gender. Otherwise
    // the two buttons wait for SetGender and StepAge to show them.
    nextGenderButton->SetActive(m_editsInPlace);
    nextAgeButton->SetActive(m_editsInPlace);
    CallAfter(kCakeCueSeconds, [this] { AnimateCake(); });
}

// Goes through the setters the buttons use, so that the last gender and age are remembered too. An
// unset gender or a negative age is passed over.
void Controller::ShowEarlierAnswers() {
    const UserData& answers = SelectedData();
    if (answers.Gender != Genre::none) SetGender(answers.Gender, true);
    if (answers.Age >= 0) SetAge(answers.Age);
}

void Controller::WireButtons() {
    ButtonWiring::Add(skipButtons, {this, &Controller::Skip});
    ButtonWiring::Add(confirmButton, {this, &Controller::ConfirmAndClose});
    for (const Genre gender : kGenders) {
        ButtonWiring::Add(ButtonOf(gender).button, {this, [this, gender] { SetGender(gender, true); }});
    }
    ButtonWiring::Add(AddAgeButton, {this, &Controller::AddAge});
    ButtonWiring::Add(SubstractAgeButton, {this, &Controller::SubstractAge});
    ButtonWiring::Add({nextGenderButton, nextAgeButton, confirmButton}, {this, &Controller::NextSound});
    ButtonWiring::Add(previousGenderButton, {this, &Controller::BackSound});
}

// With an earlier record a change takes effect at once, before any confirmation. The draft also
// steps in if the record is no longer there.
UserData& Controller::SelectedData() {
    return m_editsInPlace && DataManager::UserInfo() ? *DataManager::UserInfo() : m_draft;
}

// Whatever is neither female nor male gets the third button, none included, so callers rule out
// none first.
const Controller::AgeButton& Controller::ButtonOf(Genre gender) const {
    if (gender == Genre::female) return girlButton;
    return gender == Genre::male ? boyButton : otherButton;
}

void Controller::SetGender(Genre gender, bool animate) {
    if (blockGenderChange) return;
    nextGenderButton->SetActive(gender != Genre::none);
    monster->SetActive(gender != Genre::none);
    MarkGender(gender);
    // The new value is stored in the same step: none then female is new and makes the monster hop
    // over, female again is not and makes it jump on the spot.
    const bool isNew = std::exchange(lastGender, gender) != gender;
    if (gender == Genre::none) return;
    if (isNew) {
        ChooseGender(gender, animate);
    } else if (monsterSkeleton) {
        JumpInPlace();
    }
}

void Controller::MarkGender(Genre gender) {
    // One pass sets all three, so at most one is lit, and none of them for none.
    for (const Genre each : kGenders) ButtonOf(each).selectedImage->SetActive(each == gender);
}

void Controller::ChooseGender(Genre gender, bool animate) {
    SelectedData().Gender = gender;
    PlayShellSound(&SoundManagerSettings::PlayCalculatorNumberClickedSound);
    // Keeping the world position leaves the monster where it is seen, so that the hop starts from
    // the old answer.
    monster->SetParent(ButtonOf(gender).monsterPosition, Keep::World);
    if (!animate) return monster->SetLocalPosition(Vec3(0));

    blockGenderChange = true;
    // The local position at which the anchored position is zero: a local (120, 40) with an
    // anchored (100, 30) gives (20, 10) as the place to land.
    const Vec3 anchorPoint = monster->LocalPosition() - Vec3(monster->AnchoredPosition(), 0);
    Tweens::JumpLocal(monster, anchorPoint, kHopHeight, 1, animationTime)
        .Easing(Ease::InOutSine)
        .OnComplete(this, [this] { blockGenderChange = false; });
}

// Needs the skeleton, which SetGender has checked. The answer's images, just lit by MarkGender,
// are hidden until the timer brings them back.
void Controller::JumpInPlace() {
    blockGenderChange = true;
    ButtonOf(lastGender).ShowImages(false);
    monsterSkeleton->PlayThen(kJump, kRest);
    CallAfter(kJumpSeconds, [this] { UnblockGenderChangeAfterJump(); });
}

void Controller::UnblockGenderChangeAfterJump() {
    blockGenderChange = false;
    if (lastGender != Genre::none) ButtonOf(lastGender).ShowImages(true);
}

// Remembers the age asked for and not the one shown. At 8 of 8, a first press on plus asks for 9,
// clicks and still shows 8; the next asks for 9 again and returns silently.
void Controller::SetAge(int age) {
    if (std::exchange(lastAge, age) == age) return;
    PlayShellSound(&SoundManagerSettings::PlayCalculatorNumberClickedSound);
    const int shown = std::clamp(age, 0, maxAge);
    SelectedData().Age = shown;
    // With a limit of 8, 7 reads "7" and 8 reads "8+".
    AgeText->SetText(fmt::format("{}{}", shown, shown == maxAge ? "+" : ""));
    ShowCandles();
}

// Counts from the stored, clamped age, so after any number of presses at the limit of 8 one step
// down gives 7. The next button appears even if the age stays the same.
void Controller::StepAge(int years) {
    nextAgeButton->SetActive(true);
    SetAge(SelectedData().Age + years);
}

void Controller::ShowCandles() {
    // Age 3 lights the children 0, 1 and 2. An age above the number of candles lights them all,
    // and zero or less lights none.
    for (int i = 0; i < candlesGroup->ChildCount(); ++i) candlesGroup->Child(i)->SetActive(i < SelectedData().Age);
}

void Controller::AnimateCake() {
    Tweens::MoveAnchoredY(cake, kCakeRestY, kCakeDropSeconds).Delay(kCakeDelaySeconds).Easing(Ease::OutBounce);
    float delay = kCakeDelaySeconds;
    // Hidden candles are animated as well, since a later press can show them. Their starts are
    // staggered: 0.6, 0.85, 1.1 seconds and so on.
    for (const Ref<Transform> candle : candlesGroup->Children()) {
        Tweens::Scale(candle, candle->LocalScale() * kCandleSwell, kCandleSwellSeconds)
            .Delay(delay)
            .Easing(Ease::InOutSine)
            .PingPong();
        delay += kCandleStaggerSeconds;
    }
}

void Controller::NextSound() { PlayShellSound(&SoundManagerSettings::PlayOpenPositivePopupSound); }

void Controller::BackSound() { PlayShellSound(&SoundManagerSettings::PlayGoBackButtonSound); }

void Controller::Skip() {
    // Marks the record as answered but leaves the draft out, so choices made on a first run are
    // dropped.
    if (UserData* user = DataManager::UserInfo()) user->Answered = true;
    Close();
}

void Controller::ConfirmAndClose() {
    if (UserData* user = DataManager::UserInfo()) {
        // Set before the copy, so that the flag goes into the record along with the answers.
        SelectedData().Answered = true;
        user->SetData(SelectedData());
    } else {
        Log::Error("could not find User Data, not setting parameters");
    }
    Close();
}

void Controller::Close() {
    NextSound();
    SetEnabled(false);
    background->interactable = false;  // a tap on the leaving pages must not change the answers, or close them again
    if (const UserData* user = DataManager::UserInfo()) {
        // Saved before the listeners are told, so that those who look at the stored flag find it
        // set.
        user->SaveToStoredSettings();
        user->OnAnswered.Invoke();
    }
    CallAfter(kEndingSeconds / 2, [this] { background->blocksRaycasts = false; });  // what shows through can be used
    // The missing ending is one fault of this closing, whatever the number of pages that go up in its place.
    if (endingAnimation == QuestionEndingAnimationType::rotateDown) Log::Error("NOT IMPLEMENTED");
    for (const Ref<Transform> panel : panels) SendAway(panel);
    // As long as the longest of the panels' tweens, so none is cut short. FirstRunScreens waits
    // for this destruction before it offers the tour.
    Tweens::Fade(background, 0, kEndingSeconds).Easing(Ease::InOutSine).OnComplete(this, [this] { Destroy(Owner()); });
}

void Controller::SendAway(Ref<Transform> panel) const {
    using enum QuestionEndingAnimationType;
    switch (endingAnimation) {
        case rotateDown:
        case goUp:
            Tweens::MoveY(panel, kAboveY, kEndingSeconds).Easing(Ease::InBack);
            break;
        case zoomOut:
            Tweens::Scale(panel, 0.f, kEndingSeconds).Easing(Ease::InSine);
            break;
        case goUpStrong:
            Tweens::MoveY(panel, kFarAboveY, kEndingSeconds).Easing(Ease::InBack);
            break;
        case fold:
            Tweens::Rotate(panel, kFolded, kEndingSeconds, Tweens::Turn::Beyond360);
            break;
        case goUpElastic:
            Tweens::MoveY(panel, kFarBelowY, kEndingSeconds).Easing(Ease::InElastic);
            break;
        case zoomOutRotation:
            // The shrinking ends half a second before the turn, whose last part is therefore not
            // seen.
            Tweens::Scale(panel, 0.f, kSpinShrinkSeconds).Easing(Ease::InSine);
            Tweens::Rotate(panel, kSpun, kEndingSeconds, Tweens::Turn::Beyond360);
            break;
    }
}
