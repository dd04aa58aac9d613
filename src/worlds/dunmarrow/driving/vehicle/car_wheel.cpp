/*
 * Ties a wheel, its joint to the chassis and its rail together, and switches them between driving
 * and being pinned. The constructor needs a DistanceJoint on or below the wheel, with a RigidBody
 * beside it.
 */
#include "worlds/dunmarrow/driving/vehicle/car_wheel.h"

using namespace Engine;

namespace DM {

CarWheel::CarWheel(Transform& wheel, Ref<WheelJoint> wheelJoint)
    : body(wheel.GetComponent<RigidBody>()),
      tyre(wheel.GetComponent<CircleCollider>()),
      joint(wheelJoint),
      railJoint(wheel.GetComponentInChildren<DistanceJoint>()),
      startPos(wheel.LocalPosition()) {
    rail = railJoint->GetComponent<RigidBody>();
    joint->SetConnectedBody(body);
    railJoint->SetConnectedBody(body);
}

void CarWheel::SetPinned(bool pinned) {
    // Wheel and rail go back to their places before the joints are enabled again, so that these
    // don't pull them together from wherever they were left.
    body->GetTransform().SetLocalPosition(startPos);
    body->SetFrozen(pinned ? Freeze::All : Freeze::None);
    rail->GetTransform().SetLocalPosition(Vec3(0));
    for (const Ref<RigidBody>& part : {body, rail}) {
        part->SetGravityScale(pinned ? 0 : 1);
        part->SetSimulated(true);
        part->Stop();
    }
    joint->SetEnabled(!pinned);
    railJoint->SetEnabled(!pinned);
}

void CarWheel::Restore() {
    body->SetSimulated(true);
    body->SetGravityScale(1);
    joint->useMotor = true;
    tyre->SetTrigger(false);
}

}  // namespace DM
