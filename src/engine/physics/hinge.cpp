/*
 * Pins two bodies together with a Box2D revolute joint and gives it limits and a motor or a
 * spring. Build fixes the angle that counts as zero; Drive translates the public fields, and has
 * to be repeated for the spring, which depends on the current angle.
 */
#include "engine/physics/hinge.h"

#include "engine/physics/detail/native_joint.h"

namespace Engine {

namespace {

/// The spring is a motor whose torque grows with the angle, which stays stable however stiff it is. This is the share
/// of the angle that it would like to undo in a second.
constexpr float kSpringRate = 10;

float SenseOf(const NativeBody& body) { return glm::determinant(body.Stretch()) < 0 ? -1 : 1; }

}  // namespace

void Hinge::Describe(Type<Hinge>& type) {
    type.Base<Joint>();
    type.Field("useMotor", &Hinge::useMotor);
    type.Field("motor", &Hinge::motor);
    type.Field("limits", &Hinge::limits);
    type.Field("useSpring", &Hinge::useSpring);
    type.Field("springStiffness", &Hinge::springStiffness);
}

void Hinge::Build(NativeJoint& joint, const JointEnds& ends) {
    const float angle = ends.own.Body().GetAngle() - ends.connectedBody.GetAngle();
    const float sense = ends.connected ? SenseOf(ends.own) : 1;
    // Kept from the first Build and stored with the sense, so that a rebuilt or mirrored joint
    // keeps its rest position.
    if (!m_restAngle) m_restAngle = sense * angle;

    b2RevoluteJointDef definition;
    definition.bodyA = &ends.connectedBody;
    definition.bodyB = &ends.own.Body();
    definition.localAnchorA = ToNative(ends.connectedAnchor);
    definition.localAnchorB = ToNative(ends.anchor);
    // Picks the whole turn that puts the joint angle within half a turn of rest. At 350 degrees
    // with rest at 0 the reference becomes 360 and the joint angle -10.
    definition.referenceAngle = angle - std::remainder(angle - sense * *m_restAngle, 2 * b2_pi);
    joint.Create(definition);
}

void Hinge::Drive(NativeJoint& joint, const JointEnds& ends) {
    auto& hinge = joint.As<b2RevoluteJoint>();
    // Mirroring negates the limits and swaps their order: -10 and 45 become 10 and -45, which are
    // sorted below.
    const Vec2 range = SenseOf(ends.own) * glm::radians(OrZero(limits.value_or(Vec2(0))));
    hinge.EnableLimit(limits.has_value());
    hinge.SetLimits(std::min(range.x, range.y), std::max(range.x, range.y));
    hinge.EnableMotor(useMotor || useSpring);
    // The motor takes precedence when both are switched on.
    if (useMotor) {
        hinge.SetMotorSpeed(glm::radians(OrZero(motor.speed)));
        hinge.SetMaxMotorTorque(NonNegative(motor.maxTorque));
    } else if (useSpring) {
        hinge.SetMotorSpeed(-kSpringRate * hinge.GetJointAngle());
        hinge.SetMaxMotorTorque(NonNegative(springStiffness * std::abs(hinge.GetJointAngle())));
    }
}

}  // namespace Engine
