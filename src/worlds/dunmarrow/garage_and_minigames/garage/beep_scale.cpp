/*
 * Swings an object's scale between its present value and a fixed one, and keeps the running tween
 * so that others can pause, resume or cancel it. The starting scale has to be recorded before
 * Tween() is called, because Tween() returns to it first.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/beep_scale.h"

#include "framework/utilities/tween_registry.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kLateStartSeconds = 0.34f;  // screen scalers have done their work by then
constexpr float kPulseDelay = 0.05f;

}  // namespace

void BeepScale::Describe(Type<BeepScale>& type) {
    type.Order(-1);  // its starting scale is known before another component's start sets it going
    type.Field("animateOnStart", &BeepScale::animateOnStart);
    type.Field("leanTime", &BeepScale::leanTime);
    type.Field("minScale", &BeepScale::minScale);
    type.Operation("Tween", &BeepScale::Tween);
    type.Operation("TweenAfterPlacing", &BeepScale::TweenAfterPlacing);
    type.Operation("SetStartingScale", &BeepScale::SetStartingScale);
    type.Operation("CancelTween", &BeepScale::CancelTween);
}
ENGINE_REGISTER(BeepScale);

void BeepScale::Start() {
    SetStartingScale();
    CallAfter(kLateStartSeconds, [this] {
        // Tested when the delay is over, so the flag can still be changed until then.
        if (animateOnStart) Tween();
    });
}

void BeepScale::Tween() {
    GetTransform().SetLocalScale(startingScale);
    TweenAfterPlacing();
    // The delay is set on the tween that the call above has just stored, so the order matters.
    theTween.Delay(kPulseDelay);
}

void BeepScale::TweenAfterPlacing() {
    // From a scale of 1.2 with minScale 0.75 it swings between those two values, taking leanTime
    // for each way.
    theTween = QY::Tween::Launch(Tweens::Scale(this, minScale, leanTime).Easing(Ease::InOutSine).PingPong());
}

void BeepScale::CancelTween() {
    QY::Tween::CancelTween(this, TweenKind::Scale);
    // Drops the handle too, so that nobody pauses or resumes a cancelled tween through it.
    theTween = {};
}

}  // namespace DM
