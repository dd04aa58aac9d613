// What the work of all tools has in common, and the drill, which only has to be driven into its rock.
#include "engine/math/random.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/target_joint.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"
#include "worlds/dunmarrow/driving/events/mud.h"
#include "worlds/dunmarrow/driving/events/multistate_object.h"
#include "worlds/dunmarrow/driving/npc/pnj_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/road/dynamic_ground_mesh.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kPulseSeconds = 0.5f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kTaskEndSeconds = 0.5f;
// Also the time Finish() waits when digging, so that the last load can slide to its place before
// the tool is put away.
constexpr float kPouringSeconds = 1;
constexpr float kHitSoundGap = 0.3f;
constexpr float kWallCheerDelay = 0.8f;

}  // namespace

// Takes control from driving and gives it to the tool. TakeToolParts() has to come first, since
// the parts it finds decide which tool is started below.
void CarEventTrigger::ToolStart() {
    TakeToolParts();
    carScript->carMove->allowCarMovement = false;
    carScript->isUsingTool = true;
    // The drill parks a second time, at the rock, and that must not bring back the pulse that the touch has ended.
    if (bumpFeedbackTransform && !cleanFirstTouch) {
        bumpFeedbackTween = Pulse(bumpFeedbackTransform, bumpFeedbackStartScale * bumpFeedbackForce);
    }
    if (IsDigging() && pnjCar) {
        bumpFeedbackTransform2 = pnjCar;
        // Kept before any pulse on the truck starts, so that EndPulse() can bring back the true
        // size.
        bumpFeedbackStartScale2 = pnjCar->LocalScale();
    }
    if (pelle) StartShovel();
    if (pince) StartClaw();
    // The shovel at the rock gets this from SetToolStartTrue() when its wind-up is over.
    if (!isPelleteuseCasserRocher) toolStartFinished = true;
}

void CarEventTrigger::SetToolStartTrue() {
    if (toolRB) toolRB->SetRotationFrozen(true);
    toolStartFinished = true;
}

// Does nothing until the tool is ready and cleanFirstTouch is set. The physics parts are needed by
// shovel and crane only; the drill moves by driving the vehicle.
void CarEventTrigger::ToolTouch(Vec3 touchPos) {
    if (!toolStartFinished || !cleanFirstTouch) return;
    if (toolRB && toolTargetJoint) {
        toolRB->SetSimulated(true);
        toolTargetJoint->SetEnabled(true);
        if (pelle) MoveShovel(touchPos);
        if (pince) MoveClaw(touchPos);
    } else if (pelle || pince) {
        Log::Error("toolRigidBody or toolJoint could not be found");
    }
    if (spin && isForreuseCasserRocher) DriveDrillTo("pos2");
    // The other jobs keep the pulse for longer: placing ends it in Grab(), digging in Work() once
    // eventState is above 0.
    if (!IsDigging() && !isGruePlacerMeuble) EndSourcePulse();
}

// The shovel has no case here, so it stays at its last target. The drill backs off, which lets
// each touch be a new run at the rock.
void CarEventTrigger::ToolRelease() {
    if (!cleanFirstTouch) return;
    if (pince) {
        ReleaseClaw();
    } else if (isForreuseCasserRocher) {
        DriveDrillTo("pos1");
    }
}

void CarEventTrigger::PutToolAway() {
    if (pelle) {
        StopShovel();
    } else if (pince) {
        StopClaw();
    } else if (spin) {
        StopDrill();
    }
    // Checked after the tool has stopped, because StopShovel() and StopClaw() can take an
    // undelivered load out of eventState.
    if (IsDigging() && eventState >= kStateOfLastLoad) MakePNJMove();
}

void CarEventTrigger::Work() {
    // Neither rock job ends through Finish() here; WatchRock() only prepares the stone and holds
    // the shovel.
    if (isPelleteuseCasserRocher || isForreuseCasserRocher) return WatchRock();
    if (isPelleteuseCreuse) WatchShovelLoad();
    if (isFinished) return;
    if (isPelleteuseReparerTuyau) WatchGutter();
    if (isGrueCasserMur) WatchWall();
    if (isGruePlacerMeuble) WatchPlacing();
    if (isGrueCreuse) WatchClawLoad();
    if (IsDigging() && eventState > 0) EndSourcePulse();
}

// The flag is set at once, while the tool stays out for half a second, or a second when digging,
// so that closing movements can be seen.
void CarEventTrigger::Finish() {
    isFinished = true;
    CallAfter(IsDigging() ? kPouringSeconds : kTaskEndSeconds, [this] { ToolInitiateStop(); });
}

void CarEventTrigger::PlayMainActionSound() const { QY::SoundManager::PlayRandomSound(mainActionRandomSounds); }

// Asking uses up the permission: a yes restarts the clock. Bricks ask their shared trigger, so
// many hits within 0.3 seconds make one sound.
bool CarEventTrigger::AllowCollisionSound() {
    if (colTimer <= kHitSoundGap) return false;
    colTimer = 0;
    return true;
}

void CarEventTrigger::PlayWallHitSound(float cheerDelay) const {
    PlayMainActionSound();
    // With the upper bound left out, the draw is 0 to 4, and 3 and 4 pass.
    const bool twoInFive = Random::Range(0, 5) > 2;
    if (twoInFive) PNJManagerDunmarrow::Character().onEventActionSound.Play(cheerDelay);
}

void CarEventTrigger::OnCollisionEnter(const Collision& collision) {
    if (isGrueCasserMur && collision.other.Layer() == Constants::Layers::NoCarCol) PlayWallHitSound(kWallCheerDelay);
}

Tween CarEventTrigger::Pulse(Ref<Transform> what, Vec3 scale) {
    return QY::Tween::Launch(Tweens::Scale(what, scale, kPulseSeconds).Easing(Ease::InOutCirc).PingPong());
}

// The handle doubles as a flag: an empty one means there is nothing to end, so a second call is
// harmless. A killed pulse stops at whatever size it had, hence the tween back to the given scale.
// DeleteBricks also waits for bumpFeedbackTween to be empty before it lets bricks fall.
void CarEventTrigger::EndPulse(Tween& pulse, Ref<Transform> what, Vec3 scale) {
    if (!pulse) return;
    std::exchange(pulse, {}).Kill();
    if (what) QY::Tween::Launch(Tweens::Scale(what, scale, kSettleSeconds).Easing(Ease::OutBounce));
}

void CarEventTrigger::PulseDestination() {
    if (!bumpFeedbackTransform2) return;
    bumpFeedbackTween2 = Pulse(bumpFeedbackTransform2, bumpFeedbackStartScale2 * bumpFeedbackForce);
}

void CarEventTrigger::TurnTool(float degrees, float seconds, Ease ease) {
    QY::Tween::Launch(Tweens::Rotate(toolTransform, degrees, seconds).Easing(ease));
}

void CarEventTrigger::MoveTool(Vec2 localPosition, float seconds, Ease ease) {
    const Tween move = QY::Tween::Launch(Tweens::MoveLocal(toolTransform, localPosition, seconds).Easing(ease));
    // Without a body and a joint the tween alone moves the tool.
    if (!toolRB || !toolTargetJoint) return;
    // Or its joints would pull it straight back, and fling it when the move ends.
    toolTargetJoint->SetTarget(toolTransform->Parent()->TransformPoint({localPosition, 0}));
    // Clears the speed the body picks up during the move, at each update of the tween.
    move.OnUpdate(toolRB, [body = toolRB] { body->Stop(); });
}

Ref<DynamicGroundMesh> CarEventTrigger::TruckBed() const {
    return pnjCar ? pnjCar->GetComponentInChildren<DynamicGroundMesh>() : nullptr;
}

// Expects pnjCar to be set; both callers have made sure through TruckBed(). Only x is tweened, so
// the height is left to physics as the load falls.
void CarEventTrigger::TipIntoTruck(Ref<SceneObject> load) {
    ++eventState;
    if (const auto bed = pnjCar->GetComponentInChildren<MudKill>()) {
        QY::Tween::Launch(Tweens::MoveX(load, bed->GetTransform().Position().x, kPouringSeconds).Easing(Ease::Linear));
    }
    PlayMainActionSound();
    EndPulse(bumpFeedbackTween2, bumpFeedbackTransform2, bumpFeedbackStartScale2);
    // The load was counted at the top, so the last one ends the job in the same call.
    if (eventState >= kStateOfLastLoad) Finish();
}

Ref<Collider> CarEventTrigger::RockCollider() const {
    const Ref<Transform> stone = bumpTransform->FindChild("Rocktobreak");
    return stone ? stone->GetComponent<Collider>() : nullptr;
}

void CarEventTrigger::WatchRock() {
    if (!isPlaced) return;
    // Looked for each frame until it is found, then enabled once; rockFound keeps this from
    // switching it on again.
    if (const Ref<Collider> stone = rockFound ? nullptr : RockCollider()) {
        stone->SetEnabled(true);
        rockFound = true;
    }
    if (pelle && !toolStartFinished) HoldShovelBack();
}

void CarEventTrigger::SetRockTriggerEnabled(bool enabled) {
    const Ref<Transform> trigger = rock ? rock->FindChild("Trigger") : nullptr;
    if (trigger) trigger->GetComponent<Collider>()->SetEnabled(enabled);
}

// Moves the parking spot rather than the drill. If the vehicle is further from it than the
// tolerance, it no longer counts as parked.
void CarEventTrigger::DriveDrillTo(const char* place) {
    const Ref<Transform> goal = FindChild(place);
    if (!goal || !carPosTransform) return;
    carPosTransform->SetPosition(goal->Position());
    if (std::abs(DistanceTo(*goal)) > kParkingTolerance) isPlaced = false;
}

void CarEventTrigger::StopDrill() {
    // A broken stone may be gone already, and then there is nothing to switch off.
    if (const Ref<Collider> stone = RockCollider()) stone->SetEnabled(false);
    DriveDrillTo("pos1");
}

}  // namespace DM
