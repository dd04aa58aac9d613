#pragma once

#include "engine/physics/contacts.h"

namespace DM {

class WheelCollision;
class WheelJointCarMovement;

/// On a vehicle's body object: keeps the vehicle on its wheels. It levels it in the air, rolls it back when it has
/// fallen over, pushes it up ramps, and fetches the player's back from below the world.
class CarBodyCollision : public Engine::Behaviour, public Engine::ICollisionListener {
public:
    enum class WheelsCollisions { NoWheels, BackWheel, FrontWheel, BothWheels };

    static void Describe(Engine::Type<CarBodyCollision>& type);

    void OnCollisionEnter(const Engine::Collision& collision) override { NoteContact(collision.other, true); }
    void OnCollisionStay(const Engine::Collision& collision) override { NoteContact(collision.other, true); }
    void OnCollisionExit(const Engine::Collision& collision) override { NoteContact(collision.other, false); }

    float groundedAngleRepositionSpeed = 80;  ///< degrees a second
    float liftedAngleRepositionSpeed = 40;
    float rampAccelerationForce = 60;  ///< impulse in each step
    Engine::Ref<WheelCollision> frontWheelCollisionsInfo;
    Engine::Ref<WheelCollision> backWheelCollisionsInfo;
    bool IsWashing = false;  ///< the car wash has frozen the vehicle, and it is to stay so

private:
    struct Contacts {
        WheelsCollisions wheelsCollisions = WheelsCollisions::NoWheels;
        bool bodyColliding = false;
        bool touchingRampWithBody = false;
        bool touchingRampWithWheels = false;
        bool lifted = false;

        bool operator==(const Contacts&) const = default;
    };

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void NoteContact(const Engine::Collider& other, bool touching);
    void ReadWheels();
    void OnContactsChanged();
    void PlayLandingSound() const;
    bool IsOverturned() const;
    bool IsClimbing() const;
    void PushUpRamp();
    void RecoverWithoutWheels();
    void RecoverOnBackWheel();
    void RecoverOnFrontWheel();
    /// Lets the wheels that are off the ground, all but `groundedWheel`, hang idle.
    void IdleOtherWheels(size_t groundedWheel);
    void Turn(float degreesPerSecond);
    void LevelInAir();
    void Reposition();

    Engine::Ref<WheelJointCarMovement> car;
    Contacts m_now;
    Contacts m_last;
    bool lastCarIsGrounded = false;
    bool isFirstGrounded = true;
    bool waitToReposition = false;
    bool returnToStartingGravity = false;
    float zVelocity = 0;
    float outsideScopeTimer = 0;
};

/// On a wheel: notes whether it touches a ramp.
class WheelCollision : public Engine::Behaviour, public Engine::ICollisionListener, public Engine::ITriggerListener {
public:
    bool touchingRamp = false;

private:
    void OnCollisionEnter(const Engine::Collision& collision) override { Note(collision.other, true); }
    void OnCollisionExit(const Engine::Collision& collision) override { Note(collision.other, false); }
    void OnTriggerEnter(Engine::Collider& other) override { Note(other, true); }
    void OnTriggerExit(Engine::Collider& other) override { Note(other, false); }
    void Note(const Engine::Collider& other, bool touching);
};

/// The player's body is on a layer that passes through the road. This child of it has the same outline on the wheels'
/// layer, so that a vehicle that has fallen over lies on the road, and it reports its contacts as the body's.
class CarHull : public Engine::Behaviour, public Engine::ICollisionListener {
private:
    void Wake() override { m_body = GetComponentInParent<CarBodyCollision>(); }
    void OnCollisionEnter(const Engine::Collision& collision) override { m_body->OnCollisionEnter(collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { m_body->OnCollisionStay(collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { m_body->OnCollisionExit(collision); }

    Engine::Ref<CarBodyCollision> m_body;
};

}  // namespace DM
