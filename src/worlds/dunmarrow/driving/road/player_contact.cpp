/*
 * Both tests start from a collider: the player's car is recognised by the transform tree it heads,
 * any vehicle by a WheelJointCarMovement found from the collider itself.
 */
#include "worlds/dunmarrow/driving/road/player_contact.h"

#include "framework/utilities/component_utility.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

namespace DM {

bool IsPartOfPlayer(const Engine::Collider& collider) {
    const Engine::Ref<WheelJointCarMovement> car = Managers::DataDunmarrow::GetCar();
    // With no car at present nothing belongs to the player.
    return car && collider.GetTransform().IsChildOf(car->GetTransform());
}

bool IsPartOfVehicle(const Engine::Collider& collider) {
    return static_cast<bool>(QY::Functions::ComponentUtility::GetComponentInAll<WheelJointCarMovement>(collider));
}

}  // namespace DM
