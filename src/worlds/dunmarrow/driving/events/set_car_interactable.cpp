/*
 * Switches the car's `isInteractable` off during a work event or inside a trigger of the mask; the
 * trigger goes first, as `LateUpdate` does nothing until it is left.
 */
#include "worlds/dunmarrow/driving/events/set_car_interactable.h"

#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"

using namespace Engine;

namespace DM {

void SetCarInteractable::Describe(Type<SetCarInteractable>& type) {
    type.Field("notInteractableTriggerMask", &SetCarInteractable::notInteractableTriggerMask);
}
ENGINE_REGISTER(SetCarInteractable);

void SetCarInteractable::Start() { car = GetComponent<WheelJointCarMovement>(); }

void SetCarInteractable::LateUpdate() {
    if (!car || isInsideTrigger) return;
    const bool isInEvent = static_cast<bool>(car->currentEvent);
    // Writes only when the event begins or ends, so a value set elsewhere in between is not
    // overwritten each frame.
    if (std::exchange(lastIsInEvent, isInEvent) != isInEvent) car->isInteractable = !isInEvent;
}

void SetCarInteractable::SetInside(const Collider& trigger, bool inside) {
    if (!car || !notInteractableTriggerMask.Contains(trigger.Layer())) return;
    isInsideTrigger = inside;
    car->isInteractable = !inside;
}

}  // namespace DM
