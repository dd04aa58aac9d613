// The finger that works the vehicle's tool at a work site. No road has work sites yet.
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"

namespace DM {

void WheelJointCarMovement::AcquireToolTouch(TouchRecord touch) { toolInfo = touch; }
void WheelJointCarMovement::BeginToolTouch() { isTouchingTool = true; }
void WheelJointCarMovement::MoveTool() {}
void WheelJointCarMovement::EndToolTouch() { isTouchingTool = false; }
void WheelJointCarMovement::WatchRockBlows() {}
void WheelJointCarMovement::PelleCasserRocheTouchReleased() {}

}  // namespace DM
