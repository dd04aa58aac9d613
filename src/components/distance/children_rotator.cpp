/*
 * Turns the children with one endless tween sequence, which is built the first time that updating
 * starts. Later starts and stops only play and pause it, so the children go on from the angle they
 * had. Children added after the building are not turned.
 */
#include "components/distance/children_rotator.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

void ChildrenRotator::Describe(Type<ChildrenRotator>& type) {
    type.Base<UpdaterOnDistanceBehaviour>();
    type.Field("rotationTime", &ChildrenRotator::rotationTime);
    type.Field("setRandomRotationAtStart", &ChildrenRotator::setRandomRotationAtStart);
}
ENGINE_REGISTER(ChildrenRotator);

void ChildrenRotator::OnStartUpdating() {
    if (!m_sequence) BuildSequence();
    m_sequence.Play();
}

void ChildrenRotator::BuildSequence() {
    m_sequence = Tweens::NewSequence(this);
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (setRandomRotationAtStart) child->SetLocalRotation(FromAngle(Random::Range(0.f, 360.f)));
        // Inserted at time 0, the turns run side by side. Each is a full 360 degrees, so the loop
        // restarts without a jump.
        m_sequence.Insert(0, Tweens::RotateBy(child, 360, rotationTime).Easing(Ease::Linear));
    }
    m_sequence.Loops(kForever);
}
