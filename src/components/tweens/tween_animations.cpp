/*
 * Plays a set of tweens together and then refuses to play for a while. Play closes the gate
 * m_allow, and Allow opens it, called by the timer or from outside. AllowTouch reads the same
 * gate, so taps are turned down during the rest as well.
 */
#include "components/tweens/tween_animations.h"

#include <utility>

using namespace Engine;

void TweenAnimations::Describe(Type<TweenAnimations>& type) {
    type.Field("animations", &TweenAnimations::animations);
    type.Field("allowAfterTime", &TweenAnimations::allowAfterTime);
    type.Field("allowOnTap", &TweenAnimations::allowOnTap);
    type.Field("allowPassThroughLongTouch", &TweenAnimations::allowPassThroughLongTouch);
    type.Field("resetTime", &TweenAnimations::resetTime);
    type.Field("playSound", &TweenAnimations::playSound);
    type.Field("sound", &TweenAnimations::sound);
    type.Operation("Play", &TweenAnimations::Play);
    type.Operation("Allow", &TweenAnimations::Allow);
}
ENGINE_REGISTER(TweenAnimations);

void TweenAnimations::Play() {
    // Tests and closes the gate in one step, so a second call in the same frame ends here.
    if (!std::exchange(m_allow, false)) return;
    for (const Ref<TweenPlayer>& animation : animations) {
        if (animation) animation->Play();
    }
    // The rest runs from the start of the tweens, not their end: with a resetTime of 2, a tween of
    // 3 seconds can be started again while it plays.
    if (allowAfterTime) CallAfter(resetTime, [this] { Allow(); });
    if (playSound) sound.Play();
}

bool TweenAnimations::OnTapOnObject(Vec3) {
    Play();
    return allowPassThroughLongTouch;
}
