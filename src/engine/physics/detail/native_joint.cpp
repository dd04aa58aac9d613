/*
 * Builds Box2D's joint for a component when a step begins, and destroys it on request. While there
 * is no joint, each step looks up both bodies, lets the component choose its anchors and tries
 * again, so whoever drops a joint need not arrange for its return.
 */
#include "engine/physics/detail/native_joint.h"

#include "engine/physics/detail/simulation.h"

namespace Engine {

// With mass 2, 1 hertz and a damping ratio of 0.5, the stiffness is about 2 * 6.28² = 79 and the
// damping about 12.6. A frequency of 0 or NaN is raised to the minimum, so the stiffness does not
// vanish.
Spring::Spring(float mass, float hertz, float dampingRatio) {
    constexpr float kMinHertz = 0.01f, kMaxHertz = 1000;
    const float radiansPerSecond = 2 * b2_pi * std::clamp(OrZero(hertz), kMinHertz, kMaxHertz);
    stiffness = mass * radiansPerSecond * radiansPerSecond;
    damping = 2 * mass * NonNegative(dampingRatio) * radiansPerSecond;
}

NativeJoint::NativeJoint(Joint& component) : m_component(component), m_simulation(Simulation::Of(component.m_space)) {
    m_simulation.Add(*this);
}

NativeJoint::~NativeJoint() {
    Drop();
    m_simulation.Remove(*this);
}

void NativeJoint::Drop() {
    if (m_joint) m_simulation.World().DestroyJoint(std::exchange(m_joint, nullptr));
}

std::optional<JointEnds> NativeJoint::FindEnds() const {
    NativeBody* own = m_simulation.BodyOn(m_component.GetTransform());
    if (!own) return {};
    const Ref<PhysicsBody>& partner = m_component.m_connected;
    if (partner.GetHandle() == Handle{}) return JointEnds{*own, nullptr, m_simulation.Ground()};

    // A partner that is inactive or destroyed lets go; it does not hand the joint over to the world.
    NativeBody* connected = partner ? m_simulation.BodyOn(partner->GetTransform()) : nullptr;
    // Box2D asserts that a joint's two bodies differ.
    if (!connected || connected == own) return {};
    return JointEnds{*own, connected, connected->Body()};
}

void NativeJoint::BeginStep() {
    std::optional<JointEnds> ends = FindEnds();
    if (!ends) return;
    if (!m_joint) {
        m_component.ChooseAnchors(*ends);
        // Without a dynamic body at either end the joint could move nothing.
        const bool canMove =
            ends->own.Body().GetType() == b2_dynamicBody || ends->connectedBody.GetType() == b2_dynamicBody;
        if (canMove && IsSane(ends->anchor) && IsSane(ends->connectedAnchor)) m_component.Build(*this, *ends);
    }
    if (m_joint) m_component.Drive(*this, *ends);
}

void NativeJoint::Create(b2JointDef& definition) {
    definition.collideConnected = m_component.m_collideConnected;
    // Lets `Of` find this object from Box2D's joint, as `NativeBody::DropJoints` does.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_joint = m_simulation.World().CreateJoint(&definition);
    definition.bodyA->SetAwake(true);
    definition.bodyB->SetAwake(true);
}

}  // namespace Engine
