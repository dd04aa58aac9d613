#pragma once

#include <string>

#include "engine/physics/circle_collider.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/wheel_joint.h"

namespace QY::Cars {

/// One wheel of a `CarPhysicsController`.
class WheelInfo {
public:
    enum class WheelPlacements { Back, Front, Middle };

    /// Enables the wheel's ground anchor, and marks its resting place with a new object beside it.
    explicit WheelInfo(Engine::WheelJoint& joint);

    void SetIsGrounded(bool grounded) { IsGrounded = grounded; }
    void SetWheelPlacement(WheelPlacements wheelPosition) { WheelPlacement = wheelPosition; }

    Engine::Vec3 StartLocalPosition() const { return m_wheelStartLocalPosition; }
    /// Where the wheel would be at rest.
    Engine::Vec3 CenterWorldPosition() const { return m_centerPosTransform->Position(); }
    Engine::Vec3 TransformWheelPoint() const { return wheelTransform->Position(); }
    float Scale() const { return wheelTransform->LocalScale().y; }
    float ScaledRadius() const { return Scale() * circleCollider2D->Radius(); }

    std::string name;
    Engine::Ref<Engine::Transform> wheelTransform;
    Engine::Ref<Engine::WheelJoint> wheelJoint;
    Engine::Ref<Engine::CircleCollider> circleCollider2D;
    Engine::Ref<Engine::RigidBody> wheelRb2D;
    float DefaultSuspensionFrequency = 0;  ///< for callers that change the joint's, and restore it
    /// Ties the wheel to its ground anchor; a wheel without children has neither.
    Engine::Ref<Engine::DistanceJoint> distanceJoint;
    Engine::Ref<Engine::RigidBody> distanceJointRb2D;
    bool IsGrounded = false;
    WheelPlacements WheelPlacement = WheelPlacements::Middle;

private:
    Engine::Vec3 m_wheelStartLocalPosition{0};
    Engine::Ref<Engine::Transform> m_centerPosTransform;
};

}  // namespace QY::Cars
