#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/tween/tween.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"
#include "framework/utilities/wheel_info.h"

namespace QY::Cars {

/// On the chassis of a side-view car, beside its wheel joints (list them in x order). Eases the motors towards a target
/// speed, holds the wheels on the ground, levels the car in the air, and plays its sounds. It reads no input.
///
/// Speeds are the motors': degrees a second for a wheel of scale 1. Each wheel may have a child with a light dynamic
/// body and a distance joint to the wheel, as its ground anchor.
class CarPhysicsController : public Engine::Behaviour, public Engine::ICollisionListener {
public:
    enum class WheelsCollisions { NoWheels, BackWheel, FrontWheel, BothWheels };

    static void Describe(Engine::Type<CarPhysicsController>& type);

    /// Whether the controller drives the motors. It does from the start.
    void StartMotor();
    void StopMotor();
    /// Whether the joints' motors act at all; without them the car rolls freely.
    void UseMotor(bool useMotor);
    /// Only while the controller is driving.
    void SetMotorSpeeds(float speed);

    /// 1 is to the right, -1 to the left.
    void SetDirection(int direction);
    void SetTargetSpeed(float targetSpeed);
    void SetTargetSpeed(float targetSpeed, int direction);
    /// Chooses between the smoothing times of accelerating and of braking. False also sets the target speed to 0.
    void SetIsMoving(bool isMoving);
    void ResetSpeed() { m_currentSpeed = 0; }

    void SetMinMaxAllowedAngleRotation(float min, float max) { minMaxAllowedAngleRotation = {min, max}; }
    void SetMinMaxAllowedAngleRotation(Engine::Vec2 minMax) { minMaxAllowedAngleRotation = minMax; }
    void ResetMinMaxAllowedAngleRotation() { minMaxAllowedAngleRotation = m_startMinMaxAllowedAngleRotation; }
    void SetRotationCorrectorMaxSpeed(float maxSpeed) { m_rotationCorrectorMaxSpeed = maxSpeed; }
    float GetClampedRotationAngle() const;

    /// Pausing also disengages the motors; resuming does not engage them again.
    void SetPhysicsPaused(bool pause);
    /// Stops the chassis and makes it kinematic, for an animation.
    void ZeroOutPhysicsSystem();
    void DestroyEngineSound(bool fadeOut);

    /// A squash-and-stretch hop on the spot; nothing while the car is being tweened.
    Engine::Sequence DOJumpCarSequence(float unitTime, float force);
    /// Hops and turns to face the way of `sign`; nothing unless the chassis is dynamic.
    Engine::Sequence FlipX(float sign);
    Engine::Sequence FlipX();
    Engine::Sequence DOFlipXRight() { return FlipX(1); }
    Engine::Sequence DOFlipXLeft() { return FlipX(-1); }
    void ImpulseJump();
    /// `upForce` becomes the chassis's upward speed.
    void ImpulseJump(float upForce);

    Engine::Ref<Engine::RigidBody> RigidBody2D();
    bool IsGrounded() const { return m_isGrounded; }
    /// In the motors' sense: negative is to the right.
    float TargetSpeed() const { return m_targetSpeed; }

    float accelerationDampSpeed = 0.1f;  ///< seconds
    float brakeDampSpeed = 1;            ///< seconds
    Engine::Vec2 centerOfMass{0};
    Engine::LayerMask groundLayerMask;
    float groundRaycastDist = 0.5f;  ///< from half a radius below the axle
    float wheelPullForce = 0.02f;    ///< how much shorter than the radius a wheel's tie to the ground is
    /// Degrees. The angle is compared as 0..360, so in the air any tilt nose-down is levelled.
    Engine::Vec2 minMaxAllowedAngleRotation{-35, 8};
    Engine::AssetRef<Modular::FloatVariable> impulseJumpForce;
    SoundString engineSoundSource;
    float maxPitchVelocity = 15;  ///< units a second
    Engine::Vec2 minMaxSoundPitch{1, 2};
    std::vector<SoundString> onBrakeSounds;
    std::vector<SoundString> onGroundCollisionSounds;

    WheelsCollisions WheelCollisions = WheelsCollisions::NoWheels;
    std::vector<WheelInfo> Wheels;
    WheelInfo* BackWheel = nullptr;  ///< into `Wheels`
    WheelInfo* FrontWheel = nullptr;
    /// The levelling's smoothing time, in frames; at 0 the car snaps level.
    float m_rotationCorrectorMaxSpeed = 0;

private:
    void Wake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void FindWheels();
    void FeelForGround(WheelInfo& wheel);
    void EaseMotors();
    void TuneEngineSound();
    void ReactToWheelContact();
    void LevelInTheAir();
    void MakeDynamic();

    bool m_usingMotor = false;
    bool m_movingMotor = false;
    bool m_isMoving = false;
    bool m_isGrounded = false;
    float m_targetSpeed = 0;
    float m_direction = 0;  ///< in the motors' sense
    float m_currentSpeed = 0;
    float m_currentDampVelocity = 0;
    Engine::Vec2 m_startMinMaxAllowedAngleRotation{0};
    float m_rotationCorrectorVectorVelocity = 0;
    LoopSoundRef m_engineLoopSound;
    Engine::Ref<Engine::RigidBody> m_rb2D;
};

}  // namespace QY::Cars
