/*
 * Each frame, pulls the object back into a box set by the crane trolley's position. It does
 * nothing without a vehicle or a trolley, or during an event, when the tool has to move freely.
 */
#include "worlds/dunmarrow/driving/events/clamp_crane_explo_position.h"

#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kHeadroom = 0.05f;  // of `yOffset`

}  // namespace

void ClampCraneExploPosition::Describe(Type<ClampCraneExploPosition>& type) {
    type.Field("xOffset", &ClampCraneExploPosition::xOffset);
    type.Field("yOffset", &ClampCraneExploPosition::yOffset);
}
ENGINE_REGISTER(ClampCraneExploPosition);

void ClampCraneExploPosition::Update() {
    const auto carScript = Managers::DataDunmarrow::GetCar();
    if (!carScript || carScript->currentEvent || !carScript->additionalToolTransform) return;
    const Vec2 trolley = carScript->additionalToolTransform->LocalPosition();
    const Vec2 position = GetTransform().LocalPosition();
    // With the trolley at (5, 9), xOffset 2 and yOffset 10, x stays within 3 to 7 and y within -1
    // to 9.5.
    const Vec2 clamped =
        glm::clamp(position, trolley - Vec2(xOffset, yOffset), trolley + Vec2(xOffset, kHeadroom * yOffset));
    if (clamped != position) GetTransform().SetLocalPositionXY(clamped);
}

}  // namespace DM
