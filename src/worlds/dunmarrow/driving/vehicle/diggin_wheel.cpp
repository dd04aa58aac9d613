#include "worlds/dunmarrow/driving/vehicle/diggin_wheel.h"

#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {

void DigginWheel::Describe(Type<DigginWheel>& type) {
    type.Field("carScript", &DigginWheel::carScript);
    type.Operation("DisableWheels", &DigginWheel::DisableWheels);
}
ENGINE_REGISTER(DigginWheel);

void DigginWheel::Start() {
    if (!carScript) carScript = GetComponentInParent<WheelJointCarMovement>();
    startLocalPos = GetTransform().LocalPosition();
}

void DigginWheel::DisableWheels() { GetComponent<RigidBody>()->SetSimulated(false); }

void DigginWheel::OnTriggerStay(Collider& other) {
    if (other.Layer() != Constants::Layers::DiggingCarLayer) return;
    isInDiggingZone = true;
    // The wheel of a vehicle that has fallen into the soil without digging stays free, or it would hang there for good.
    if (carScript && carScript->isDigging) GetTransform().SetLocalPosition(startLocalPos);
}

void DigginWheel::OnTriggerExit(Collider& other) {
    if (other.Layer() == Constants::Layers::DiggingCarLayer) isInDiggingZone = false;
}

}  // namespace DM
