// The excavator's work: the gutter, the rock and the digging.
#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/target_joint.h"
#include "framework/input/screen_info.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/driving/road/dynamic_ground_mesh.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kEmptyTilt = -29;  // degrees
constexpr float kTippingSeconds = 0.3f;
constexpr float kWindUpSeconds = 1;

// Measured from the shoulder, unlike the other limits, which are measured from the vehicle.
constexpr float kArmReach = 17.29f;
constexpr Vec2 kTruckCorner{12.5f, 4};  // from the vehicle: a digging shovel has to go over it
constexpr float kLeftmostFingerPercent = 30;
constexpr Vec2 kTippingPoint{1, 2};  // from the truck's bed

// Degrees within which the gutter counts as straight.
constexpr float kGutterLeftLean = 20;
// Angles run from 0 to 360, so straight means below 20 or above 320: 350 counts, 300 does not.
constexpr float kGutterRightLean = 320;

bool IsInMovablePosition(Vec2 onScreen, float minX, float maxY) { return onScreen.x > minX && onScreen.y < maxY; }

}  // namespace

// Digging starts tilted with the box collider, the other jobs level with the polygon one. Only the
// rock job has to wait: its blow is wound up for a second, and ToolTouch() ignores fingers until
// SetToolStartTrue() has run.
void CarEventTrigger::StartShovel() {
    TurnTool(isPelleteuseCreuse ? kEmptyTilt : 0, kToolSeconds);
    if (isPelleteuseCreuse) {
        SetToolCollider<BoxCollider>(true);
    } else {
        SetToolCollider<PolygonCollider>(true);
    }
    if (isPelleteuseCasserRocher) {
        MoveTool(pelleRockBreaker->LocalPosition(), kWindUpSeconds, Ease::InOutQuad);
        // Remembered in world space, as HoldShovelBack() hands it to the joint as a target.
        pellePos = pelleRockBreaker->Position();
        CallAfter(kWindUpSeconds, [this] { SetToolStartTrue(); });
    } else {
        MoveTool(restToolPosTransform->LocalPosition());
        // Comes after MoveTool() has set the joint's target, or the joint could pull towards an
        // old one.
        toolTargetJoint->SetEnabled(true);
    }
}

// Takes and returns an offset from the vehicle. The height is settled first, because the left
// limit depends on it: below carYPosFromPel it is xMiddlePelPos instead of xMinPelPos.
Vec2 CarEventTrigger::LimitShovel(Vec2 wish) const {
    if (!isPelleteuseCreuse) wish.y = std::max(wish.y, minClampYPelPos);
    wish.x = std::clamp(wish.x, wish.y < carYPosFromPel ? xMiddlePelPos : xMinPelPos, xMaxPelPos);
    // A digging shovel at (14, 3) is held at x 12.5, while at (14, 5) it is above the corner and
    // may go on.
    if (isPelleteuseCreuse && wish.y < kTruckCorner.y) wish.x = std::min(wish.x, kTruckCorner.x);
    return wish;
}

void CarEventTrigger::MoveShovel(Vec2 finger) {
    const Vec3 onScreen = QY::Functions::ScreenInfo::GetScreenPositionInPorcentage(Vec3(finger, 0), true, false);
    // Except at the rock, a finger in the left 30 percent of the screen is ignored and the shovel
    // keeps its last target.
    if (!isPelleteuseCasserRocher && !IsInMovablePosition(onScreen, kLeftmostFingerPercent, 100)) return;

    const Vec2 car = carScript->GetTransform().Position();
    const Vec2 shoulder = pelle->Position();
    // The arm's reach is applied last and so has the final word: an offset of 20 from the shoulder
    // is shortened to 17.29 in the same direction.
    const Vec2 offset = ClampLength(car + LimitShovel(finger - car) - shoulder, kArmReach);
    pellePos = Vec3(shoulder + offset, toolTransform->Position().z);
    toolTargetJoint->SetTarget(pellePos);
}

/// After a blow, or it would go on hitting the spot that was last touched.
void CarEventTrigger::HoldShovelBack() {
    toolTargetJoint->SetTarget(pellePos);
    // Among several fingers, the one that struck can vanish without a word, and nothing else would free the shovel.
    const bool isBack = !QY::Tween::HasTweenOfType(toolTransform, TweenKind::MoveLocal);
    if (isBack && !Interfaces::VBTouchInfo::GetCurrentTouchInfo(*carScript)) SetToolStartTrue();
}

// Lets physics push the gutter until it is nearly straight, then takes it out of physics and
// finishes the turn with a tween.
void CarEventTrigger::WatchGutter() {
    if (!goutiere2) return;
    const float angle = goutiere2->LocalEulerAngles().z;
    if (angle >= kGutterLeftLean && angle <= kGutterRightLean) {
        // A shovel that has gone over the top could only push it further down, and would be trapped behind it.
        const bool shovelIsBelow = goutiere2->InverseTransformPoint(toolTransform->Position()).x < 0;
        // Lets the shovel pass through the gutter from above, and makes the gutter solid again
        // once the shovel is on its lower side.
        return goutiere2->GetComponent<Collider>()->SetEnabled(shovelIsBelow);
    }

    // Body, collider and hinge go off before the tween starts, or they would work against the turn
    // to 0.
    goutiere2->GetComponent<RigidBody>()->SetSimulated(false);
    goutiere2->GetComponent<Collider>()->SetEnabled(false);
    goutiere2->GetComponent<HingeJoint>()->SetEnabled(false);
    QY::Tween::Launch(Tweens::RotateLocal(goutiere2, Vec3(0), kToolSeconds).Easing(Ease::OutBounce));
    PlayMainActionSound();
    Finish();
}

// Returns null without a heap or while the shovel is not full, so callers need only one check.
Ref<SceneObject> CarEventTrigger::ShovelLoad() const {
    const Ref<DynamicGroundMesh> heap = GetComponentInChildren<DynamicGroundMesh>();
    return heap && IsToolFull() ? heap->currentMudTemplate : nullptr;
}

void CarEventTrigger::WatchShovelLoad() {
    const Ref<SceneObject> load = ShovelLoad();
    const Ref<DynamicGroundMesh> bed = load ? TruckBed() : nullptr;
    if (!bed) return;
    const Vec2 tipping = Vec2(bed->GetTransform().Position()) + kTippingPoint;
    // Sideways the load counts, upwards the shovel. With the bed at (20, 0), the load must be past
    // 21 and the shovel above 2.
    if (load->GetTransform().Position().x <= tipping.x || toolTransform->Position().y <= tipping.y) return;

    TurnTool(kEmptyTilt, kTippingSeconds);
    ReleaseShovelLoad();
    TipIntoTruck(load);
}

// Looks the load up again through ShovelLoad(), so it does nothing unless the shovel still counts
// as full.
void CarEventTrigger::ReleaseShovelLoad() {
    const Ref<SceneObject> load = ShovelLoad();
    if (!load) return;
    // Without this the load would go on moving with the shovel. Its lumps are handed to physics
    // next.
    load->GetTransform().SetParent(nullptr);
    for (const Ref<RigidBody>& lump : load->GetComponentsInChildren<RigidBody>()) lump->SetSimulated(true);
}

void CarEventTrigger::StopShovel() {
    // ToolTouch() switches the body and its joint on again at the next accepted touch.
    toolRB->SetSimulated(false);
    toolTargetJoint->SetEnabled(false);
    SetToolCollider<PolygonCollider>(false);
    SetToolCollider<BoxCollider>(false);
    TurnTool(0, kToolSeconds);
    if (!isPelleteuseCreuse || !IsToolFull()) return;
    ReleaseShovelLoad();
    // The spilled load did not reach the truck, so it leaves the count.
    --eventState;
}

}  // namespace DM
