/*
 * Turns the start and end of contacts with concrete into one flag on the vehicle above the
 * collider; the object's name must match exactly.
 */
#include "worlds/dunmarrow/driving/events/beton_collision.h"

#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"

namespace DM {

ENGINE_REGISTER(BetonCollision);

void BetonCollision::Report(const Engine::Collider& other, bool touching) const {
    const std::string& name = other.Name();
    if (name != "beton" && name != "Beton" && name != "beton (1)") return;
    GetComponentInParent<WheelJointCarMovement>()->isTouchingBeton = touching;
}

}  // namespace DM
