/*
 * Adds the frame's share of the speed to the local z angle and wraps it at either end of the turn.
 */
#include "components/motion/constant_rotation_basic.h"

using namespace Engine;

namespace {

constexpr float kWrapMargin = 0.01f;  ///< degrees past either end of the turn
constexpr float kAngleAfterWrappingBack = 359.8f;

}  // namespace

void ConstantRotationBasic::Describe(Type<ConstantRotationBasic>& type) {
    type.Field("speed", &ConstantRotationBasic::speed);
    type.Shorthand("speed");
}
ENGINE_REGISTER(ConstantRotationBasic);

void ConstantRotationBasic::Update() {
    Vec3 angles = GetTransform().LocalEulerAngles();
    angles.z += Time::Delta() * speed;
    // At 90 degrees a second, a frame of 0.02 s adds 1.8: 359 becomes 360.8 and so 0. At -90, 0.5
    // becomes -1.3 and so 359.8.
    if (angles.z >= 360 + kWrapMargin) angles.z = 0;
    if (angles.z <= -kWrapMargin) angles.z = kAngleAfterWrappingBack;
    GetTransform().SetLocalEulerAngles(angles);
}
