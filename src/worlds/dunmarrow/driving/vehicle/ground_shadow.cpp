/*
 * Casts a ray down from the vehicle and puts the sprite where it hits. It runs in LateUpdate,
 * after the vehicle's Update.
 */
#include "worlds/dunmarrow/driving/vehicle/ground_shadow.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"

using namespace Engine;

namespace DM {
namespace {

// Heights of the vehicle's origin above the ground.
constexpr float kFullBelow = 4;
constexpr float kGoneAbove = 14;

}  // namespace

ENGINE_REGISTER(GroundShadow);

void GroundShadow::Start() {
    m_car = GetComponentInParent<WheelJointCarMovement>();
    m_picture = GetComponent<SpriteRenderer>();
}

void GroundShadow::LateUpdate() {
    const PhysicsHit ground =
        Physics::Raycast(m_car->GetTransform().Position(), {0, -1}, kGoneAbove, m_car->wheelRaycastGroundLayer);
    m_picture->SetEnabled(ground && !m_car->isDigging);
    if (!ground) return;
    // Runs backwards from 14 to 4, so nearer ground is darker: at 9 units the alpha is (9 - 14) /
    // (4 - 14) = 0.5.
    m_picture->color.a = InverseLerp(kGoneAbove, kFullBelow, ground.distance);
    GetTransform().SetPositionXY(ground.point);
    // Level ground has a normal that heads to 90 degrees, which gives no turn.
    GetTransform().SetRotation(FromAngle(Heading(ground.normal) - 90));
}

}  // namespace DM
