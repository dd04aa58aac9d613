/*
 * Waits a random time, turns one randomly picked child about the z axis and back, and waits again.
 * Start settles the list of children and the first wait; Update counts the wait down and hands the
 * movement to a tween, so it keeps no state about the wobble itself.
 */
#include "components/motion/rotate_children_every_each_time.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

void RotateChildrenEveryEachTime::Describe(Type<RotateChildrenEveryEachTime>& type) {
    type.Field("animate", &RotateChildrenEveryEachTime::animate);
    type.Field("children", &RotateChildrenEveryEachTime::children);
    type.Field("randomTimerMoveRange", &RotateChildrenEveryEachTime::randomTimerMoveRange);
    type.Field("targetRotation", &RotateChildrenEveryEachTime::targetRotation);
    type.Field("rotationTime", &RotateChildrenEveryEachTime::rotationTime);
    type.Field("loops", &RotateChildrenEveryEachTime::loops);
    type.Field("ease", &RotateChildrenEveryEachTime::ease);
}
ENGINE_REGISTER(RotateChildrenEveryEachTime);

void RotateChildrenEveryEachTime::Start() {
    // Filled once, so children added later are not picked.
    if (children.empty()) children = GetTransform().Children();
    m_timeToTween = Random::Range(randomTimerMoveRange);
}

void RotateChildrenEveryEachTime::Update() {
    // The countdown stands still while animate is off, and goes on from there afterwards.
    if (!animate || children.empty()) return;
    m_timeToTween -= Time::Delta();
    if (m_timeToTween >= 0) return;
    // Drawn before the child is tested: if the pick is gone, this turn is skipped and a full new
    // wait begins.
    m_timeToTween = Random::Range(randomTimerMoveRange);
    if (const Ref<Transform> child = Random::Pick(children)) {
        // By default 15 degrees out in 0.2 seconds and back in another 0.2, well inside the
        // shortest wait of 2 seconds.
        Tweens::RotateByWorld(child, kForward * targetRotation, rotationTime).Easing(ease).Loops(loops, Loop::Yoyo);
    }
}
