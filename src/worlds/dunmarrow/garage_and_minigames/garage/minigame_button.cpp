/*
 * Rocks a sprite at random intervals and supplies the moves that go with pressing it. Start keeps
 * the resting scale and fills the references left empty, and Update does the idle rocking for as
 * long as m_isSelected is false. The protected helpers are for derived classes to call: Swell on a
 * press, Shrink to come back from it, SlideBackButton and CalmScene when the button is used.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/minigame_button.h"

#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/load_scene_on_click_canvas_dm.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/scale_object_in_screen_space.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kBackButtonSlideSeconds = 1.5f;

}  // namespace

void MinigameButton::Describe(Type<MinigameButton>& type) {
    type.Field("scaleTime", &MinigameButton::scaleTime);
    type.Field("sumScale", &MinigameButton::sumScale);
    type.Field("endPingPongMovements", &MinigameButton::endPingPongMovements);
    type.Field("randomTimerMoveRange", &MinigameButton::randomTimerMoveRange);
    type.Field("rotationDestination", &MinigameButton::rotationDestination);
    type.Field("rotationTime", &MinigameButton::rotationTime);
    type.Field("numOfRotations", &MinigameButton::numOfRotations);
    type.Field("dragAndDropTutorial", &MinigameButton::dragAndDropTutorial);
    type.Field("goBackButton", &MinigameButton::goBackButton);
    type.Field("isInteractable", &MinigameButton::isInteractable);
}

void MinigameButton::Start() {
    const auto wayBack = FindComponent<LoadSceneOnClickCanvasDM>();
    // A button set in the scene wins. The search only fills a gap, and with no
    // LoadSceneOnClickCanvasDM in the scene the reference stays null.
    if (!goBackButton && wayBack) goBackButton = wayBack->GetComponent<Button>();
    if (!dragAndDropTutorial) dragAndDropTutorial = FindComponent<IPlacingHint>();
    // Has to be read before the first Swell, because Shrink returns to exactly this value.
    m_originalScale = GetTransform().LocalScale();
    m_pause.Restart(randomTimerMoveRange);
}

void MinigameButton::Update() {
    // The selected test comes first, so the pause stands still during a press: with 1.2 seconds
    // left at the start, 1.2 are left at the end.
    if (m_isSelected || !m_pause.Tick(randomTimerMoveRange)) return;
    QY::Tween::Launch(Tweens::Rotate(this, rotationDestination, rotationTime).PingPong(numOfRotations));
}

bool MinigameButton::LoadingScreenShows() {
    const auto scenes = QY::ScenesManager::Instance();
    return scenes && scenes->IsFading();
}

Vec3 MinigameButton::FingerPosition() const { return Interfaces::VBTouchInfo::GetCurrentTouchPosition(*this); }

bool MinigameButton::IsUnderFinger() const {
    // Owners are compared, so any collider of this object will do, but another object's collider
    // in front makes this false even with the finger inside the button.
    const Ref<Collider> foremost = Physics::OverlapPoint(FingerPosition());
    return foremost && &foremost->Owner() == &Owner();
}

void MinigameButton::Swell(Ease ease) {
    // Measured from the scale of the moment: 1 by 1 with a sumScale of 0.5 goes to 1.5 by 1.5.
    // Depth is set to 1.
    QY::Tween::LaunchScale(this, Vec3(Vec2(GetTransform().LocalScale()) + sumScale, 1), scaleTime).Easing(ease);
}

void MinigameButton::Shrink(Ease ease) {
    // The scaler comes on only when the tween has ended, so that the two do not set the scale at
    // the same time.
    QY::Tween::LaunchScale(this, m_originalScale, scaleTime).Easing(ease).Then(this, &MinigameButton::EnableScaler);
}

void MinigameButton::EnableScaler() {
    if (const auto scaler = GetComponent<ScaleObjectInScreenSpace>()) scaler->SetEnabled(true);
}

void MinigameButton::SlideBackButton(bool interactable, float anchoredX) {
    // Takes effect at once, while the slide needs 1.5 seconds. goBackButton must be set by now.
    goBackButton->interactable = interactable;
    const Tween slide = Tweens::MoveAnchoredX(RectTransform::Of(*goBackButton), anchoredX, kBackButtonSlideSeconds);
    QY::Tween::Launch(slide.Easing(Ease::InOutSine));
}

void MinigameButton::CalmScene() {
    if (dragAndDropTutorial) dragAndDropTutorial->StopHint();
    // This reaches the separate wiggle components only. The rocking in Update above is held back
    // by m_isSelected alone.
    if (endPingPongMovements) PingPongRotationInRandomTime::StopAll();
}

}  // namespace DM
