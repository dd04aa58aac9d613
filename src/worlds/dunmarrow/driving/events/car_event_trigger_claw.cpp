// The crane's work: the wall, the placing and the digging.
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/target_joint.h"
#include "engine/render/renderer.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"
#include "worlds/dunmarrow/driving/events/delete_bricks.h"
#include "worlds/dunmarrow/driving/events/svg_swap_color.h"
#include "worlds/dunmarrow/driving/events/swap_colour.h"
#include "worlds/dunmarrow/driving/road/dynamic_ground_mesh.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"

using namespace Engine;

namespace DM {
namespace {

// The jaws, in degrees.
constexpr float kJawsFist = -42;
constexpr float kJawsStowed = -25;
constexpr float kJawsHolding = -5;
constexpr float kJawsOpen = 20;
constexpr float kJawsLettingGo = 25;
constexpr float kJawSeconds = 0.3f;
constexpr float kStowSeconds = 0.4f;

// From the vehicle.
constexpr Vec2 kReachMin{-5, -15};
constexpr Vec2 kReachMax{32, 15};
constexpr float kLowestAboveGround = -1.7f;
constexpr float kReadyX = 2;
constexpr float kReadyToDigX = 6;
constexpr float kReadyRope = 3;
constexpr float kStowedRope = 5.5f;
constexpr Vec2 kJibEnd{11.95f, 9.47f};
constexpr float kStowedTrolleyX = 10.98f;
constexpr float kTrolleyEasing = 5;  // a second

// From the truck's bed.
constexpr Vec2 kTruckCorner{-2, 2.5f};  // a digging claw has to go over it
constexpr float kDroppingHeight = 4;

// The count is of the wall's direct children. With eight left the crane must go on; at seven
// WatchWall() makes the rest leap off and ends the job.
constexpr int kBricksThatFallAlone = 7;

// Kept in eventState, which the wall job uses as a 0 or 1 flag and digging as a count of loads, so
// these names hold for placing only.
enum PlacingState { kWaiting, kCarrying, kPlaced };
constexpr float kGrabDistance = 5;
constexpr float kPlaceDistance = 4.5f;
// The object hangs 5 below the claw, so while it is carried the distance between the two settles
// near 5, not near 0.
constexpr Vec3 kCarryOffset{0, -5, 0.01f};
constexpr float kLiftEasing = 5;  // a second
constexpr float kCarryEasing = 30;
constexpr int kCarriedOrder = 0;
constexpr int kPlacedOrder = -9;
constexpr int kPutBackOrder = -2;
constexpr float kPutBackDistance = 8;
constexpr float kWorkPointAdvance = 10;
constexpr float kWorkPointDelay = 1;

// Leaves z out, since objects differ in depth and that must not count towards grabbing or placing.
float PlaneDistance(const Transform& a, const Transform& b) { return Distance(Vec2(a.Position()), Vec2(b.Position())); }

// Leaves the launch to the caller, so that Place() can add a delay first.
Tween Glide(Ref<Transform> what, Vec3 to, float seconds) {
    return Tweens::Move(what, to, seconds).Easing(Ease::InOutCirc);
}

void SetOrder(const Transform& object, int order) {
    if (const auto renderer = object.GetComponent<Renderer>()) renderer->order = order;
}

}  // namespace

// The jaws mirror each other: 20 degrees turns the right one to 20 and the left one to -20, which
// opens them, and negative values close them past the middle. A jaw that is not found is skipped.
void CarEventTrigger::TurnJaws(float degrees, float seconds, Ease ease) {
    for (const auto& [name, side] : {std::pair{"Pince_right", 1.f}, std::pair{"Pince_left", -1.f}}) {
        if (const Ref<Transform> jaw = toolTransform->FindChild(name)) {
            QY::Tween::Launch(Tweens::Rotate(jaw, degrees * side, seconds).Easing(ease));
        }
    }
}

// Gets the claw ready for its job: a closed fist with the round collider for the wall, otherwise
// the box collider, with the jaws open for placing and at 0 for digging.
void CarEventTrigger::StartClaw() {
    toolTargetJoint->SetEnabled(true);
    TurnTool(0, kToolSeconds);
    // The height is taken from the trolley: with the trolley at local y 9.47, the claw goes to
    // 6.47. MoveTool() also moves the joint's target there, so the joint enabled above does not
    // pull towards an old one.
    MoveTool({isGrueCreuse ? kReadyToDigX : kReadyX, additionalToolTransform->LocalPosition().y - kReadyRope});
    if (isGrueCasserMur) {
        SetToolCollider<CircleCollider>(true);
        TurnJaws(kJawsFist, kToolSeconds);
    } else {
        SetToolCollider<BoxCollider>(true);
        TurnJaws(isGruePlacerMeuble ? kJawsOpen : 0, kJawSeconds);
    }
}

// Turns the finger's world position into a target within the crane's reach. With the vehicle at
// (100, 0), a finger at (150, -20) gives (132, -15), and except when digging the height is then
// raised to -1.7.
void CarEventTrigger::MoveClaw(Vec2 finger) {
    const Vec2 car = carScript->GetTransform().Position();
    Vec2 target = glm::clamp(finger, car + kReachMin, car + kReachMax);
    if (!isGrueCreuse) {
        target.y = std::max(target.y, car.y + kLowestAboveGround);
    } else if (const Ref<DynamicGroundMesh> bed = TruckBed()) {
        const Vec2 corner = Vec2(bed->GetTransform().Position()) + kTruckCorner;
        // Below the corner of the truck the claw may not pass it sideways. With the bed at (20, 0)
        // the corner is (18, 2.5), so a target at (22, 1) becomes (18, 1) and the claw has to rise
        // before it can cross.
        if (target.y < corner.y) target.x = std::min(target.x, corner.x);
    }
    toolTargetJoint->SetTarget(target);
}

// When the finger lifts, the wall, placing and digging jobs leave an enabled target joint as it
// is, so the claw stays at its last target instead of dropping onto its rope.
void CarEventTrigger::ReleaseClaw() {
    const bool holdsItsPlace = (isGruePlacerMeuble || isGrueCreuse) && toolTargetJoint->Enabled();
    if (!isFinished && !isGrueCasserMur && !holdsItsPlace) HangClaw();
}

// Swaps the joint that pulls the claw to a point for the one that lets it hang.
// FollowClawWithArm() stops moving the trolley from then on.
void CarEventTrigger::HangClaw() {
    toolTargetJoint->SetEnabled(false);
    toolDistanceTargetJoint->SetEnabled(true);
}

void CarEventTrigger::FollowClawWithArm() {
    if (!toolTargetJoint->Enabled()) return;
    const Vec2 trolley = additionalToolTransform->LocalPosition();
    // The trolley aims to be straight above the claw but stays on the jib, between 0 and 11.95.
    // For the wall it also climbs to the jib's full height; otherwise it keeps its own.
    const Vec2 above{std::clamp(toolTransform->LocalPosition().x, 0.f, kJibEnd.x),
                     isGrueCasserMur ? kJibEnd.y : trolley.y};
    // Covers a share of the remaining gap each frame: at 0.02 seconds a frame that is 5 * 0.02, or
    // a tenth.
    additionalToolTransform->SetLocalPositionXY(Lerp(trolley, above, kTrolleyEasing * Time::Delta()));
}

void CarEventTrigger::WatchWall() {
    // The clock that AllowCollisionSound() reads and resets.
    colTimer += Time::Delta();
    FollowClawWithArm();
    const Ref<Transform> wall = bumpTransform->FindChild("Briques");
    if (eventState != 0 || !wall || wall->ChildCount() > kBricksThatFallAlone) return;
    for (const Ref<DeleteBricks>& brick : wall->GetComponentsInChildren<DeleteBricks>()) brick->KillWithJump();
    eventState = 1;
    Finish();
}

void CarEventTrigger::WatchPlacing() {
    FollowClawWithArm();
    if (!objectToPlace) return;
    // One step a frame: the object is grabbed in one frame and first carried in the next. It can
    // be grabbed only once the vehicle is parked.
    if (eventState == kCarrying) {
        Carry();
    } else if (eventState == kWaiting && isPlaced && PlaneDistance(*toolTransform, *objectToPlace) < kGrabDistance) {
        Grab();
    }
}

// Moves the player's hint along with the work: the destination starts to pulse and the source
// stops. The new order lasts until Place() or PutObjectBack() sets another.
void CarEventTrigger::Grab() {
    eventState = kCarrying;
    TurnJaws(kJawsHolding, kJawSeconds);
    PlayMainActionSound();
    PulseDestination();
    EndSourcePulse();
    SetOrder(*objectToPlace, kCarriedOrder);
}

void CarEventTrigger::Carry() {
    const float easing = objectToPlaceGrabbed ? kCarryEasing : kLiftEasing;
    if (PlaneDistance(*objectToPlace, *toolTransform) > 1) objectToPlaceGrabbed = true;
    // Easing instead of a parent keeps the object trailing the claw. At 0.02 seconds a frame, 30 a
    // second covers 0.6 of the gap and 5 a second covers 0.1.
    objectToPlace->SetPosition(
        Lerp(objectToPlace->Position(), toolTransform->Position() + kCarryOffset, easing * Time::Delta()));

    const Ref<Transform> outline = FindPart("targetPointille");
    if (outline && PlaneDistance(*objectToPlace, *outline) < kPlaceDistance) Place(*outline);
}

void CarEventTrigger::Place(const Transform& outline) {
    // Set first, because Carry() would otherwise go on pulling the object to the claw against the
    // glide.
    eventState = kPlaced;
    SetOrder(*objectToPlace, kPlacedOrder);
    TurnJaws(kJawsLettingGo, kJawSeconds, Ease::InOutSine);
    QY::Tween::Launch(Glide(objectToPlace, outline.Position(), kToolSeconds),
                      {this, [this] {
                           PlayMainActionSound();
                           if (bumpFeedbackTransform2) bumpFeedbackTransform2->SetActive(false);
                       }});
    const Vec3 further = carPosTransform->Position() + Vec3(kWorkPointAdvance, 0, 0);
    QY::Tween::Launch(Glide(carPosTransform, further, kToolSeconds).Delay(kWorkPointDelay),
                      {this, &CarEventTrigger::IncrementEventState});
    // The handle is emptied as the pulse is killed, so a later EndPulse() finds nothing to end. No
    // scale is restored here, as the callback above hides the pulsing object.
    std::exchange(bumpFeedbackTween2, {}).Kill();
    if (objectToChange) RecolorTarget();
    Finish();
}

// Gives the target the colours of the object just placed. An SVGSwapColor on the target takes
// precedence; SwapColour is used only when both objects have one.
void CarEventTrigger::RecolorTarget() {
    if (const auto picture = objectToChange->GetComponent<SVGSwapColor>()) {
        const auto placed = objectToPlace->GetComponent<SVGSwapColor>();
        return placed ? picture->UpdateColors(placed->currentIndex, true) : picture->UpdateColors(true, true);
    }
    const auto target = objectToChange->GetComponent<SwapColour>();
    const auto placed = objectToPlace->GetComponent<SwapColour>();
    if (target && placed) target->SwapColor(placed->baseColors, true);
}

void CarEventTrigger::WatchClawLoad() {
    FollowClawWithArm();
    const Ref<DynamicGroundMesh> bed = IsToolFull() ? TruckBed() : nullptr;
    if (!bed) return;
    const Vec2 truck = bed->GetTransform().Position();
    // Sideways it is the joint's target that counts, upwards the claw itself. With the bed at (20,
    // 0), a target at x 21 drops the load once the claw is above 4, but not at 4 exactly.
    if (toolTargetJoint->Target().x <= truck.x || toolTransform->Position().y <= truck.y + kDroppingHeight) return;
    TurnJaws(0, kJawSeconds);
    TipIntoTruck(DropClawLoad(toolTargetJoint->Target()));
}

// The load is a separate object that is switched on while the claw is full and moved to it,
// keeping its own depth.
void CarEventTrigger::ShowClawLoad() const {
    if (!clawLoad) return;
    clawLoad->SetActive(IsToolFull());
    if (IsToolFull()) clawLoad->SetPositionXY(toolTransform->Position());
}

// Needs a DynamicGroundMesh under bumpFeedbackTransform, whose mud template is copied at depth 0.
Ref<SceneObject> CarEventTrigger::DropClawLoad(Vec2 place) const {
    const Ref<DynamicGroundMesh> heap = bumpFeedbackTransform->GetComponentInChildren<DynamicGroundMesh>();
    return Instantiate(heap->throwMudTemplate, {.position = Vec3(place, 0), .rotation = kNoRotation});
}

void CarEventTrigger::StopClaw() {
    if (isGrueCreuse && IsToolFull()) {
        DropClawLoad(toolTargetJoint->Target());
        // Takes the lost load out of the count that TipIntoTruck() raises and that ends the job at
        // kStateOfLastLoad.
        --eventState;
    }
    if (isGruePlacerMeuble && eventState == kCarrying) PutObjectBack();

    HangClaw();
    toolDistanceTargetJoint->distance = kStowedRope;
    // Both go off whatever the job was, so this need not know which one StartClaw() switched on.
    SetToolCollider<CircleCollider>(false);
    SetToolCollider<BoxCollider>(false);
    Tweens::MoveLocalX(additionalToolTransform, kStowedTrolleyX, kStowSeconds).Easing(Ease::InSine);
    TurnTool(0, kStowSeconds, Ease::InOutSine);
    TurnJaws(kJawsStowed, kStowSeconds, Ease::InOutSine);
}

// Makes an interrupted carry repeatable: the state allows a new grab, and clearing
// objectToPlaceGrabbed brings back the slower lift. The object lands 8 to the right of the parking
// spot and keeps its depth.
void CarEventTrigger::PutObjectBack() {
    eventState = kWaiting;
    objectToPlaceGrabbed = false;
    const Vec2 place = Vec2(carPosTransform->Position()) + Vec2(kPutBackDistance, 0);
    QY::Tween::Launch(Glide(objectToPlace, Vec3(place, objectToPlace->Position().z), kToolSeconds));
    SetOrder(*objectToPlace, kPutBackOrder);
}

}  // namespace DM
