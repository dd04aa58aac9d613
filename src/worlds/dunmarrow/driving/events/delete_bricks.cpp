/*
 * Takes a brick from resting in the wall to falling out of it. Start() switches its body off, and
 * Update() waits until WaitForCar() has found the vehicle. At a work site physics then moves the
 * brick, until a large shift or KillWithJump() makes it loose. A loose brick no longer collides
 * and is destroyed once it is off screen and far from where it began.
 */
#include "worlds/dunmarrow/driving/events/delete_bricks.h"

#include "engine/math/random.h"
#include "framework/input/screen_info.h"
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kWatchDistance = 100;  // from the vehicle
constexpr Vec2 kLooseningShift{4, 1.8f};
constexpr float kLostDistance = 45;
constexpr float kLooseGravity = 2;
constexpr Vec2 kLeapForce{0.07f, 0.1f};  // from, to
constexpr float kLeapSpin = 300;         // degrees a second. A torque would spin so light a body into a blur.
constexpr float kCheerDelay = 1;

}  // namespace

void DeleteBricks::Describe(Type<DeleteBricks>& type) {
    type.Field("activatedB", &DeleteBricks::activatedB);
    type.Field("useMaxVelocity", &DeleteBricks::useMaxVelocity);
    type.Field("xMaxVel", &DeleteBricks::xMaxVel);
    type.Field("isSensiblebrick", &DeleteBricks::isSensiblebrick);
}
ENGINE_REGISTER(DeleteBricks);

void DeleteBricks::Start() {
    eventTrigger = GetComponentInParent<CarEventTrigger>();
    col = GetComponent<Collider>();
    rb = GetComponent<RigidBody>();
    rb->SetSimulated(false);
    StartRoutine(WaitForCar());
}

Routine DeleteBricks::WaitForCar() {
    // The camera or its target may not exist yet when the brick starts.
    co_await Until([] { return FollowCameraDM::Main() && FollowCameraDM::Main()->target; });
    carScript = FollowCameraDM::Main()->target->GetComponent<WheelJointCarMovement>();
    startPos = GetTransform().Position();
}

void DeleteBricks::Update() {
    if (!carScript) return;
    const Vec2 position = GetTransform().Position();
    if (Distance(position, Vec2(carScript->GetTransform().Position())) >= kWatchDistance) return;
    if (const Vec2 velocity = rb->Velocity(); useMaxVelocity && (velocity.x < 0 || velocity.x > xMaxVel)) {
        // Only x is limited: with xMaxVel 3, a speed of -1 becomes 0 and 5 becomes 3, while
        // falling is untouched.
        rb->SetVelocity({std::clamp(velocity.x, 0.f, xMaxVel), velocity.y});
    }

    const bool onScreen = QY::Functions::ScreenInfo::IsInsideScreen(*col);
    const Ref<CarEventTrigger> work = carScript->currentEvent;
    if (activatedB) {
        if (!onScreen && Distance(position, startPos) > kLostDistance) Destroy(Owner());
    } else if (!work) {
        // Away from a work site the brick is frozen, so the wall cannot collapse by itself.
        rb->SetSimulated(false);
    } else if (onScreen && work->isPlaced && !work->bumpFeedbackTween) {
        rb->SetSimulated(true);
        // Either axis is enough: 4.5 sideways or 2 up or down looses the brick, (3.9, 1.7) does
        // not.
        if (glm::any(glm::greaterThan(glm::abs(position - startPos), kLooseningShift))) ComeLoose();
    }
}

void DeleteBricks::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Layer() != Constants::Layers::NoCarCol) return;
    // The clock belongs to the trigger, so all bricks of a wall share it.
    if (eventTrigger->AllowCollisionSound()) eventTrigger->PlayWallHitSound(kCheerDelay);
    if (isSensiblebrick) KillWithJump();
}

void DeleteBricks::ComeLoose() {
    activatedB = true;
    col->SetEnabled(false);
    // Needed for KillWithJump(), which can reach a brick that is still frozen.
    rb->SetSimulated(true);
    rb->SetGravityScale(kLooseGravity);
}

void DeleteBricks::KillWithJump() {
    // Has to come first, so that the body is simulated when it gets its push and spin.
    ComeLoose();
    rb->AddForce({0, Random::Range(kLeapForce.x, kLeapForce.y)});
    rb->SetAngularVelocity(Random::Range(-kLeapSpin, kLeapSpin));
}

}  // namespace DM
