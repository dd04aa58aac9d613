// The finger that works the vehicle's tool at a work site.
#include "engine/physics/distance_joint.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"
#include "worlds/dunmarrow/driving/events/multistate_object.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"

using namespace Engine;

namespace DM {
namespace {

// How much rope the crane pays out for each task.
constexpr float kPlacingRope = 15;
constexpr float kWallRope = 18;
constexpr float kDiggingRope = 45;

constexpr float kPullBackSeconds = 0.3f;
constexpr float kRockClearance = 2;  // units beside the rock from where the finger may strike again
constexpr float kShakeOnSeconds = 0.5f;

bool IsAlive(const TouchRecord& touch) { return touch && touch->HasPosition(); }

}  // namespace

// A new finger is looked for only while there is a site; without one, just a finger that the
// vehicle already holds is taken.
void WheelJointCarMovement::AcquireToolTouch(TouchRecord touch) {
    // A rock site hands its finger over itself, once the bucket is raised.
    if (IsAlive(toolInfo) || isDigging || (currentEvent && currentEvent->isPelleteuseCasserRocher)) return;
    if (!touch && !currentEvent) return;
    toolInfo =
        touch ? touch : Interfaces::VBTouchInfo::AssignTouchAccordingToDistance(*this, kWholeScreen, false, true);
    if (!toolInfo) return;
    // Needed here as well, because without currentEvent OnTouchBegan does not reach
    // BeginToolTouch, which also sets it.
    isTouchingTool = true;
    OnTouchBegan();
}

// OnTouchBegan checks currentEvent before calling this, so it can be dereferenced directly. The
// rope length is set when a finger arrives, and a finished site keeps the length it has.
void WheelJointCarMovement::BeginToolTouch() {
    isTouchingTool = true;
    const CarEventTrigger& site = *currentEvent;
    if (site.isFinished || !site.toolDistanceTargetJoint) return;
    if (site.isGruePlacerMeuble) {
        site.toolDistanceTargetJoint->distance = kPlacingRope;
    } else if (site.isGrueCasserMur) {
        site.toolDistanceTargetJoint->distance = kWallRope;
    } else if (site.isGrueCreuse) {
        site.toolDistanceTargetJoint->distance = kDiggingRope;
    }
}

void WheelJointCarMovement::MoveTool() {
    if (!currentEvent || currentEvent->isFinished || !currentEvent->eventEnabled) return;
    if (IsAlive(toolInfo) && toolInfo->isUsingTouch) currentEvent->ToolTouch(toolInfo->touchPos);
}

// OnTouchEnded comes here after lifts and digs too, so the absence of a site is an ordinary case
// and not an error.
void WheelJointCarMovement::EndToolTouch() {
    if (isTouchingTool || isUsingTool) {
        isTouchingTool = false;
        if (toolInfo) toolInfo->touchPos = Vec3(0);
    }
    if (!currentEvent) return;
    if (currentEvent->isForreuseCasserRocher) {
        const auto rock = currentEvent->GetComponentInChildren<MultistateObject>();
        if (rock && rock->shakeHexleyWhileTouchingRocks)
            rock->CallAfter(kShakeOnSeconds, [rock] { rock->StopShaking(); });
    } else if (currentEvent->isPelleteuseCasserRocher) {
        currentEvent->toolStartFinished = false;
        PelleCasserRocheTouchReleased();
    } else {
        currentEvent->ToolRelease();
    }
}

// Runs a cycle for each blow: a touched rock sends the bucket back and clears toolStartFinished,
// which is set again once the finger has moved clear of the rock. A finger held still on the rock
// therefore does not complete the cycle.
void WheelJointCarMovement::WatchRockBlows() {
    if (!currentEvent || !currentEvent->isPlaced || !currentEvent->isPelleteuseCasserRocher) return;
    CarEventTrigger& site = *currentEvent;
    if (!site.rock) return;
    if (site.rock->hasBeenTouched) {
        site.toolStartFinished = false;
        site.pellePos = site.pelleRockBreaker->Position();
        // The mark stays while an earlier move is still running, so the next call tries the pull
        // again.
        if (PullBucketBack()) site.rock->hasBeenTouched = false;
        return;
    }
    const Ref<Collider> rock = site.rock->GetComponent<Collider>();
    if (site.toolStartFinished || !toolInfo || !rock) return;
    const float gap = std::abs(toolInfo->touchPos.x - rock->GetTransform().Position().x);
    // For a rock at x 10 with a half-width of 3, the gap must exceed 5: a finger at 15.5 is clear,
    // one at 14 is not.
    if (gap > rock->WorldBounds().extents.x + kRockClearance) site.toolStartFinished = true;
}

void WheelJointCarMovement::PelleCasserRocheTouchReleased() {
    // The local reference ties the delayed callback to the site where the finger was released,
    // even if currentEvent has changed by the time the bucket arrives.
    if (const Ref<CarEventTrigger> site = currentEvent) {
        site->pelleAssigned = false;
        site->pellePos = site->pelleRockBreaker->Position();
        // After a blow the tool is ready again only when the bucket is back; with no blow there is
        // nothing to wait for.
        if (site->rockTouched && site->rock) {
            site->rock->hasBeenTouched = false;
            PullBucketBack({site, [site] { site->SetToolStartTrue(); }});
        } else {
            site->SetToolStartTrue();
        }
    }
    if (!toolInfo) return;
    toolInfo->ForceTouchEnd(false);
    toolInfo->touchPos = Vec3(0);
}

// Allows one local move of the tool at a time and returns false if one is running. The destination
// is read once at launch, so later movement of pelleRockBreaker does not bend the path.
bool WheelJointCarMovement::PullBucketBack(Callback<> onArrived) {
    if (QY::Tween::HasTweenOfType(toolTransform, TweenKind::MoveLocal)) return false;
    const Vec3 raised = currentEvent->pelleRockBreaker->LocalPosition();
    QY::Tween::Launch(Tweens::MoveLocal(toolTransform, raised, kPullBackSeconds).Easing(Ease::InOutQuad), onArrived);
    return true;
}

}  // namespace DM
