#pragma once

#include "engine/physics/circle_collider.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/wheel_joint.h"

namespace DM {

/// The parts of one wheel of a vehicle, and what it found below it in the last step.
struct CarWheel {
    /// Gathers the parts on and below `wheel`, and ties them together.
    CarWheel(Engine::Transform& wheel, Engine::Ref<Engine::WheelJoint> wheelJoint);

    /// Takes the wheel out of the chassis's physics, for digging, or gives it back.
    void SetPinned(bool pinned);
    /// Undoes what the vehicle has done to get off its body.
    void Restore();

    Engine::Ref<Engine::RigidBody> body;
    Engine::Ref<Engine::CircleCollider> tyre;
    Engine::Ref<Engine::WheelJoint> joint;
    /// A light body that is kept on the ground below the wheel, and holds it down by `railJoint`.
    Engine::Ref<Engine::RigidBody> rail;
    Engine::Ref<Engine::DistanceJoint> railJoint;
    Engine::Vec3 startPos;  ///< local
    Engine::Vec3 returnVelocity{0};
    bool grounded = false;
    bool touchingRamp = false;
};

}  // namespace DM
