// A work site's life: finding its parts, parking the vehicle, passing touches on, and giving the driving back.
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"

#include "engine/physics/distance_joint.h"
#include "engine/physics/target_joint.h"
#include "framework/core/logger.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/math.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
#include "worlds/dunmarrow/driving/events/multistate_object.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/driving/npc/generate_pnj.h"
#include "worlds/dunmarrow/driving/npc/pnj_move_trigger.h"
#include "worlds/dunmarrow/driving/road/garage_ui_button.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/layers.h"
#include "worlds/dunmarrow/driving/zones/physicstouch.h"

using namespace Engine;

namespace DM {
namespace {

namespace VBTouchInfo = Interfaces::VBTouchInfo;

constexpr float kInvitingDistance = 100;
constexpr float kInvitingScale = 1.1f;

constexpr float kApproachBrakeSeconds = 0.01f;
constexpr float kStandstillOvershoot = 8;  // the approach slows as if to stop this far past the work point
constexpr float kEngineFadeSeconds = 1;
constexpr float kRockTouchReach = 30;

constexpr float kToolStopDelay = 0.3f;
constexpr float kLiftingDelay = 1;
constexpr float kBrakeSoundDelay = 2;

constexpr float kPnjHeadStartSeconds = 0.8f;
constexpr float kPnjLeavingDrive = 3;
constexpr float kPnjLeavingSeconds = 3;

void AllowTakingProps(bool allow) {
    if (const auto touches = Managers::TouchManagerDM::Instance()) touches->allowToTakeObjects = allow;
}

// Accepts a null top, so callers can pass a parent that may not exist.
Ref<GeneratePNJ> GeneratorBelow(Ref<Transform> top) {
    return top ? top->GetComponentInChildren<GeneratePNJ>() : nullptr;
}

}  // namespace

void CarEventTrigger::Describe(Type<CarEventTrigger>& type) {
    type.Field("eventName", &CarEventTrigger::eventName);
    type.Field("screenZoom", &CarEventTrigger::screenZoom);
    type.Field("screenPosTransform", &CarEventTrigger::screenPosTransform);
    type.Field("isPelleteuseReparerTuyau", &CarEventTrigger::isPelleteuseReparerTuyau);
    type.Field("isPelleteuseCasserRocher", &CarEventTrigger::isPelleteuseCasserRocher);
    type.Field("isPelleteuseCreuse", &CarEventTrigger::isPelleteuseCreuse);
    type.Field("isGrueCasserMur", &CarEventTrigger::isGrueCasserMur);
    type.Field("isGruePlacerMeuble", &CarEventTrigger::isGruePlacerMeuble);
    type.Field("isGrueCreuse", &CarEventTrigger::isGrueCreuse);
    type.Field("isForreuseCasserRocher", &CarEventTrigger::isForreuseCasserRocher);
    type.Field("isLaunchAutomatic", &CarEventTrigger::isLaunchAutomatic);
    type.Field("targetSpeedToPlace", &CarEventTrigger::targetSpeedToPlace);
    type.Field("delayBeforeStop", &CarEventTrigger::delayBeforeStop);
    type.Field("goToNextEventWhenFinish", &CarEventTrigger::goToNextEventWhenFinish);
    type.Field("mainActionRandomSounds", &CarEventTrigger::mainActionRandomSounds);
    type.Field("onFinished", &CarEventTrigger::onFinished);
    type.Field("clawLoad", &CarEventTrigger::clawLoad);
    type.Field("pnjGenerator", &CarEventTrigger::pnjGenerator);
    type.Field("assignGeneratorOnStart", &CarEventTrigger::assignGeneratorOnStart);
    type.Field("triggerMoveOnEventFinish", &CarEventTrigger::triggerMoveOnEventFinish);
    type.Field("playSoundOnEventFinished", &CarEventTrigger::playSoundOnEventFinished);
    type.Field("soundExitName", &CarEventTrigger::soundExitName);
    type.Field("minClampYPelPos", &CarEventTrigger::minClampYPelPos);
    type.Field("carYPosFromPel", &CarEventTrigger::carYPosFromPel);
    type.Field("xMinPelPos", &CarEventTrigger::xMinPelPos);
    type.Field("xMiddlePelPos", &CarEventTrigger::xMiddlePelPos);
    type.Field("xMaxPelPos", &CarEventTrigger::xMaxPelPos);
    type.Field("carPosTransform", &CarEventTrigger::carPosTransform);
    type.Field("objectToPlace", &CarEventTrigger::objectToPlace);
    type.Field("objectToChange", &CarEventTrigger::objectToChange);
    type.Field("goutiere2", &CarEventTrigger::goutiere2);
    type.Field("bumpTransform", &CarEventTrigger::bumpTransform);
    type.Field("bumpFeedbackTransform", &CarEventTrigger::bumpFeedbackTransform);
    type.Field("bumpFeedbackTransform2", &CarEventTrigger::bumpFeedbackTransform2);
    type.Field("bumpFeedbackForce", &CarEventTrigger::bumpFeedbackForce);
    type.Field("eventState", &CarEventTrigger::eventState);
    type.Field("eventEnabled", &CarEventTrigger::eventEnabled);
    type.Field("isPlaced", &CarEventTrigger::isPlaced);
    type.Field("isFinished", &CarEventTrigger::isFinished);
    type.Operation("StartEvent", &CarEventTrigger::StartEvent);
}
ENGINE_REGISTER(CarEventTrigger);

void CarEventTrigger::Start() { StartRoutine(Initialize()); }

// The site's own parts are gathered at once, but the vehicle is known only through the camera's
// target, so the routine waits for that. Update does nothing until init is set at the very end.
Routine CarEventTrigger::Initialize() {
    cameraScript = FollowCameraDM::Main();
    if (!cameraScript) Log::Error("Could not assign camera");
    FindParts();
    FindGenerator();
    // Has to be read before the layer is replaced. StartEvent puts it back, so that raycasts can
    // hit the site only from then on, and GiveDrivingBack hides the site again.
    originalLayer = Layer();
    Owner().SetLayer(Constants::Layers::Ignore_Raycast);

    co_await Until([this] { return cameraScript && cameraScript->target; });
    co_await NextFrame{};
    if (!cameraScript) co_return Log::Error("Camera script not found");
    if (!cameraScript->target) co_return Log::Error("Camera target not found");
    if (!FindCar()) co_return;
    // Approach and Park overwrite the vehicle's brakeTime; StopEvent restores it from this value.
    startVehicleBrake = carScript->startBreakTime;
    TakeToolParts();
    init = true;
}

void CarEventTrigger::FindParts() {
    garageButton = FindComponent<GarageUIButton>();
    m_collider = GetComponent<Collider>();
    if (!carPosTransform) carPosTransform = FindChild("CarPosTransform");
    if (!objectToPlace) objectToPlace = FindPart("ObjectToPlace");
    if (!goutiere2) goutiere2 = FindPart("Goutiere2");
    rock = GetComponentInChildren<MultistateObject>();
    // The rock's trigger stays off until StartEvent switches it on.
    if (isForreuseCasserRocher) SetRockTriggerEnabled(false);

    if (!bumpTransform) bumpTransform = GetTransform();
    // The resting scales are saved before any pulse changes them, since ending a pulse needs the
    // scale to return to.
    bumpStartScale = bumpTransform->LocalScale();
    if (bumpFeedbackTransform) bumpFeedbackStartScale = bumpFeedbackTransform->LocalScale();
    if (bumpFeedbackTransform2) bumpFeedbackStartScale2 = bumpFeedbackTransform2->LocalScale();
}

// A direct child wins: "Goutiere2" is tried first, and "BumpObject/Goutiere2" only when that is
// missing.
Ref<Transform> CarEventTrigger::FindPart(const std::string& name) const {
    const Ref<Transform> part = FindChild(name);
    return part ? part : FindChild("BumpObject/" + name);
}

void CarEventTrigger::FindGenerator() {
    const Ref<Transform> parent = GetTransform().Parent();
    if (!pnjGenerator) pnjGenerator = GeneratorBelow(parent);
    if (assignGeneratorOnStart) {
        // With a grandparent present, this search replaces whatever pnjGenerator held, even with
        // null. The root is the last resort.
        if (parent && parent->Parent()) pnjGenerator = GeneratorBelow(parent->Parent());
        if (!pnjGenerator) pnjGenerator = GeneratorBelow(GetTransform().Root());
        if (!pnjGenerator) Log::Warning("pnj generator not found in object: {}", Name());
    }
    // SetPNJCar fills pnjCar as soon as there is a generated vehicle, whether that is now or
    // later.
    if (pnjGenerator) pnjGenerator->AddOnGeneratedActionOrCallIfAlreadyGenerated({this, &CarEventTrigger::SetPNJCar});
}

// Reads the camera's target, so cameraScript must have been checked before. Once found, the
// vehicle is kept and not looked up again.
bool CarEventTrigger::FindCar() {
    if (!carScript && cameraScript->target) carScript = cameraScript->target->GetComponent<WheelJointCarMovement>();
    if (!carScript) Log::Error("Could not retrieve car");
    return static_cast<bool>(carScript);
}

// Needs carScript. Parts the vehicle lacks stay null, and other code tells the tools apart by
// that, as IsWaitingForChild does with spin.
void CarEventTrigger::TakeToolParts() {
    toolTransform = carScript->toolTransform;
    additionalToolTransform = carScript->additionalToolTransform;
    restToolPosTransform = carScript->restToolPosTransform;
    if (toolTransform) {
        toolTargetJoint = toolTransform->GetComponent<TargetJoint>();
        toolDistanceTargetJoint = toolTransform->GetComponent<DistanceJoint>();
        toolRB = toolTransform->GetComponent<RigidBody>();
    }
    pelle = carScript->FindChild("Pelle");
    pince = carScript->FindChild("Pince");
    spin = carScript->FindChild("spin");
    if (pelle) pelleRockBreaker = pelle->FindChild("PelleRockPos");
}

// Work goes on after isFinished, for as long as eventEnabled holds, because the stop runs in
// delayed steps. Only the approach and the inviting pulse end with the task.
void CarEventTrigger::Update() {
    if (!init || !HasCameraAndCar()) return;
    if (isFinished) {
        if (m_collider) m_collider->SetEnabled(false);
    } else if (!isLaunchAutomatic) {
        Invite();
    }
    if (!eventEnabled) return;
    // Approach may park the vehicle right here, in which case the calls below already see isPlaced
    // set.
    if (!isPlaced && !isFinished && carPosTransform) Approach();
    ClaimRockTouch();
    Work();
}

// Tries again to find whatever is missing, so a vehicle that turns up late is logged as missing
// once more and then used in the same frame.
bool CarEventTrigger::HasCameraAndCar() {
    if (!cameraScript) cameraScript = FollowCameraDM::Main();
    if (!cameraScript) {
        Log::Error("Cam stript missing for {}", Name());
        return false;
    }
    if (!carScript) Log::Error("Car behaviour not assigned for {}", Name());
    return FindCar();
}

// Only the distance along x counts. Starting the event makes inviting false, which ends the pulse
// and lifts the slowdown through the same path as driving away.
void CarEventTrigger::Invite() {
    const float distance = std::abs(carScript->GetTransform().Position().x - GetTransform().Position().x);
    const bool inviting = !eventEnabled && distance < kInvitingDistance;
    // exchange returns the previous state, so the rest runs only on a change. Going from 120 to 90
    // units away starts one pulse; the next frame at 85 returns here.
    if (std::exchange(isBumping, inviting) == inviting) return;
    carScript->isSlowedForEventExposure = inviting;
    if (inviting) {
        bumpEventTween = Pulse(bumpTransform, bumpStartScale * Vec3(kInvitingScale, kInvitingScale, 1));
    } else {
        EndPulse(bumpEventTween, bumpTransform, bumpStartScale);
    }
}

void CarEventTrigger::OnTriggerEnter(Collider& other) {
    if (!isLaunchAutomatic || isFinished || eventEnabled || !carScript) return;
    // The collider that enters may be a wheel or another part, so its root is compared. This
    // requires the vehicle itself to be a root object.
    if (&other.GetTransform().Root() != &carScript->GetTransform()) return;

    // This searches the whole scene, not just the props of this site.
    for (const Ref<Physicstouch>& prop : FindComponents<Physicstouch>()) {
        if (prop->hasBeenActivated) prop->MakeDisappearFromScreen();
    }
    // Taken before the approach takes over the drive, as the top of the approach's speed range. A
    // site started by calling StartEvent directly keeps the default of 1.
    startCarDir = std::abs(carScript->moveDir);
    StartEvent();
}

// Takes the driving away and makes this the vehicle's current event; a second call during the
// event does nothing. GiveDrivingBack reverses the layer, the props, the garage button and the
// driving, while allowLifting returns earlier, through ToolStop.
void CarEventTrigger::StartEvent() {
    if (eventEnabled) return;
    Managers::GaManagerDunmarrow::StartEventInRoad(eventName);
    eventEnabled = true;
    Owner().SetLayer(originalLayer);
    AllowTakingProps(false);
    if (garageButton) garageButton->HideButton();
    if (isForreuseCasserRocher) SetRockTriggerEnabled(true);

    carScript->currentEvent = this;
    carScript->allowLifting = false;
    carScript->carMove->allowCarMovement = false;
    carScript->toolInfo = VBTouchInfo::GetCurrentTouchInfo(*this);
    // Measured once, so that the range over which Approach slows down stays fixed while the
    // vehicle moves.
    if (carPosTransform) startDistanceToPos = DistanceTo(*carPosTransform);
}

float CarEventTrigger::DistanceTo(const Transform& place) const {
    return carScript->GetTransform().Position().x - place.Position().x;
}

// Runs once per frame until parked. The speed falls with the distance left but not below
// targetSpeedToPlace, so the vehicle cannot stall short of the point. Starting at -40 with
// startCarDir 1, a linear mapping gives (-16 - 8) / (-40 - 8) = 0.5 at -16, and 9 / 48, about
// 0.19, at -1.
void CarEventTrigger::Approach() {
    carScript->brakeTime = kApproachBrakeSeconds;
    const float distanceToPos = DistanceTo(*carPosTransform);
    if (std::abs(distanceToPos) > kParkingTolerance) {
        const float eased = QY::Functions::Math::TransformValueInNewRange(distanceToPos, kStandstillOvershoot,
                                                                          startDistanceToPos, 0, startCarDir);
        const float speed = std::max(targetSpeedToPlace, std::abs(eased));
        // A positive distance means the vehicle is past the point, so it has to reverse.
        carScript->SetAutomaticDrive(true, distanceToPos > 0 ? -speed : speed);
        carScript->LimitSpeed(speed);
    } else if (carScript->isGrounded) {
        Park();
    }
}

void CarEventTrigger::Park() {
    carScript->brakeTime = 0;
    carScript->SetAutomaticDrive(false, 0);
    carScript->Halt();  // a skid would put the tool past what it has to work on
    QY::Trace("Player", "Final position distance to perfect placement: {}", DistanceTo(*carPosTransform));
    QY::SoundManager::PlayRandomSound(carScript->brakeSounds);
    carScript->motorClip->SetTargetValues(0, carScript->minPitch, kEngineFadeSeconds);
    // The stop has just had its sound. Further brake sounds stay off until AllowBrakeSound, which
    // comes after StopEvent.
    carScript->playBrakeSounds = false;
    // Ends the calls to Approach, which would otherwise set the vehicle driving again in the next
    // frame.
    isPlaced = true;
    ToolStart();
}

// Touches that begin before parking are ignored, so cleanFirstTouch proves that a new finger came
// down afterwards. For the rock-breaking shovel the finger is handed on only once the tool is out.
void CarEventTrigger::OnTouchBegan() {
    if (!eventEnabled || !isPlaced) return;
    cleanFirstTouch = true;
    if (!isPelleteuseCasserRocher || toolStartFinished) HandTouchToCar();
}

// Covers a finger that came down while the shovel was still moving out: it is handed over here
// when the tool is ready. pelleAssigned keeps that from being repeated on later steps.
void CarEventTrigger::OnTouchFixedUpdate() {
    if (!isPelleteuseCasserRocher || !toolStartFinished || pelleAssigned) return;
    HandTouchToCar();
    pelleAssigned = true;
}

void CarEventTrigger::OnTouchEnded() {
    if (!cleanFirstTouch || !eventEnabled || !carScript->isGrounded) return;
    if (!VBTouchInfo::GetCurrentTouchInfo(*this)) Log::Error("entered in weird situation, check why this happens");
}

void CarEventTrigger::HandTouchToCar() {
    // Touches are looked up by their current holder, so the record is fetched before the touch
    // passes to the vehicle.
    const TouchRecord touch = VBTouchInfo::GetCurrentTouchInfo(*this);
    if (!touch) return;
    carScript->toolInfo = touch;
    VBTouchInfo::AssignTouchToNewInteractable(*this, carScript, false);
}

// While neither the vehicle nor the site holds a finger, asks for one within kRockTouchReach. The
// check of currentEvent stops this once the driving has been given back.
void CarEventTrigger::ClaimRockTouch() {
    if (!isPelleteuseCasserRocher || !toolStartFinished || carScript->currentEvent.Get() != this) return;
    if (VBTouchInfo::GetCurrentTouchInfo(*carScript) || VBTouchInfo::GetCurrentTouchInfo(*this)) return;
    VBTouchInfo::AssignTouchAccordingToDistance(*this, kRockTouchReach, true, false);
}

void CarEventTrigger::ToolInitiateStop() {
    if (isFinished) onFinished.Invoke();
    if (toolTransform && restToolPosTransform) MoveTool(restToolPosTransform->LocalPosition());
    // The delayed steps carry names so that RunPendingStop can find and cancel them.
    if (carScript->isUsingTool) CallAfter("ToolStop", kToolStopDelay, [this] { ToolStop(); });
}

void CarEventTrigger::ToolStop() {
    carScript->isUsingTool = false;
    CallAfter("AllowLiftingTrue", kLiftingDelay, [this] { AllowLiftingTrue(); });
    const TouchRecord touch = carScript->toolInfo;
    // The finger is ended only if the vehicle still holds one, and before the tool is let go.
    if (touch && touch->HasPosition() && VBTouchInfo::GetCurrentTouchInfo(*carScript)) touch->ForceTouchEnd();
    ToolRelease();
    PutToolAway();
    carScript->autoMove = false;
    // Reads delayBeforeStop only now, so a MakePNJMove during the work still changes the wait.
    CallAfter("StopEvent", delayBeforeStop, [this] { StopEvent(); });
}

void CarEventTrigger::StopEvent() {
    if (!eventEnabled) return;
    Managers::GaManagerDunmarrow::EndEventInRoad(eventName);
    isPlaced = false;
    carScript->carMove->carBrake = false;
    carScript->brakeTime = startVehicleBrake;
    // When another event follows, driving stays locked and the vehicle keeps this site as
    // currentEvent until the next StartEvent replaces it.
    if (goToNextEventWhenFinish) {
        StartNextEvent();
    } else {
        GiveDrivingBack();
    }
    CallAfter("AllowBrakeSound", kBrakeSoundDelay, [this] { AllowBrakeSound(); });
}

void CarEventTrigger::RunPendingStop() {
    using Step = std::pair<const char*, void (CarEventTrigger::*)()>;
    // The order matters: ToolStop schedules StopEvent and AllowLiftingTrue, and StopEvent
    // schedules AllowBrakeSound. As a step stands before those it schedules, one pass also catches
    // the calls that were only made during the loop.
    for (const auto& [name, step] :
         {Step{"ToolStop", &CarEventTrigger::ToolStop}, Step{"StopEvent", &CarEventTrigger::StopEvent},
          Step{"AllowLiftingTrue", &CarEventTrigger::AllowLiftingTrue},
          Step{"AllowBrakeSound", &CarEventTrigger::AllowBrakeSound}}) {
        if (!IsCallPending(name)) continue;
        // Cancelled first, so that the step does not run a second time when its delay ends.
        CancelCalls(name);
        (this->*step)();
    }
}

// The site needs a parent, and right after it a sibling with a collider. That collider being
// enabled is what lets the next site notice the vehicle.
void CarEventTrigger::StartNextEvent() {
    carScript->carMove->allowCarMovement = false;
    const Ref<Transform> next = GetTransform().Parent()->Child(GetTransform().SiblingIndex() + 1);
    next->GetComponent<Collider>()->SetEnabled(true);
}

void CarEventTrigger::GiveDrivingBack() {
    eventEnabled = false;
    // Takes the site out of raycasts again, so that fingers reach what lies behind it.
    Owner().SetLayer(Constants::Layers::Ignore_Raycast);
    AllowTakingProps(true);
    if (garageButton) garageButton->ShowButton();
    carScript->currentEvent = nullptr;
    carScript->carMove->allowCarMovement = true;
    carScript->isSlowedForEventExposure = false;

    // A last attempt, in case the waiting vehicle was not known earlier. Digging sites do not send
    // it off from here.
    if (!pnjGenerator) pnjGenerator = GeneratorBelow(GetTransform().Parent());
    if (!pnjCar) SetPNJCar();
    if (pnjCar && triggerMoveOnEventFinish && !IsDigging()) MakePNJMove();
}

void CarEventTrigger::AllowLiftingTrue() { carScript->allowLifting = true; }

void CarEventTrigger::AllowBrakeSound() { carScript->playBrakeSounds = true; }

// Leaves pnjCar as it was when nothing has been generated yet, so it can be called at any time.
void CarEventTrigger::SetPNJCar() {
    if (pnjGenerator && pnjGenerator->generatedPNJ) pnjCar = pnjGenerator->generatedPNJ->GetTransform();
}

// Prefers a PNJMoveTrigger found below the grandparent of the waiting vehicle. Without one, the
// vehicle simply drives off and is destroyed after three seconds.
void CarEventTrigger::MakePNJMove() {
    if (!pnjCar) return Log::Warning("PnjCar is null, cannot move it");
    if (playSoundOnEventFinished) soundExitName.Play();
    // Matters when this is called before ToolStop: StopEvent then follows it by 0.8 s, which gives
    // the other vehicle a head start. Called from GiveDrivingBack, it comes too late for the
    // current stop.
    delayBeforeStop = kPnjHeadStartSeconds;

    const Ref<Transform> block = pnjCar->Parent() ? pnjCar->Parent()->Parent() : nullptr;
    if (const auto mover = block ? block->GetComponentInChildren<PNJMoveTrigger>() : nullptr)
        return mover->TriggerMove();
    pnjCar->GetComponent<WheelJointCarMovement>()->moveDir = kPnjLeavingDrive;
    CallAfter(kPnjLeavingSeconds, [this] { DestroyPNJCar(); });
}

void CarEventTrigger::DestroyPNJCar() {
    if (pnjCar) Destroy(pnjCar->Owner());
}

}  // namespace DM
