/*
 * Hangs a wheel, the connected body, on the chassis that owns the joint. `ChooseAnchors` settles
 * both anchors, `Build` creates the Box2D joint from them and notes the chassis on the wheel, and
 * `Drive` passes on spring, travel and motor. Without a connected body no joint is created.
 */
#include "engine/physics/wheel_joint.h"

#include "engine/physics/detail/native_joint.h"

namespace Engine {

void WheelJoint::Describe(Type<WheelJoint>& type) {
    type.Base<Joint>();
    type.Field("useMotor", &WheelJoint::useMotor);
    type.Field("motor", &WheelJoint::motor);
    type.Field("frequency", &WheelJoint::frequency);
    type.Field("damping", &WheelJoint::damping);
    type.Field("travel", &WheelJoint::travel);
    type.Shorthand("connected");
}
ENGINE_REGISTER(WheelJoint);

void WheelJoint::ChooseAnchors(JointEnds& ends) {
    if (!ends.connected) return;
    const Vec2 axle = m_connectedAnchor.value_or(Vec2(0));
    // Stored the first time, so that a later call keeps this anchor instead of taking the place
    // the wheel has sprung to.
    if (!m_anchor) m_anchor = PointIn(GetTransform(), ends.connected->GetTransform(), axle);
    ends.anchor = ends.own.Stretch() * m_anchor.value_or(Vec2(0));
    ends.connectedAnchor = ends.connected->Stretch() * axle;
}

void WheelJoint::Build(NativeJoint& joint, const JointEnds& ends) {
    if (!ends.connected) return;
    b2WheelJointDef definition;
    definition.bodyA = &ends.own.Body();
    definition.bodyB = &ends.connectedBody;
    definition.localAnchorA = ToNative(ends.anchor);
    definition.localAnchorB = ToNative(ends.connectedAnchor);
    // In the chassis's own frame, so the suspension tilts with it.
    definition.localAxisA = {0, 1};
    definition.enableLimit = true;
    joint.Create(definition);
    ends.connected->chassis = ends.own.Component().GetHandle();
}

void WheelJoint::Drive(NativeJoint& joint, const JointEnds& ends) {
    auto& wheel = joint.As<b2WheelJoint>();
    // Two wheels share the load: a chassis of mass 10 gives each spring 5.
    const Spring spring(ends.own.Mass() / 2, frequency, damping);
    wheel.SetStiffness(spring.stiffness);
    wheel.SetDamping(spring.damping);
    wheel.SetLimits(-NonNegative(travel), NonNegative(travel));
    wheel.EnableMotor(useMotor);
    wheel.SetMotorSpeed(glm::radians(OrZero(motor.speed)));
    wheel.SetMaxMotorTorque(NonNegative(motor.maxTorque));
}

}  // namespace Engine
