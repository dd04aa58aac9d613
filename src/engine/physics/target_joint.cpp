/*
 * Pulls a body's anchor towards a world point through a Box2D mouse joint. `Build` creates the
 * joint at the anchor, and `Drive` hands it the current spring, force limit and target. The target
 * stays in `m_target` until `OnDisable` empties it.
 */
#include "engine/physics/target_joint.h"

#include "engine/physics/detail/native_joint.h"

namespace Engine {

namespace {

constexpr float kDefaultMaxAcceleration = 1000;

}  // namespace

void TargetJoint::Describe(Type<TargetJoint>& type) {
    type.Base<Joint>();
    type.Field("frequency", &TargetJoint::frequency);
    type.Field("damping", &TargetJoint::damping);
    type.Field("maxForce", &TargetJoint::maxForce);
}
ENGINE_REGISTER(TargetJoint);

Vec2 TargetJoint::Target() const {
    return m_target.value_or(GetTransform().TransformPoint({m_anchor.value_or(Vec2(0)), 0}));
}

void TargetJoint::SetTarget(Vec2 target) {
    if (IsSane(target)) m_target = target;
}

void TargetJoint::OnDisable() {
    Joint::OnDisable();
    m_target.reset();
}

void TargetJoint::Build(NativeJoint& joint, const JointEnds& ends) {
    if (ends.connected) return;
    b2MouseJointDef definition;
    definition.bodyA = &ends.connectedBody;
    definition.bodyB = &ends.own.Body();
    definition.target = ends.own.Body().GetWorldPoint(ToNative(ends.anchor));  // where it takes hold
    joint.Create(definition);
    // Pins the target where the anchor is now. Left empty, `Target` would move along with the body
    // and hold it nowhere.
    if (!m_target) m_target = FromNative(definition.target);
}

void TargetJoint::Drive(NativeJoint& joint, const JointEnds& ends) {
    auto& pull = joint.As<b2MouseJoint>();
    const Spring spring(ends.own.Mass(), frequency, damping);
    pull.SetStiffness(spring.stiffness);
    pull.SetDamping(spring.damping);
    // The default grows with the mass, so a body of mass 2 gets 2000. A `maxForce` of 0 counts as
    // set.
    pull.SetMaxForce(maxForce ? NonNegative(*maxForce) : kDefaultMaxAcceleration * ends.own.Mass());
    pull.SetTarget(ToNative(Target()));
}

}  // namespace Engine
