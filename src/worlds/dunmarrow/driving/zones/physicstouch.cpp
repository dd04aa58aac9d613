/*
 * Runs a loose prop that can be picked up, thrown and driven into. `OnEnable` turns its physics
 * off, and `FixedUpdate` does nothing but call `WakeIfOnScreen` until the prop is near the screen;
 * from then on it advances the sound timers, offers the prop to fingers and destroys it when the
 * car is far off. A touch runs from `OnTouchBegan` through `OnTouchFixedUpdate` to `OnTouchEnded`,
 * which keep `isLifted` and the touch manager's `objectsTaken` in step. Collisions play sounds,
 * push the prop or move it to a layer that ignores vehicles.
 */
#include "worlds/dunmarrow/driving/zones/physicstouch.h"

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/target_joint.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/input/screen_info.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/component_utility.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"
#include "worlds/dunmarrow/driving/input/desactivate_interactable_on_screen_limits.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;
using Managers::TouchManagerDM;
using QY::Functions::ComponentUtility::GetComponentInAll;
namespace VBTouchInfo = Interfaces::VBTouchInfo;

constexpr float kWakeMargin = 0.1f;  // of the screen
constexpr float kDespawnDistance = 80;
constexpr float kAdoptionDelaySeconds = 0.5f;
constexpr float kMaxThrowSpeed = 40;
constexpr Vec2 kSquashRange{0.2f, 0.3f};
constexpr float kSquashSeconds = 0.1f;
constexpr float kCarSoundGapSeconds = 0.5f;
constexpr float kGroundSoundGapSeconds = 0.8f;
constexpr Vec2 kRepulseImpulse{20, 15};
constexpr float kRepulseSpin = 30;
constexpr float kFallingGravity = 2;

/// The body counts as well as the blade and the drill: not every vehicle has a tool in front.
constexpr LayerMask kCarLayers = Constants::Layers::MainCarMask | Constants::Layers::CarBodyMask;

}  // namespace

void Physicstouch::Describe(Type<Physicstouch>& type) {
    type.Field("touchObjectDist", &Physicstouch::touchObjectDist);
    type.Field("throughCarAfterCol", &Physicstouch::throughCarAfterCol);
    type.Field("throughCarAfterColTimer", &Physicstouch::throughCarAfterColTimer);
    type.Field("repulseOnCol", &Physicstouch::repulseOnCol);
    type.Field("onGroundTouchSound", &Physicstouch::onGroundTouchSound);
    type.Field("onCarTouchSound", &Physicstouch::onCarTouchSound);
    type.Field("isLifted", &Physicstouch::isLifted);
    type.Operation("MakeDisappearFromScreen", &Physicstouch::MakeDisappearFromScreen);
    // Only the body is demanded, because it is used without a null test; the joint, the renderer
    // and the screen limits are optional and tested at each use.
    type.Check([](const Physicstouch& self, Checker& checker) {
        if (!self.GetComponent<RigidBody>()) checker.Fail("a prop needs a RigidBody");
    });
}
ENGINE_REGISTER(Physicstouch);

void Physicstouch::Wake() {
    spring = GetComponent<TargetJoint>();
    rigidbodyComp = GetComponent<RigidBody>();
    des = GetComponentInAll<DesactivateInteractableOnScreenLimits>(*this);
    rend = GetComponentInAll<Renderer>(*this);
}

void Physicstouch::OnEnable() {
    startScale = GetTransform().LocalScale();
    groundSoundTimer = carSoundTimer = 0;
    rigidbodyComp->SetSimulated(false);
}

void Physicstouch::Start() {
    CallAfter(kAdoptionDelaySeconds, [this] { SetParent(); });
}

/// Out of its block, which may be moved or destroyed while the prop is still in play.
void Physicstouch::SetParent() {
    // Without such a holder in the scene the prop stays under its present parent.
    if (const Ref<SceneObject> holder = SceneObject::Find("PhysicTouches"))
        GetTransform().SetParent(holder->GetTransform());
}

void Physicstouch::FixedUpdate() {
    const Ref<TouchManagerDM> touches = TouchManagerDM::Instance();
    const Ref<WheelJointCarMovement> car = DataDunmarrow::GetCar();
    if (!touches || !car) return;
    // A sleeping prop stops here, so its sound timers stand still and the distance test below
    // cannot destroy it before it has woken.
    if (!rigidbodyComp->Simulated()) return WakeIfOnScreen();

    // Both timers start from 0 on waking, so a ground sound is also held back for the first 0.8
    // seconds and a car sound for the first 0.5.
    groundSoundTimer += Time::Delta();
    carSoundTimer += Time::Delta();
    // Once taking is forbidden, a held prop gives its finger to the car, and a free one no longer
    // asks for a finger.
    if (!touches->allowToTakeObjects) {
        if (isLifted) HandFingerToCar();
    } else if (!isLifted && isInteractable) {
        VBTouchInfo::AssignTouchAccordingToDistance(*this, touchObjectDist);
    }
    // Only the horizontal distance counts, to either side. The touch is ended and the entry in
    // `objectsTaken` removed before the object goes, so that neither is left pointing at a
    // destroyed prop.
    if (std::abs(GetTransform().Position().x - car->GetTransform().Position().x) > kDespawnDistance) {
        VBTouchInfo::ForceTouchEnd(*this, false);
        std::erase(touches->objectsTaken, this);
        Destroy(Owner());
    }
}

void Physicstouch::WakeIfOnScreen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The viewport runs from 0 to 1, so this is the distance from its centre on each axis. At x =
    // 1.05 it is 0.55, under 0.6, and the prop wakes just outside the edge; at x = 1.2 it is 0.7
    // and the prop sleeps on.
    const Vec2 fromCenter = glm::abs(Vec2(camera->WorldToViewport(GetTransform().Position())) - 0.5f);
    if (std::max(fromCenter.x, fromCenter.y) >= 0.5f + kWakeMargin) return;
    hasBeenActivated = true;
    rigidbodyComp->SetSimulated(true);
}

// A prop without a renderer counts as out of view, and so makes no ground sound.
bool Physicstouch::IsInView() const { return rend && QY::Functions::ScreenInfo::IsInsideScreen(*rend); }

void Physicstouch::OnTouchBegan() {
    if (isLifted || !isInteractable) return;
    if (des && des->IsOutsideScope(VBTouchInfo::GetCurrentTouchPosition(*this))) return;

    TouchManagerDM::Instance()->objectsTaken.emplace_back(this);
    isLifted = true;
    // Nothing in this class sets the old layer back, so a prop that has been picked up once goes
    // on passing through vehicles after it is dropped.
    DisableCollisions();
    if (spring) {
        spring->SetEnabled(true);
        // The joint starts out aimed at the prop's own position, so switching it on does not jerk
        // the prop; `OnTouchFixedUpdate` then moves the target to the finger.
        spring->SetTarget(GetTransform().Position());
    }
    if (!QY::Tween::HasTweenOfType(this, TweenKind::Scale)) Squash();
}

void Physicstouch::Squash() {
    const float amount = Random::Range(kSquashRange);
    // Measured from `startScale` and not from the current scale, so repeated squashes do not add
    // up. With a scale of 1 and an amount of 0.25, x and y head for 0.75.
    QY::Tween::LaunchScale(this, startScale - Vec3(amount, amount, 0), kSquashSeconds)
        .Easing(Ease::InOutCubic)
        .PingPong(1);
}

void Physicstouch::OnTouchFixedUpdate() {
    if (!spring) return;
    if (!TouchManagerDM::Instance()->allowToTakeObjects) return HandFingerToCar();
    if (isLifted) spring->SetTarget(VBTouchInfo::GetCurrentTouchPosition(*this));
}

void Physicstouch::OnTouchEnded() {
    // Clearing the flag in the same step as testing it makes a second call for the same lift do
    // nothing, which matters because `HandFingerToCar` also calls this directly.
    if (!std::exchange(isLifted, false)) return;
    if (spring) spring->SetEnabled(false);
    // Limits the speed but keeps the direction: (30, 40) has length 50 and becomes (24, 32), of
    // length 40.
    rigidbodyComp->SetVelocity(ClampLength(rigidbodyComp->Velocity(), kMaxThrowSpeed));
    std::erase(TouchManagerDM::Instance()->objectsTaken, this);
}

// Lets go of the prop without the player lifting the finger, which goes on to steer the car's
// interactable. If there is no car, the prop is simply released.
void Physicstouch::HandFingerToCar() {
    if (const Ref<WheelJointCarMovement> car = DataDunmarrow::GetCar()) {
        VBTouchInfo::AssignTouchToNewInteractable(*this, VBTouchInfo::GetInteractable(*car), true);
    }
    OnTouchEnded();
}

void Physicstouch::OnCollisionEnter(const Collision& collision) {
    const int layer = collision.other.Layer();
    if (kCarLayers.Contains(layer)) {
        OnHitByCar(collision.other);
    } else if (layer == Constants::Layers::GroundForWheels && !isLifted && !firstSecondsAfterEnteringScreen &&
               groundSoundTimer > kGroundSoundGapSeconds && IsInView()) {
        QY::SoundManager::PlayRandomSound(onGroundTouchSound);
        groundSoundTimer = 0;
    }
    // Cleared after the test above, so the first contact of all, whatever it is with, passes
    // without a ground sound.
    firstSecondsAfterEnteringScreen = false;
}

void Physicstouch::OnHitByCar(const Collider& part) {
    const Ref<WheelJointCarMovement> vehicle = part.GetComponentInParent<WheelJointCarMovement>();
    if (throughCarAfterCol) {
        if (carSoundTimer > kCarSoundGapSeconds) {
            QY::SoundManager::PlayRandomSound(onCarTouchSound);
            carSoundTimer = 0;
        }
        // With the vehicle in the air the prop gives way at once; on the ground, or when no
        // vehicle is found, it stays solid for `throughCarAfterColTimer` seconds more. Further
        // hits during that wait only set the same layer again.
        if (vehicle && !vehicle->isGrounded) {
            DisableCollisions();
        } else {
            CallAfter(throughCarAfterColTimer, [this] { DisableCollisions(); });
        }
    }
    if (!std::exchange(repulseOnCol, false)) return;
    rigidbodyComp->AddAngularImpulse(kRepulseSpin);
    // The vehicle's direction decides the side: a `moveDir` of 1 gives (20, 15), -1 gives (-20,
    // 15), and no vehicle gives (0, 15), straight up.
    rigidbodyComp->AddImpulse(kRepulseImpulse * Vec2(vehicle ? vehicle->moveDir : 0, 1));
}

void Physicstouch::OnTriggerEnter(Collider& other) {
    if (!GetComponentInAll<CarEventTrigger>(other)) return;
    // The finger is taken off first, so that it does not go on holding a prop that is falling
    // away.
    VBTouchInfo::ForceTouchEnd(*this);
    MakeDisappearFromScreen();
}

void Physicstouch::DisableCollisions() { Owner().SetLayer(Constants::Layers::InteractableObjectGroundOnly); }

// The prop is not destroyed here: it falls with its collider off until `FixedUpdate` finds the car
// more than `kDespawnDistance` away. Clearing `isInteractable` keeps fingers from catching it
// meanwhile.
void Physicstouch::MakeDisappearFromScreen() {
    DisableCollisions();
    isInteractable = false;
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
    rigidbodyComp->SetGravityScale(kFallingGravity);
}

}  // namespace DM
