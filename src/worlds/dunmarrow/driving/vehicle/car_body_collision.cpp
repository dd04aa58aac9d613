/*
 * Keeps a vehicle upright according to what its body and wheels touch. Collision callbacks fill
 * m_now; FixedUpdate adds the state of the wheels, compares the whole with m_last, and on a change
 * undoes the last recovery before it picks one by which end wheels are grounded. A recovery may
 * freeze the rotation and does not lift that freeze itself, so the undoing has to come first.
 * Digging suspends all but the bookkeeping. Update separately checks from time to time whether the
 * player's vehicle is below the world.
 */
#include "worlds/dunmarrow/driving/vehicle/car_body_collision.h"

#include "engine/physics/physics.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kSettleSeconds = 0.1f;

constexpr char kRestoreGravity[] = "RestoreGravity";
constexpr float kRampGravity = 0.5f;
constexpr float kRampGravitySeconds = 2;
// Squared, so the push ends at about 22.4 units a second.
constexpr float kRampTopSqrSpeed = 500;
constexpr float kRampBodyImpulse = 200;
constexpr float kSteepestRampDegrees = 45;  // a vehicle that leans further has fallen over

/// The tilt that a vehicle in the air is eased into, and how long that takes for each degree that it is off.
struct Levelling {
    float lowest, highest;
    float secondsPerDegree;
};
// A carried vehicle at 30 degrees is 20 past the upper limit, so it eases back to 10 with a
// smoothing time of 20 * 0.005 = 0.1 seconds.
constexpr Levelling kCarried{-10, 10, 0.005f};
constexpr Levelling kFlying{-35, 0, 0.05f};
constexpr Levelling kJumpingOut{-35, 0, 0.025f};

constexpr float kRepositionSeconds = 2.456f;
constexpr float kWorldFloor = -40;
constexpr float kDropHeight = 40;
constexpr float kSunkenReach = 5;

}  // namespace

void CarBodyCollision::Describe(Type<CarBodyCollision>& type) {
    type.Field("groundedAngleRepositionSpeed", &CarBodyCollision::groundedAngleRepositionSpeed);
    type.Field("liftedAngleRepositionSpeed", &CarBodyCollision::liftedAngleRepositionSpeed);
    type.Field("rampAccelerationForce", &CarBodyCollision::rampAccelerationForce);
    type.Field("frontWheelCollisionsInfo", &CarBodyCollision::frontWheelCollisionsInfo);
    type.Field("backWheelCollisionsInfo", &CarBodyCollision::backWheelCollisionsInfo);
}
ENGINE_REGISTER(CarBodyCollision);
ENGINE_REGISTER(WheelCollision);
ENGINE_REGISTER(CarHull);

void WheelCollision::Note(const Collider& other, bool touching) {
    if (other.Layer() == Constants::Layers::Ramp) touchingRamp = touching;
}

void CarBodyCollision::NoteContact(const Collider& other, bool touching) {
    // Leaving one collider clears this even if the body still touches another; the stay call for
    // that other one sets it again.
    m_now.bodyColliding = touching;
    if (other.Layer() == Constants::Layers::Ramp) m_now.touchingRampWithBody = touching;
}

void CarBodyCollision::Start() {
    car = GetComponentInParent<WheelJointCarMovement>();
    if (!car) DestroyImmediate(this);
}

void CarBodyCollision::FixedUpdate() {
    if (car->wheelParts.size() < 2) return;
    ReadWheels();
    if (!car->isDigging) {
        if (m_now != m_last) OnContactsChanged();
        PushUpRamp();
        switch (m_now.wheelsCollisions) {
            case WheelsCollisions::NoWheels:
                RecoverWithoutWheels();
                break;
            case WheelsCollisions::BackWheel:
                RecoverOnBackWheel();
                break;
            case WheelsCollisions::FrontWheel:
                RecoverOnFrontWheel();
                break;
            case WheelsCollisions::BothWheels:
                break;
        }
    }
    // Both are kept up while digging too. lastCarIsGrounded is false then, so the first ground
    // after a dig counts as a landing.
    m_last = m_now;
    lastCarIsGrounded = car->isGrounded && !car->isDigging;
}

void CarBodyCollision::ReadWheels() {
    const std::vector<CarWheel>& wheels = car->wheelParts;
    // The first wheel in the list is the back one and gives 1, the last gives 2, to match the
    // order of WheelsCollisions: with only the last grounded the result is 2, FrontWheel. Wheels
    // between them count for ramps but not here.
    const int grounded = int{wheels.front().grounded} | int{wheels.back().grounded} << 1;
    const bool reported = frontWheelCollisionsInfo && backWheelCollisionsInfo &&
                          (frontWheelCollisionsInfo->touchingRamp || backWheelCollisionsInfo->touchingRamp);
    m_now.wheelsCollisions = car->isDigging ? WheelsCollisions::NoWheels : static_cast<WheelsCollisions>(grounded);
    m_now.touchingRampWithWheels = reported || std::ranges::any_of(wheels, &CarWheel::touchingRamp);
    m_now.lifted = car->isLifted;
}

void CarBodyCollision::OnContactsChanged() {
    if (m_last.touchingRampWithWheels && !m_now.touchingRampWithWheels) {
        if (!car->currentEvent) car->allowLifting = true;
        // After 2 seconds this only sets a flag. The gravity itself returns at the next change of
        // contacts, or at an earlier one if leftScreen is set.
        CallAfter(kRestoreGravity, kRampGravitySeconds, [this] { returnToStartingGravity = true; });
    }
    PlayLandingSound();
    if (car->leftScreen || returnToStartingGravity) {
        car->ChangeGravity(car->startingGravity);
        car->leftScreen = returnToStartingGravity = false;
    }
    // Gives back the gravity and the motors that IdleOtherWheels took. The rotation is freed as
    // well, and the recovery later in this step freezes it again if it has to.
    for (CarWheel& wheel : car->wheelParts) wheel.Restore();
    car->carRigidbody2D->SetRotationFrozen(false);
    if (!IsWashing) car->carRigidbody2D->SetFrozen(Freeze::None);

    // Cleared after the sound has been considered, so the very first change of contacts is silent.
    isFirstGrounded = false;
    waitToReposition = true;
    CallAfter(kSettleSeconds, [this] { waitToReposition = false; });
}

void CarBodyCollision::PlayLandingSound() const {
    if (!car->isPlayer || !car->isGrounded || car->isLifted || lastCarIsGrounded || isFirstGrounded) return;
    if (const auto scenes = QY::ScenesManager::Instance(); scenes && scenes->IsFading()) return;
    QY::SoundManager::PlayRandomSound(car->onGroundedSounds);
}

bool CarBodyCollision::IsOverturned() const {
    // The body's angle can go past a full turn: 350 has to be read as -10, which is not
    // overturned.
    return std::abs(DeltaAngle(0, car->carRigidbody2D->Rotation())) > kSteepestRampDegrees;
}

// Only then does a ramp fix its tilt. Otherwise it would stay on its tail or its roof there for good.
bool CarBodyCollision::IsClimbing() const { return car->moveDir != 0 && !IsOverturned(); }

void CarBodyCollision::PushUpRamp() {
    if (!m_now.touchingRampWithWheels || car->isLifted || car->velocitySqrMagnitude >= kRampTopSqrSpeed) return;
    const auto touches = Managers::TouchManagerDM::Instance();
    if (!touches || touches->NumberOfTouches() == 0 || IsOverturned()) return;
    // A restore still pending from an earlier ramp would otherwise end the low gravity in the
    // middle of this one.
    CancelCalls(kRestoreGravity);
    car->ChangeGravity(kRampGravity);
    car->carRigidbody2D->AddImpulse(GetTransform().Right() * rampAccelerationForce);
}

void CarBodyCollision::RecoverWithoutWheels() {
    RigidBody& chassis = *car->carRigidbody2D;
    if (m_now.touchingRampWithBody && IsClimbing()) {
        chassis.SetRotationFrozen(true);
        if (car->carMove && car->carMove->touchFound)
            chassis.AddImpulse(car->GetTransform().Right() * kRampBodyImpulse);
    } else if (m_now.bodyColliding) {
        // Turns until a wheel lands and another recovery takes over. At 80 degrees a second, half
        // a turn takes 2.25 seconds.
        Turn(groundedAngleRepositionSpeed);
    } else if (car->autorizeRotate) {
        LevelInAir();
    }
}

void CarBodyCollision::RecoverOnBackWheel() {
    RigidBody& chassis = *car->carRigidbody2D;
    // With the back wheel down, a positive spin would lift the front further, so only spin that
    // lowers it is kept. RecoverOnFrontWheel mirrors this.
    chassis.SetAngularVelocity(std::min(chassis.AngularVelocity(), 0.f));
    if (m_now.bodyColliding) IdleOtherWheels(0);
    if (car->isLifted && waitToReposition) return;
    // On a ramp the lean comes from the slope, so it is held instead of turned flat. When only the
    // body touches the ramp, neither branch acts.
    if (!IsClimbing() || (!m_now.touchingRampWithWheels && !m_now.touchingRampWithBody)) {
        Turn(-(car->isLifted ? liftedAngleRepositionSpeed : groundedAngleRepositionSpeed));
    } else if (m_now.touchingRampWithWheels) {
        chassis.SetRotationFrozen(true);
    }
}

void CarBodyCollision::RecoverOnFrontWheel() {
    RigidBody& chassis = *car->carRigidbody2D;
    chassis.SetAngularVelocity(std::max(chassis.AngularVelocity(), 0.f));
    if (m_now.bodyColliding) IdleOtherWheels(car->wheelParts.size() - 1);
    if (car->isLifted && (waitToReposition || m_now.touchingRampWithBody)) return;
    Turn(car->isLifted ? liftedAngleRepositionSpeed : groundedAngleRepositionSpeed);
}

void CarBodyCollision::IdleOtherWheels(size_t groundedWheel) {
    for (size_t i = 0; i < car->wheelParts.size(); ++i) {
        if (i == groundedWheel) continue;
        car->wheelParts[i].body->SetGravityScale(0);
        car->wheelParts[i].joint->useMotor = false;
    }
}

// Turns by hand, with the rotation frozen so that the physics adds no spin of its own. At 80
// degrees a second, a step of 0.02 seconds turns it by 1.6 degrees.
void CarBodyCollision::Turn(float degreesPerSecond) {
    RigidBody& chassis = *car->carRigidbody2D;
    chassis.SetRotationFrozen(true);
    chassis.SetRotation(chassis.Rotation() + degreesPerSecond * Time::Delta());
}

void CarBodyCollision::LevelInAir() {
    const Levelling& levelling = car->isLifted ? kCarried : car->groundedAfterDigging ? kFlying : kJumpingOut;
    RigidBody& chassis = *car->carRigidbody2D;
    const float tilt = DeltaAngle(0, chassis.Rotation());
    const float wanted = Clamp(tilt, levelling.lowest, levelling.highest);
    const float seconds = std::abs(wanted - tilt) * levelling.secondsPerDegree;
    // Subtracting the tilt leaves the whole turns, so the body does not unwind them. At 370 the
    // tilt is 10; with kFlying the target is 0, the smoothing time 0.5 seconds, and the body eases
    // to 360. zVelocity carries the speed from step to step.
    chassis.MoveRotation(chassis.Rotation() - tilt + SmoothDamp(tilt, wanted, zVelocity, seconds, Time::Delta()));
}

void CarBodyCollision::Update() {
    if (!car->isPlayer) return;
    outsideScopeTimer += Time::Delta();
    if (outsideScopeTimer <= kRepositionSeconds) return;
    outsideScopeTimer = 0;
    Reposition();
}

void CarBodyCollision::Reposition() {
    Transform& vehicle = car->GetTransform();
    // Ground found within 5 units above a wheel means that the wheel is beneath the surface. That
    // is normal while digging, so the check is skipped then.
    const auto isUnderGround = [this](const Ref<Transform>& wheel) {
        return static_cast<bool>(
            Physics::Raycast(wheel->Position(), {0, 1}, kSunkenReach, car->wheelRaycastGroundLayer));
    };
    if (vehicle.Position().y < kWorldFloor) {
        vehicle.SetPositionY(kDropHeight);
        QY::Trace("Player", "car is down the screen");
    } else if (!car->isDigging && std::ranges::any_of(car->wheels, isUnderGround)) {
        vehicle.Move({0, kSunkenReach, 0});
        car->carRigidbody2D->SetRotation(0);
        QY::Trace("Player", "wheels are down the ground");
    }
}

}  // namespace DM
