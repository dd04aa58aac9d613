#pragma once

#include "engine/physics/contacts.h"

namespace DM {

class CarEventTrigger;
class WheelJointCarMovement;

/// A brick of the crane's wall. It stands still until the child sets to work, comes loose when it has been pushed far
/// enough, then falls through everything and is destroyed out of sight. The work site counts those that are left.
class DeleteBricks : public Engine::Behaviour, public Engine::ICollisionListener {
public:
    static void Describe(Engine::Type<DeleteBricks>& type);

    /// The push is a very small force: only a brick of about a ten-thousandth of a unit of mass leaps.
    void KillWithJump();

    bool activatedB = false;  ///< it has come loose
    bool useMaxVelocity = true;
    float xMaxVel = 1;             ///< to the right; it never goes left, towards the crane
    bool isSensiblebrick = false;  ///< the claw's first touch knocks it loose

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    Engine::Routine WaitForCar();
    void ComeLoose();

    Engine::Ref<CarEventTrigger> eventTrigger;
    Engine::Ref<WheelJointCarMovement> carScript;
    Engine::Ref<Engine::RigidBody> rb;
    Engine::Ref<Engine::Collider> col;
    Engine::Vec2 startPos{0};
};

}  // namespace DM
