/*
 * Gives both tools their step towards a point, their finger, and the scene controller on their
 * root object.
 */
#include "worlds/dunmarrow/garage_and_minigames/car_wash/wash_tool.h"

#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/zevivoduv_scene_controller.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kAimDepth = -0.2f;

}  // namespace

Vec3 WashTool::StepTowards(Vec3 from, Vec2 to, float speed) {
    const Vec3 way = Vec3(to, kAimDepth) - from;
    // A zero vector cannot be normalized. From depth 0 and 0.2 units away, only 0.71 of the speed
    // goes across the screen.
    return way == Vec3(0) ? way : glm::normalize(way) * speed * Time::Delta();
}

ZevivoduvSceneController& WashTool::Wash() const {
    return *GetTransform().Root().GetComponent<ZevivoduvSceneController>();
}

Vec2 WashTool::ReadFinger() {
    const Vec3 finger = Interfaces::VBTouchInfo::GetCurrentTouchPosition(*this);
    allowInteraction = ZevivoduvSceneController::AllowInteraction(finger);
    return finger;
}

}  // namespace DM
