/*
 * Scales tweenParent between its first scale and zero, one way per arming. m_tweened remembers
 * whether it has played. PlayTween sets it and starts the tween; ResetTween clears it and puts the
 * resting scale back at once.
 */
#include "components/distance/zephyro_map_tween_animator.h"

#include <utility>

#include "engine/tween/tweens.h"

using namespace Engine;

void ZephyroMapTweenAnimator::Describe(Type<ZephyroMapTweenAnimator>& type) {
    type.Base<UpdaterOnDistanceBehaviour>();
    type.Field("tweenParent", &ZephyroMapTweenAnimator::tweenParent).Required();
    type.Field("tweenType", &ZephyroMapTweenAnimator::tweenType);
    type.Field("duration", &ZephyroMapTweenAnimator::duration);
    type.Field("soundToPlay", &ZephyroMapTweenAnimator::soundToPlay);
    type.Operation("PlayTween", &ZephyroMapTweenAnimator::PlayTween);
    type.Operation("ResetTween", &ZephyroMapTweenAnimator::ResetTween);
}
ENGINE_REGISTER(ZephyroMapTweenAnimator);

void ZephyroMapTweenAnimator::OnCreated() {
    // Read before the next line, which may set the scale to zero.
    m_startScale = tweenParent->LocalScale();
    tweenParent->SetLocalScale(ScaleWhen(false));
}

void ZephyroMapTweenAnimator::PlayTween() {
    // Sets the flag and gives its old value, so a repeated call does nothing until ResetTween.
    if (std::exchange(m_tweened, true)) return;
    soundToPlay.Play();
    Tweens::Scale(tweenParent, ScaleWhen(true), duration).Easing(Ease::InOutSine);
}

void ZephyroMapTweenAnimator::ResetTween() {
    if (std::exchange(m_tweened, false)) tweenParent->SetLocalScale(ScaleWhen(false));
}

Vec3 ZephyroMapTweenAnimator::ScaleWhen(bool tweened) const {
    // Untweened, scaleToZero compares false with false and gives the start scale; scaleFromZero
    // compares false with true and gives zero.
    return tweened == (tweenType == TweenType::scaleFromZero) ? m_startScale : Vec3(0);
}
