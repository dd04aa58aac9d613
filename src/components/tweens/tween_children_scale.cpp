/*
 * Sets each child pulsing between its own scale and a random target, with a random duration and
 * delay so that they drift out of step. Start does all the work and then removes the component, so
 * children added later do not pulse and later changes to the fields have no effect.
 */
#include "components/tweens/tween_children_scale.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

void TweenChildrenScale::Describe(Type<TweenChildrenScale>& type) {
    type.Field("substractToCurrentScale", &TweenChildrenScale::substractToCurrentScale);
    type.Field("randomizeSubstractOrSum", &TweenChildrenScale::randomizeSubstractOrSum);
    type.Field("minMaxScale", &TweenChildrenScale::minMaxScale);
    type.Field("minMaxTweenTime", &TweenChildrenScale::minMaxTweenTime);
    type.Field("minMaxDelay", &TweenChildrenScale::minMaxDelay);
}
ENGINE_REGISTER(TweenChildrenScale);

void TweenChildrenScale::Start() {
    for (const Ref<Transform>& child : GetTransform().Children()) {
        const float target = PickTargetScale(*child);
        const float seconds = Random::Range(minMaxTweenTime);
        Tweens::Scale(child, target, seconds).Delay(Random::Range(minMaxDelay)).Easing(Ease::InOutSine).PingPong();
    }
    // Only the component goes. The tweens act on the children, which stay.
    Destroy(this);
}

float TweenChildrenScale::PickTargetScale(const Transform& child) const {
    const float amount = Random::Range(minMaxScale);
    // Here the amount is itself the target, whatever the child's scale.
    if (!substractToCurrentScale) return amount;
    // From a scale of 1 and an amount of 0.2 the target is 0.8, or either 0.8 or 1.2 with a random
    // sign. Only x is read, so it speaks for the other axes.
    return child.LocalScale().x + amount * (randomizeSubstractOrSum ? Random::Sign() : -1);
}
