/*
 * Drives a car by easing its wheel motors towards a target speed in each physics step. Wake finds
 * the wheels and starts the motors; callers then set a direction and a target speed. FixedUpdate
 * feels for the ground first, then eases the motors, then corrects the chassis's rotation from the
 * contacts just found. Speeds are eased only while both m_movingMotor, the controller's own
 * switch, and m_usingMotor are set. The animated hops make the chassis kinematic while they move
 * it, and dynamic again later.
 */
#include "framework/utilities/car_physics_controller.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/math.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

namespace QY::Cars {

namespace {

constexpr float kEngineGlideSeconds = 0.5f;
constexpr float kEngineFadeSeconds = 0.8f;
constexpr float kMinSpeedToSqueal = 0.1f;
constexpr float kJumpSeconds = 0.5f;

constexpr float kFlipHopHeight = 1;
constexpr float kFlipHopSeconds = 0.7f;
constexpr float kFlipBeatSeconds = 0.2f;
constexpr float kFlipStretch = 1.3f;
constexpr float kFlipSquash = 0.8f;

}  // namespace

void CarPhysicsController::Describe(Type<CarPhysicsController>& type) {
    using Car = CarPhysicsController;
    type.Base<Behaviour>();
    type.Field("accelerationDampSpeed", &Car::accelerationDampSpeed);
    type.Field("brakeDampSpeed", &Car::brakeDampSpeed);
    type.Field("centerOfMass", &Car::centerOfMass);
    type.Field("groundLayerMask", &Car::groundLayerMask);
    type.Field("groundRaycastDist", &Car::groundRaycastDist);
    type.Field("wheelPullForce", &Car::wheelPullForce);
    type.Field("minMaxAllowedAngleRotation", &Car::minMaxAllowedAngleRotation);
    type.Field("impulseJumpForce", &Car::impulseJumpForce);
    type.Field("engineSoundSource", &Car::engineSoundSource);
    type.Field("maxPitchVelocity", &Car::maxPitchVelocity);
    type.Field("minMaxSoundPitch", &Car::minMaxSoundPitch);
    type.Field("onBrakeSounds", &Car::onBrakeSounds);
    type.Field("onGroundCollisionSounds", &Car::onGroundCollisionSounds);
    type.Operation("StartMotor", &Car::StartMotor);
    type.Operation("StopMotor", &Car::StopMotor);
    type.Operation("UseMotor", &Car::UseMotor);
    type.Operation("SetDirection", &Car::SetDirection);
    // Overloaded methods are wrapped in lambdas, since a bare pointer to one would be ambiguous.
    // ImpulseJump is registered twice, with and without its force.
    type.Operation("SetTargetSpeed", [](Car& car, float speed) { car.SetTargetSpeed(speed); });
    type.Operation("SetIsMoving", &Car::SetIsMoving);
    type.Operation("ResetSpeed", &Car::ResetSpeed);
    type.Operation("SetPhysicsPaused", &Car::SetPhysicsPaused);
    type.Operation("DestroyEngineSound", &Car::DestroyEngineSound);
    type.Operation("FlipX", [](Car& car) { car.FlipX(); });
    type.Operation("DOFlipXRight", &Car::DOFlipXRight);
    type.Operation("DOFlipXLeft", &Car::DOFlipXLeft);
    type.Operation("ImpulseJump", [](Car& car) { car.ImpulseJump(); });
    type.Operation("ImpulseJump", [](Car& car, float upForce) { car.ImpulseJump(upForce); });
}
ENGINE_REGISTER(QY::Cars::CarPhysicsController);

void CarPhysicsController::Wake() {
    // A blank source leaves m_engineLoopSound empty, which is why its users test it first.
    if (engineSoundSource.ConstantValue.find_first_not_of(" \t\r\n") != std::string::npos) {
        m_engineLoopSound = engineSoundSource.PlayAsLoopSound(0, 1, kEngineGlideSeconds, true);
    }
    if (RigidBody2D()) m_rb2D->SetCenterOfMass(centerOfMass);
    // Kept so that ResetMinMaxAllowedAngleRotation can bring back the configured limits after a
    // temporary change.
    m_startMinMaxAllowedAngleRotation = minMaxAllowedAngleRotation;
    // The wheels must be known before the next two calls, which loop over them. The engine loop
    // also has to exist by then, because StartMotor raises its volume.
    FindWheels();
    StartMotor();
    UseMotor(true);
}

void CarPhysicsController::OnDestroy() {
    if (m_engineLoopSound) m_engineLoopSound->Stop(true, kEngineFadeSeconds);
}

Ref<RigidBody> CarPhysicsController::RigidBody2D() {
    // Looked up on first use and then kept. Apart from Wake, the methods here use the result
    // unchecked, so the chassis needs a RigidBody.
    if (!m_rb2D) m_rb2D = GetComponent<RigidBody>();
    return m_rb2D;
}

void CarPhysicsController::FindWheels() {
    for (const Ref<WheelJoint>& joint : GetComponents<WheelJoint>()) Wheels.emplace_back(*joint);
    if (Wheels.empty()) return;

    // Pointers are taken only once the list is complete, because adding a wheel could move the
    // others in memory. Anything that resizes Wheels later must set both pointers again.
    BackWheel = FrontWheel = &Wheels.front();
    for (size_t i = 1; i < Wheels.size(); ++i) {
        // Each wheel is compared with the one before it. For x values 0 and 2 the second wheel
        // becomes the front one and the first stays the back one; for 2 and 0 the second becomes
        // the back one. A single wheel serves as both and ends up marked Front.
        const float ahead = Wheels[i].TransformWheelPoint().x - Wheels[i - 1].TransformWheelPoint().x;
        if (ahead < 0) BackWheel = &Wheels[i];
        if (ahead > 0) FrontWheel = &Wheels[i];
    }
    BackWheel->SetWheelPlacement(WheelInfo::WheelPlacements::Back);
    FrontWheel->SetWheelPlacement(WheelInfo::WheelPlacements::Front);
}

void CarPhysicsController::StartMotor() {
    // Sets the flag and leaves if it was already set, so a repeated call does not disturb a
    // running car. The flag must be set before SetMotorSpeeds, which refuses to work without it.
    if (std::exchange(m_movingMotor, true)) return;
    m_currentDampVelocity = 0;
    if (m_engineLoopSound) m_engineLoopSound->SetTargetVolume(engineSoundSource.Volume);
    SetMotorSpeeds(0);
    for (WheelInfo& wheel : Wheels) {
        wheel.wheelJoint->SetEnabled(true);
        // The tie is slightly shorter than the radius, which presses the wheel onto its anchor: a
        // radius of 0.4 with the default pull gives 0.38.
        if (wheel.distanceJoint) wheel.distanceJoint->distance = wheel.ScaledRadius() - wheelPullForce;
    }
}

void CarPhysicsController::StopMotor() {
    if (!m_movingMotor) return;
    if (m_engineLoopSound) m_engineLoopSound->SetTargetVolume(0);
    // Has to come before the flag is cleared, or SetMotorSpeeds would log an error and leave the
    // old speeds on the joints. The joints keep their useMotor setting; UseMotor(false) is what
    // lets the car roll freely.
    SetMotorSpeeds(0);
    m_movingMotor = false;
    m_currentSpeed = m_currentDampVelocity = m_targetSpeed = 0;
}

// Zeroes the joints' speeds when switching off but leaves m_currentSpeed alone, so easing resumes
// from the old value unless ResetSpeed is called.
void CarPhysicsController::UseMotor(bool useMotor) {
    m_usingMotor = useMotor;
    for (WheelInfo& wheel : Wheels) {
        if (!useMotor) wheel.wheelJoint->motor.speed = 0;
        wheel.wheelJoint->useMotor = useMotor;
    }
}

void CarPhysicsController::SetMotorSpeeds(float speed) {
    if (!m_movingMotor) return Log::Error("Setting speed when not using motor!");
    // Smaller wheels must turn faster to cover the same ground: a speed of 600 becomes 1200 on a
    // wheel of scale 0.5. The scale must not be zero.
    for (WheelInfo& wheel : Wheels) wheel.wheelJoint->motor.speed = speed / wheel.Scale();
}

// The sign is turned round because a negative motor speed drives to the right: 1 is stored as -1,
// and 5 is clamped first and gives the same. It takes effect at the next SetTargetSpeed; a target
// already set keeps its sign. Until a direction is given it is 0, and so is every target.
void CarPhysicsController::SetDirection(int direction) { m_direction = float(-std::clamp(direction, -1, 1)); }

void CarPhysicsController::SetTargetSpeed(float targetSpeed) {
    // Tests the old target before it is overwritten, so the brakes squeal once on going from
    // driving to stopping, and a repeated stop is silent.
    if (targetSpeed == 0 && m_usingMotor && std::abs(m_targetSpeed) > kMinSpeedToSqueal) {
        SoundManager::PlayRandomSound(onBrakeSounds);
    }
    m_targetSpeed = m_direction * targetSpeed;
}

void CarPhysicsController::SetTargetSpeed(float targetSpeed, int direction) {
    SetDirection(direction);
    SetTargetSpeed(targetSpeed);
}

void CarPhysicsController::SetIsMoving(bool isMoving) {
    m_isMoving = isMoving;
    if (!isMoving) SetTargetSpeed(0);
}

float CarPhysicsController::GetClampedRotationAngle() const {
    // Works on the local angle and answers in 0 to 360. With the default limits, 20 gives 8 and
    // 300 gives 325.
    return Functions::Math::ClampAngle(GetTransform().LocalEulerAngles().z, minMaxAllowedAngleRotation.x,
                                       minMaxAllowedAngleRotation.y);
}

void CarPhysicsController::SetPhysicsPaused(bool pause) {
    // With the motors off, FixedUpdate no longer eases speeds or moves the ground anchors while
    // the bodies are static.
    if (pause) UseMotor(false);
    const BodyType type = pause ? BodyType::Static : BodyType::Dynamic;
    for (WheelInfo& wheel : Wheels) wheel.wheelRb2D->SetBodyType(type);
    RigidBody2D()->SetBodyType(type);
}

void CarPhysicsController::ZeroOutPhysicsSystem() {
    RigidBody2D()->Stop();
    RigidBody2D()->SetBodyType(BodyType::Kinematic);
}

void CarPhysicsController::MakeDynamic() { RigidBody2D()->SetBodyType(BodyType::Dynamic); }

void CarPhysicsController::DestroyEngineSound(bool fadeOut) {
    if (!m_engineLoopSound) return;
    m_engineLoopSound->SetTargetPitch(0);
    m_engineLoopSound->SetTargetVolume(0);
    m_engineLoopSound->Stop(fadeOut, kEngineFadeSeconds);
    // Dropping the reference makes later motor calls skip the sound, and keeps OnDestroy from
    // stopping it a second time.
    m_engineLoopSound = {};
}

Sequence CarPhysicsController::DOJumpCarSequence(float unitTime, float force) {
    const Sequence jump = TweenQYExtensions::DOJumpSequence(GetTransform(), unitTime, force, false);
    // The body is kinematic during the jump so that gravity and contacts do not pull against the
    // tween.
    jump.OnStart(this, &CarPhysicsController::ZeroOutPhysicsSystem)
        .OnComplete(this, &CarPhysicsController::MakeDynamic);
    return jump;
}

Sequence CarPhysicsController::FlipX() { return FlipX(GetTransform().LocalScale().x < 0 ? 1 : -1); }

Sequence CarPhysicsController::FlipX(float sign) {
    // This also turns away a second flip while the first still holds the chassis kinematic.
    if (RigidBody2D()->GetBodyType() != BodyType::Dynamic) {
        Log::Warning("Cannot initiate flip while physics are paused");
        return {};
    }
    ZeroOutPhysicsSystem();

    Transform& car = GetTransform();
    constexpr float kBeat = kFlipBeatSeconds;
    // For a sign of -1, the x scale stretches to 1.3 by 0.2 seconds, passes through zero to -1.3
    // by 0.4 and settles at -1 by 0.6. The end scales are fixed at 1 in size, so a car of another
    // scale would be resized.
    return Tweens::NewSequence()
        .Insert(0, Tweens::Jump(car, car.Position(), kFlipHopHeight, 1, kFlipHopSeconds).Easing(Ease::Linear))
        .Insert(0, Tweens::ScaleX(car, -kFlipStretch * sign, kBeat).Easing(Ease::InSine))
        .Insert(0, Tweens::ScaleY(car, kFlipSquash, kBeat).Easing(Ease::InSine))
        .Insert(kBeat, Tweens::ScaleX(car, kFlipStretch * sign, kBeat).Easing(Ease::InOutSine))
        .Insert(2 * kBeat, Tweens::ScaleX(car, sign, kBeat).Easing(Ease::OutSine))
        .Insert(
            kBeat / 2,
            Tweens::ScaleY(car, 1, kBeat).Easing(Ease::InOutSine).OnComplete(this, &CarPhysicsController::MakeDynamic));
}

void CarPhysicsController::ImpulseJump() {
    // A missing variable counts as 0, and so is reported and ignored like a force that is not
    // positive.
    const float force = impulseJumpForce ? impulseJumpForce->value() : 0;
    if (force <= 0) return Log::Error("You didn't enter a correct ||jump force||");
    ImpulseJump(force);
}

void CarPhysicsController::ImpulseJump(float upForce) {
    // Replaces the vertical speed instead of adding to it, so a falling car jumps as fast as a
    // resting one. The horizontal speed is kept.
    RigidBody2D()->SetVelocity({RigidBody2D()->Velocity().x, upForce});
    // Clears only the flag, not the joints' useMotor, so the wheels keep their last motor speed
    // while easing and the moving of the anchors stop.
    m_usingMotor = false;
    CallAfter(kJumpSeconds, [this] { m_usingMotor = true; });
}

void CarPhysicsController::FixedUpdate() {
    m_isGrounded = false;
    for (WheelInfo& wheel : Wheels) FeelForGround(wheel);
    // Without the m_movingMotor test, SetMotorSpeeds would log an error on each step after
    // StopMotor.
    if (m_usingMotor && m_movingMotor) EaseMotors();
    if (BackWheel && FrontWheel) ReactToWheelContact();
}

void CarPhysicsController::FeelForGround(WheelInfo& wheel) {
    const Vec2 origin = wheel.TransformWheelPoint() + kDown * (wheel.ScaledRadius() / 2);
    // IsGrounded still holds the last step's answer here. A wheel on the ground feels along the
    // car's own down, which follows a slope; one in the air feels straight down.
    const Vec2 down = wheel.IsGrounded ? -GetTransform().Up() : kDown;
    const PhysicsHit ground = Physics::Raycast(origin, down, groundRaycastDist, groundLayerMask);
    wheel.SetIsGrounded(bool(ground));
    m_isGrounded |= wheel.IsGrounded;

    if (!wheel.distanceJoint) return;
    // A wheel off the ground is let go, or its tie would hold it to the last contact point. With
    // ground but m_usingMotor off, the joint and its anchor stay as they are.
    if (!ground) {
        wheel.distanceJoint->SetEnabled(false);
    } else if (m_usingMotor) {
        wheel.distanceJoint->SetEnabled(true);
        wheel.distanceJointRb2D->MovePosition(ground.point);
    }
}

void CarPhysicsController::EaseMotors() {
    // m_currentDampVelocity carries the rate of change from step to step, so a new target bends
    // the speed smoothly instead of restarting it.
    m_currentSpeed = SmoothDamp(m_currentSpeed, m_targetSpeed, m_currentDampVelocity,
                                m_isMoving ? accelerationDampSpeed : brakeDampSpeed, Time::Delta());
    SetMotorSpeeds(m_currentSpeed);
    if (m_engineLoopSound) TuneEngineSound();
}

void CarPhysicsController::TuneEngineSound() {
    // At the default limits, 7.5 units a second is an effort of 0.5 and a pitch of 1.5; from 15
    // on, the pitch stays at 2. maxPitchVelocity must not be zero.
    const float effort = std::abs(RigidBody2D()->Velocity().x / maxPitchVelocity);
    // Rounding silences the engine once the eased speed is close to 0, without waiting for it to
    // arrive exactly.
    m_engineLoopSound->SetTargetVolume(RoundToInt(m_currentSpeed) != 0 ? engineSoundSource.Volume : 0);
    m_engineLoopSound->SetTargetPitch(Lerp(minMaxSoundPitch.x, minMaxSoundPitch.y, effort));
}

/// On one wheel, the car may turn only the way that brings the other down.
void CarPhysicsController::ReactToWheelContact() {
    RigidBody& chassis = *RigidBody2D();
    if (BackWheel->IsGrounded && FrontWheel->IsGrounded) {
        WheelCollisions = WheelsCollisions::BothWheels;
    } else if (BackWheel->IsGrounded) {
        WheelCollisions = WheelsCollisions::BackWheel;
        // Negative is clockwise, which lowers the front: 40 is cut to 0, while -25 stays. The
        // front wheel's case below mirrors this.
        chassis.SetAngularVelocity(std::min(chassis.AngularVelocity(), 0.f));
    } else if (FrontWheel->IsGrounded) {
        WheelCollisions = WheelsCollisions::FrontWheel;
        chassis.SetAngularVelocity(std::max(chassis.AngularVelocity(), 0.f));
    } else {
        WheelCollisions = WheelsCollisions::NoWheels;
        LevelInTheAir();
    }
}

void CarPhysicsController::LevelInTheAir() {
    const float angle = GetTransform().EulerAngles().z;
    if (angle >= minMaxAllowedAngleRotation.x && angle <= minMaxAllowedAngleRotation.y) return;
    // The smoothing time is counted in steps: a setting of 10 with steps of 0.02 seconds gives 0.2
    // seconds.
    RigidBody2D()->SetRotation(SmoothDampAngle(angle, 0, m_rotationCorrectorVectorVelocity,
                                               m_rotationCorrectorMaxSpeed * Time::Delta(), Time::Delta()));
}

void CarPhysicsController::OnCollisionEnter(const Collision& collision) {
    if (groundLayerMask.Contains(collision.other.Layer())) SoundManager::PlayRandomSound(onGroundCollisionSounds);
}

}  // namespace QY::Cars
