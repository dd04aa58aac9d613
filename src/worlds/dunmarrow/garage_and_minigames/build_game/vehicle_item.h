#pragma once

#include <vector>

#include "worlds/dunmarrow/garage_and_minigames/build_game/physic_item.h"

namespace Engine {
class WheelJoint;
}

namespace DM {

/// An item on wheels. A tap sets it driving, until it is next dragged.
class VehicleItem : public PhysicItem {
public:
    static void Describe(Engine::Type<VehicleItem>& type);

    void LaunchCarDrive(float degreesPerSecond);

    std::vector<Engine::Ref<Engine::Collider>> colliders;
    std::vector<Engine::Ref<Engine::WheelJoint>> wheelJoints;
    float speed = 0;  ///< degrees a second, positive to the right

private:
    void Start() override { GetTransform().SetLocalScale(1); }

    void EnableCollider(bool on) override;
    void OnBeginClick(const Engine::PointerEvent&) override { LaunchCarDrive(speed); }
    void DragBegin(const Engine::PointerEvent& pointer) override;
    void UIOnClick(Engine::Vec2 position) override;
    void UIDragBegin(Engine::Vec2 position) override { UIOnClick(position); }
    void UIDragEnd(Engine::Vec2 position) override;
};

}  // namespace DM
