/*
 * Gives the popup characters their shared timing: a delayed start, a blink, and an action repeated
 * at random intervals. Subclasses supply the moves through Play and ResetAnimation.
 */
#include "app_shell/ui/popups/popup_base_animation.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

Routine RepeatAtRandom(float firstWait, Vec2 waits, std::function<void()> action) {
    // The caller sets the first wait; later ones are drawn afresh after each action.
    for (float wait = firstWait;; wait = Random::Range(waits.x, waits.y)) {
        co_await Seconds(wait);
        action();
    }
}

}  // namespace

void PopupBaseAnimation::Describe(Type<PopupBaseAnimation>& type) {
    type.Base<UiElement>();
    type.Operation("Play", &PopupBaseAnimation::Play);
    type.Operation("ResetAnimation", &PopupBaseAnimation::ResetAnimation);
}

void PopupBaseAnimation::PlayAfterTime(float time) {
    CallAfter(time, [this] { Play(); });
}

void PopupBaseAnimation::Blink(Part part, float height, float seconds, Ease ease) {
    Tweens::ScaleY(part, height, seconds).Easing(ease).PingPong(1);
}

void PopupBaseAnimation::NowAndThen(float firstWait, Vec2 waits, std::function<void()> action) {
    StartRoutine(RepeatAtRandom(firstWait, waits, std::move(action)));
}

void PopupBaseAnimation::OnDisable() {
    // A Play still pending from PlayAfterTime must not start tweens on a hidden character.
    CancelCalls();
    ResetAnimation();
}
