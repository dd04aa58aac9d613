/*
 * Moves the garage's panels, televisions and buttons between its stages, as coroutines that start
 * a tween and then wait a set time rather than for the tween to end. Going on to the maps lowers
 * the panels and brings in the televisions, going on to the road sends those away and lifts the
 * vehicle, and going back returns the panels. The stages share the two selections and
 * isInteractable, and the city button's own interactable flag doubles as the sign of an
 * interruption. CancelTweens stops the registered tweens, which leave out the city button's
 * slides.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/second_menu_car_selector.h"

#include "app_shell/widgets/scale_and_place_in_screen_space.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"

using namespace Engine;

namespace DM {
namespace {

using Garage = SecondMenuCarSelector;

constexpr float kHiddenPanelY = -6;
constexpr float kPanelSquash = 0.75f;
constexpr float kPanelSquashSeconds = 0.2f;
constexpr float kCityButtonTravel = 360;  // canvas units
constexpr float kQuickSlide = 1;          // seconds
constexpr float kSlowSlide = 2;

Tween Slide(const Button& button, float anchoredX, float seconds) {
    return Tweens::MoveAnchoredX(RectTransform::Of(button), anchoredX, seconds).Easing(Ease::InOutSine);
}

}  // namespace

// Returns the tween after storing it, so that callers can still chain easing and completion onto
// it.
Tween Garage::Register(Tween tween) { return tweensToCancel.emplace_back(tween); }

void Garage::CancelTweens() {
    // The list is emptied before the first Kill, so a tween registered while the old ones die goes
    // into a fresh list and does not disturb this loop.
    for (const Tween& tween : std::exchange(tweensToCancel, {})) tween.Kill();
}

// The hidden place is the shown one with its sign turned: with 80 in m_topButtonsXPosition, a
// button shows at 80 and hides at -80. Touches are switched at once, ahead of the delay and the
// slide.
void Garage::SlideTopButton(Button& button, bool shown, float seconds, float delay) {
    button.interactable = shown;
    // Launched, or a slower slide that is still on its way would have the last word.
    Register(
        QY::Tween::Launch(Slide(button, shown ? m_topButtonsXPosition : -m_topButtonsXPosition, seconds).Delay(delay)));
}

void Garage::SetGoBackButton(bool interactable, float tweenTime, float delay) {
    SlideTopButton(*goBackButton, interactable, tweenTime, delay);
}

void Garage::SetMainMenuButton(bool interactable, float tweenTime, float delay) {
    SlideTopButton(*mainMenuButton, interactable, tweenTime, delay);
}

// Touches come back only when the slide has ended, so a button that was locked before still counts
// as an interruption until then.
void Garage::ShowCityButton() {
    if (!cityButton) return;
    QY::Tween::Launch(Slide(*cityButton, m_startingXCityButton, kQuickSlide)).Then(this, [this] {
        cityButton->interactable = true;
    });
}

void Garage::HideCityButton() {
    if (!cityButton) return;
    cityButton->interactable = false;
    QY::Tween::Launch(Slide(*cityButton, m_startingXCityButton + kCityButtonTravel, kQuickSlide));
}

bool Garage::IsInterrupted() const { return cityButton && !cityButton->interactable; }

// The showing place is known only once the placer has done its work, so parking waits for that.
// The placer is switched off first, or a later update could undo the parking. The handler holds
// the selector by reference, so the selector must outlive it and stay at the same address.
void Garage::SetTelevisionStart(TelevisionSelector& television) {
    const auto placer = television.television->GetComponent<ScaleAndPlaceInScreenSpace>();
    placer->OnPositionUpdateComplete.Add(this, [placer, &television] {
        placer->SetEnabled(false);
        television.Park();
    });
}

void Garage::MoveTelevision(const TelevisionSelector& television, bool insideScreen, float positioningTime,
                            bool playSound) {
    const Vec3 place = insideScreen ? television.startPos : television.outsidePos;
    Register(QY::Tween::LaunchMove(television.television, place, positioningTime))
        .Easing(insideScreen ? Ease::InOutSine : Ease::InSine);
    if (playSound) QY::SoundManager::PlayRandomSound(onPanelsMovingSound);
}

void Garage::MovePanel(const PanelSelector& panel, float localY, float seconds) {
    if (!panel.panel) return;
    Register(Tweens::MoveLocalY(panel.panel, localY, seconds).Easing(Ease::InOutSine));
    if (panel.post) Register(Tweens::MoveLocalY(panel.post, localY, seconds).Easing(Ease::InOutSine));
}

// Squashes the board to 0.75 of its current scale in 0.2 seconds and back, and then ends the
// panel's pulse through its animator.
void Garage::CelebratePanel(const PanelSelector& panel) {
    const Transform& board = panel.panel->GetTransform();
    Register(Tweens::Scale(board, board.LocalScale() * kPanelSquash, kPanelSquashSeconds))
        .Easing(Ease::InSine)
        .PingPong(1)
        .OnComplete(panel.animator.Get(), &BeepScale::CancelTween);
    if (!particlesWhenPanelSelected) return;
    particlesWhenPanelSelected->GetTransform().SetPosition(board.Position());
    particlesWhenPanelSelected->Play();
}

// The wait also follows the last panel, so the caller resumes that long after the last start,
// whether or not the panel has arrived. A null chosen lowers them all.
Routine Garage::MovePanelsDown(const PanelSelector* chosen, float waitSeconds) {
    QY::SoundManager::PlayRandomSound(onPanelsMovingSound);
    for (const PanelSelector* panel : Panels()) {
        if (panel == chosen) continue;
        MovePanel(*panel, kHiddenPanelY, panelsPositioningTime);
        co_await Seconds(waitSeconds);
    }
}

Routine Garage::MovePanelsToStartPosition() {
    for (const PanelSelector* panel : Panels()) panel->RestartPulse();
    QY::SoundManager::PlayRandomSound(onPanelsMovingSound);
    for (const PanelSelector* panel : Panels()) {
        MovePanel(*panel, panel->startLocalPosition.y, panelsComebackPositioningTime);
        co_await Seconds(panelsComebackWaitingTime);
    }
}

// Needs m_panelSelected, whose carID picks the pictures. An interruption is noticed only after a
// wait; it leaves the remaining televisions where they are and isInteractable unchanged.
Routine Garage::ShowTelevisions() {
    SetGoBackButton(true, kSlowSlide, 0);
    for (const TelevisionSelector* television : Televisions()) television->SwitchOn(m_panelSelected->carID);
    for (const TelevisionSelector* television : Televisions()) {
        MoveTelevision(*television, true, televisionsPositioningTime, television == &televisionMiddle);
        co_await Seconds(televisionsWaitingTime);
        if (IsInterrupted()) co_return;
    }
    isInteractable = true;
}

Routine Garage::HideTelevisions(const TelevisionSelector* last, float positioningTime, float waitingTime) {
    bool isFirst = true;
    for (const TelevisionSelector* television : Televisions()) {
        if (television == last) continue;
        // The exchange yields true for the first television only, so the sound plays once for the
        // whole group.
        MoveTelevision(*television, false, positioningTime, std::exchange(isFirst, false));
        co_await Seconds(waitingTime);
    }
    MoveTelevision(*last, false, positioningTime, false);
}

Routine Garage::GoOnToMaps() {
    // This has to come first, or it would also kill the slide and the squash registered below.
    CancelTweens();
    SetMainMenuButton(false, kSlowSlide, 0);
    CelebratePanel(*m_panelSelected);
    co_await Seconds(panelsWaitingTime);
    co_await MovePanelsDown(m_panelSelected, panelsWaitingTime);
    MovePanel(*m_panelSelected, kHiddenPanelY, panelsPositioningTime);
    if (!IsInterrupted()) co_await ShowTelevisions();
}

Routine Garage::GoOnToRoad() {
    // Locked from the start, although the button slides away only after the televisions have been
    // sent off.
    if (cityButton) cityButton->interactable = false;
    SetGoBackButton(false, kSlowSlide, 0);
    co_await Seconds(televisionsWaitingTime);
    co_await HideTelevisions(m_televisionSelected, televisionsPositioningTime, televisionsWaitingTime);
    isInteractable = true;  // for the quick skip
    HideCityButton();
    co_await LiftCar(true);
}

Routine Garage::GoBackToPanels() {
    SetGoBackButton(false, kQuickSlide, 0);
    // The delay equals the other button's slide: one leaves during the first second, and this one
    // comes in during the next.
    SetMainMenuButton(true, kQuickSlide, kQuickSlide);
    // Until ShowCityButton unlocks it again, IsInterrupted holds, and a ShowTelevisions still
    // under way stops at its next check.
    if (cityButton) cityButton->interactable = false;
    ShowCityButton();
    m_televisionSelected = &televisionLeft;  // which keeps the others from being chosen as they leave
    co_await Seconds(televisionsComebackWaitingTime);
    co_await HideTelevisions(&televisionLeft, televisionsComebackPositioningTime, televisionsComebackWaitingTime);

    m_televisionSelected = nullptr;
    m_panelSelected = nullptr;
    // With both selections cleared, this flag has to bar a choice until the panels have been sent
    // back.
    isInteractable = false;
    co_await MovePanelsToStartPosition();
    isInteractable = true;
}

}  // namespace DM
