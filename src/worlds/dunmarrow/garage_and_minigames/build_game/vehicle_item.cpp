/*
 * Extends the physics item with several colliders and motor-driven wheels. A drag stops the wheels
 * before the base class takes over, and an item coming from the panel has its body fully frozen
 * from the press until the release.
 */
#include "worlds/dunmarrow/garage_and_minigames/build_game/vehicle_item.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_joint.h"

using namespace Engine;

namespace DM {

void VehicleItem::Describe(Type<VehicleItem>& type) {
    type.Base<PhysicItem>();
    type.Field("colliders", &VehicleItem::colliders);
    type.Field("wheelJoints", &VehicleItem::wheelJoints);
    type.Field("speed", &VehicleItem::speed);
}
ENGINE_REGISTER(VehicleItem);

void VehicleItem::LaunchCarDrive(float degreesPerSecond) {
    // The motor's sign is opposite to the caller's: 90 to the right is stored as -90.
    for (const Ref<WheelJoint>& joint : wheelJoints) joint->motor.speed = -degreesPerSecond;
}

void VehicleItem::EnableCollider(bool on) {
    for (const Ref<Collider>& part : colliders) part->SetEnabled(on);
}

void VehicleItem::DragBegin(const PointerEvent& pointer) {
    LaunchCarDrive(0);
    PhysicItem::DragBegin(pointer);
}

void VehicleItem::UIOnClick(Vec2 position) {
    rigidbody->SetFrozen(Freeze::All);
    PhysicItem::UIOnClick(position);
}

void VehicleItem::UIDragEnd(Vec2 position) {
    rigidbody->SetFrozen(Freeze::None);
    PhysicItem::UIDragEnd(position);
}

}  // namespace DM
