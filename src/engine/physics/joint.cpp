/*
 * Holds a joint's settings and works out the anchors that its native counterpart is built from.
 * The native joint lives only while the component is enabled. Setters compare before acting, and a
 * real change drops what was built so that the next build reads the new values.
 */
#include "engine/physics/joint.h"

#include "engine/physics/detail/native_joint.h"

namespace Engine {

void Joint::Describe(Type<Joint>& type) {
    type.Base<Behaviour>();
    type.Field("connected", &Joint::m_connected);
    type.Field("anchor", &Joint::m_anchor);
    type.Field("connectedAnchor", &Joint::m_connectedAnchor);
    type.Field("collideConnected", &Joint::m_collideConnected);
}

void JointMotor::Describe(Type<JointMotor>& type) {
    type.Field("speed", &JointMotor::speed);
    type.Field("maxTorque", &JointMotor::maxTorque);
}

Joint::Joint(PhysicsSpace space) : m_space(space) {}
Joint::~Joint() = default;

void Joint::OnEnable() { m_native = std::make_unique<NativeJoint>(*this); }
void Joint::OnDisable() { m_native.reset(); }

void Joint::SetConnectedBody(Ref<PhysicsBody> body) {
    if (std::exchange(m_connected, body) != body) Rebuild();
}

void Joint::SetAnchor(Vec2 anchor) {
    if (std::exchange(m_anchor, anchor) != anchor) Rebuild();
}

void Joint::SetConnectedAnchor(Vec2 anchor) {
    if (std::exchange(m_connectedAnchor, anchor) != anchor) Rebuild();
}

void Joint::SetCollideConnected(bool collide) {
    // Not Rebuild: the found anchor must survive here, or bodies that have moved since would be
    // tied at a new spot.
    if (std::exchange(m_collideConnected, collide) != collide && m_native) m_native->Drop();
}

void Joint::Rebuild() {
    m_foundAnchor.reset();
    if (m_native) m_native->Drop();
}

void Joint::ChooseAnchors(JointEnds& ends) {
    const Vec2 anchor = m_anchor.value_or(Vec2(0));
    ends.anchor = ends.own.Stretch() * anchor;
    if (!ends.connected) {
        // A world point takes no stretch. When unset it is read from the body's present pose and
        // not remembered.
        ends.connectedAnchor =
            m_connectedAnchor.value_or(FromNative(ends.own.Body().GetWorldPoint(ToNative(ends.anchor))));
        return;
    }
    // Kept across builds, so a later pose does not become the new rest position. With both bodies
    // unturned and unscaled, the own one at x 2 and the connected one at x 5, anchor 0 gives -3.
    if (!m_foundAnchor) m_foundAnchor = PointIn(ends.connected->GetTransform(), GetTransform(), anchor);
    ends.connectedAnchor = ends.connected->Stretch() * m_connectedAnchor.value_or(m_foundAnchor.value_or(Vec2(0)));
}

}  // namespace Engine
