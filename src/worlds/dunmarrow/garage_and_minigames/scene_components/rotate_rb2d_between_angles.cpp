/*
 * Every frame reads the local z angle, clamps it to the limits and moves the body part of the way
 * there; inside the limits the two angles are equal.
 */
#include "worlds/dunmarrow/garage_and_minigames/scene_components/rotate_rb2d_between_angles.h"

#include "engine/physics/rigid_body.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kSmoothSeconds = 0.05f;

float Signed(float angle) { return angle > 180 ? angle - 360 : angle; }

}  // namespace

void RotateRB2DBetweenAngles::Describe(Type<RotateRB2DBetweenAngles>& type) {
    type.Field("angMin", &RotateRB2DBetweenAngles::angMin);
    type.Field("angMax", &RotateRB2DBetweenAngles::angMax);
}
ENGINE_REGISTER(RotateRB2DBetweenAngles);

float RotateRB2DBetweenAngles::ClampAngle(float angle, float min, float max) {
    // Within 90 degrees of zero, angles go to -180..180 so that the limits can span zero: 340
    // becomes -20, is held at -10 and comes back as 350. Elsewhere the values are compared as they
    // are, so 200 with limits of -10 and 10 gives 10.
    if (angle < 90 || angle > 270) {
        angle = Signed(angle);
        min = Signed(min);
        max = Signed(max);
    }
    const float clamped = angle < min ? min : std::min(angle, max);
    return clamped < 0 ? clamped + 360 : clamped;
}

void RotateRB2DBetweenAngles::Start() { objRigidbody = GetComponent<RigidBody>(); }

void RotateRB2DBetweenAngles::Update() {
    const float angle = GetTransform().LocalEulerAngles().z;
    const float allowed = ClampAngle(angle, angMin, angMax);
    // zVelocity carries the damping speed from one frame to the next.
    objRigidbody->MoveRotation(SmoothDampAngle(angle, allowed, zVelocity, kSmoothSeconds, Time::Delta()));
}

}  // namespace DM
