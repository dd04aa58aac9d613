#pragma once

#include <optional>

#include "engine/physics/physics_body.h"

namespace Engine {

class NativeJoint;
struct JointEnds;

/// Ties the body on its object to another one, or to the world. `SetEnabled` switches it. It holds while both bodies
/// are active and one is dynamic. Anchors are in their body's own space and follow its scale, also when mirrored.
class Joint : public Behaviour {
public:
    static void Describe(Type<Joint>& type);
    ~Joint() override;

    /// None ties it to the world.
    Ref<PhysicsBody> ConnectedBody() const { return m_connected; }
    void SetConnectedBody(Ref<PhysicsBody> body);
    void SetAnchor(Vec2 anchor);
    /// A point of the world when no body is connected. Until it is set, it is wherever the anchor lies at first.
    void SetConnectedAnchor(Vec2 anchor);
    /// Whether the two bodies still collide with each other.
    void SetCollideConnected(bool collide);

protected:
    explicit Joint(PhysicsSpace space = PhysicsSpace::Main);

    void OnEnable() override;
    void OnDisable() override;

    /// Fills in the anchors of `ends`. Those left open default to the own origin and to the point under it.
    virtual void ChooseAnchors(JointEnds& ends);
    virtual void Build(NativeJoint& joint, const JointEnds& ends) = 0;
    /// Before every step: passes on the settings that may change while the joint holds.
    virtual void Drive(NativeJoint& joint, const JointEnds& ends) = 0;
    /// Has the joint built anew before the next step.
    void Rebuild();

    std::optional<Vec2> m_anchor;
    std::optional<Vec2> m_connectedAnchor;

private:
    friend class NativeJoint;

    PhysicsSpace m_space;
    Ref<PhysicsBody> m_connected;
    bool m_collideConnected = false;
    std::optional<Vec2> m_foundAnchor;  ///< on the connected body; kept while the joint is switched off
    std::unique_ptr<NativeJoint> m_native;
};

/// What turns a wheel or a hinge.
struct JointMotor {
    static void Describe(Type<JointMotor>& type);

    float speed = 0;  ///< degrees a second, anticlockwise: a negative speed drives a wheel towards +x
    float maxTorque = 10000;
};

}  // namespace Engine
