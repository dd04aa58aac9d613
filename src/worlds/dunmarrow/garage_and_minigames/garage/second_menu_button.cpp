/*
 * Runs a sprite button that pulses to invite a press, shows its pressed picture while it is held,
 * and when let go over its own collider starts the lifting of Hexley and slides away.
 * isInteractable is the gate for both touch handlers: Start and Activate close it, and it has to
 * be opened from outside. The endless pulse is kept in scaleTween, so that a touch or a restart
 * can end it, and every scale is worked out from startingScale.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/second_menu_button.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/second_menu_car_selector.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/place_object_in_screen_space.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kPulseSeconds = 0.5f;
constexpr float kSettleDelay = 0.05f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kGonePercent = 125;
constexpr float kLeaveDelay = 0.7f;
constexpr float kLeaveSeconds = 2;

}  // namespace

void SecondMenuButton::Describe(Type<SecondMenuButton>& type) {
    type.Field("buttonActive", &SecondMenuButton::buttonActive);
    type.Field("buttonPressed", &SecondMenuButton::buttonPressed);
    type.Field("scaleBeepMultiplier", &SecondMenuButton::scaleBeepMultiplier);
    type.Field("placer", &SecondMenuButton::placer);
    type.Operation("SetIsInteractable", &SecondMenuButton::SetIsInteractable);
    type.Operation("Tween", &SecondMenuButton::Tween);
    type.Operation("CancelTween", &SecondMenuButton::CancelTween);
}
ENGINE_REGISTER(SecondMenuButton);

void SecondMenuButton::Start() {
    isInteractable = false;
    buttonRenderer = GetComponent<SpriteRenderer>();
    // Has to be read before the first pulse, or a swollen scale would be taken for the resting
    // one.
    startingScale = GetTransform().LocalScale();
    menuControl = GetComponentInParent<SecondMenuCarSelector>();
    // A selector above this object is preferred to one found elsewhere in the scene.
    if (!menuControl) menuControl = FindComponent<SecondMenuCarSelector>();
    if (!placer) placer = GetComponentInParent<PlaceObjectInScreenSpaceDM>();
}

void SecondMenuButton::Tween() {
    // Two pulses would fight over the scale, so the old one goes first. The target comes from
    // startingScale and not from the present scale, so repeated calls do not add up: 1 always
    // pulses towards 1.1.
    scaleTween.Kill();
    scaleTween =
        Tweens::Scale(this, startingScale * scaleBeepMultiplier, kPulseSeconds).Easing(Ease::InOutSine).PingPong();
}

void SecondMenuButton::CancelTween() {
    scaleTween.Kill();
    // The sprite is back at rest 0.15 seconds after the call: 0.05 of waiting and 0.1 of moving.
    Tweens::Scale(this, startingScale, kSettleSeconds).Delay(kSettleDelay);
}

void SecondMenuButton::OnTouchBegan() {
    if (!isInteractable) return;
    // The pulse must be dead before the scale is set, or its next step would undo it.
    scaleTween.Kill();
    GetTransform().SetLocalScale(startingScale);
    buttonRenderer->sprite = buttonPressed;
}

void SecondMenuButton::OnTouchEnded() {
    if (!isInteractable) return;
    const TouchRecord touch = Interfaces::VBTouchInfo::GetCurrentInfo(this);
    // A press counts only if the collider under the lifted finger is the one recorded for this
    // touch. With no record, or after sliding off, the pulse and the normal picture return and the
    // child can try again.
    if (touch && Physics::OverlapPoint(touch->touchPos) == touch->touchCol) return Activate();
    Tween();
    buttonRenderer->sprite = buttonActive;
}

void SecondMenuButton::Activate() {
    QY::Trace("Touch", "button activated");
    isInteractable = false;  // one press starts one show
    menuControl->LiftHexley();
    // The placer's x is moved rather than the transform. It waits 0.7 seconds and travels for 2,
    // so it ends 2.7 seconds after the press. The setter holds the placer and not the button.
    Tweens::Between(placer, placer->GetXPosition(), kGonePercent, kLeaveSeconds,
                    [placer = placer](float percent) { placer->SetXPosition(percent); })
        .Easing(Ease::OutSine)
        .Delay(kLeaveDelay);
}

}  // namespace DM
