/*
 * Drives the NPC vehicle behind the player while the player is inside the box, and sends it away
 * or stops it after the player leaves. The trigger callbacks only record the state in `following`
 * and `exitedForward` and switch automatic driving; `FixedUpdate` picks the matching action in
 * each physics step. Driving away ends with `Retire` once the vehicle is off screen.
 */
#include "worlds/dunmarrow/driving/npc/pnj_follow_player.h"

#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "framework/input/screen_info.h"
#include "worlds/dunmarrow/driving/npc/generate_pnj.h"
#include "worlds/dunmarrow/driving/npc/pnj_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/road/player_contact.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kStartSoundDelaySeconds = 1;
constexpr float kSlowestDrive = 0.1f;
constexpr float kDriveGrowthPerStep = 1.1f;
constexpr float kMaxDrive = 1000;  // far past top speed; keeps a stuck vehicle's value finite
constexpr float kParkDelaySeconds = 10;

}  // namespace

void PNJFollowPlayer::Describe(Type<PNJFollowPlayer>& type) {
    type.Base<PNJDriver>();
    type.Field("followSpeed", &PNJFollowPlayer::followSpeed);
    type.Field("followDist", &PNJFollowPlayer::followDist);
    type.Field("startDistBrakeValue", &PNJFollowPlayer::startDistBrakeValue);
    type.Field("disableTriggerWhenExitForward", &PNJFollowPlayer::disableTriggerWhenExitForward);
    type.Field("carAcceleratesAtEnding", &PNJFollowPlayer::carAcceleratesAtEnding);
    type.Field("playSoundOnExit", &PNJFollowPlayer::playSoundOnExit);
    type.Field("soundExitName", &PNJFollowPlayer::soundExitName);
    type.Field("playSoundOnStartMoving", &PNJFollowPlayer::playSoundOnStartMoving);
}
ENGINE_REGISTER(PNJFollowPlayer);

void PNJFollowPlayer::SetPNJInactiveAfterTime(float time) { PNJManagerDunmarrow::ParkAfter(time); }

void PNJFollowPlayer::Wake() {
    // Set before the base `Wake` so that the first entry has a drive value, as `Follow` has not
    // yet computed one.
    trueMoveDir = followSpeed;
    PNJDriver::Wake();
}

float PNJFollowPlayer::Direction() const {
    return carScript && carPnj ? Sign(targetPos.x - carPnj->GetTransform().Position().x) : 0;
}

void PNJFollowPlayer::OnTriggerEnter(Collider& other) {
    if (!init) return;
    carScript = Managers::DataDunmarrow::GetCar();
    if (!IsPartOfPlayer(other) || !RequirePNJ()) return;

    // `std::exchange` sets the flag as it reads it, so entering again does not repeat the sound.
    if (playSoundOnStartMoving && !std::exchange(followingSoundPlayed, true)) {
        PNJManagerDunmarrow::Character().onEventActionSound.Play(kStartSoundDelaySeconds);
    }
    carPnj->SetAutomaticDrive(true, trueMoveDir * Direction());
    following = true;
}

void PNJFollowPlayer::OnTriggerExit(Collider& other) {
    if (!init || !carScript || !IsPartOfPlayer(other)) return;
    following = false;
    // Leaving to the right of the box's position counts as forward. Leaving on the other side
    // stops the vehicle, unless the player has already gone out forward and it is driving off.
    if (carScript->GetTransform().Position().x > GetTransform().Position().x) {
        exitedForward = true;
        if (disableTriggerWhenExitForward) GetComponent<BoxCollider>()->SetEnabled(false);
    } else if (!exitedForward && carPnj) {
        carPnj->SetAutomaticDrive(false, 0);
    }
}

void PNJFollowPlayer::FixedUpdate() {
    if (!init || !carPnj || !carScript) return;
    // Comes before any driving, because the vehicle now belongs to another generator and must not
    // get orders from two places.
    if (generator->WasSuperseded()) return Retire();
    if (carPnj->isDigging) return;

    if (following) {
        Follow();
    } else if (exitedForward) {
        DriveOff();
    }
}

// With the player at x 20 and `followDist` 6 the target is 14. A vehicle at 10 is 4 away; with
// `startDistBrakeValue` 8 and `followSpeed` 1 the speed is 0.5, so it slows as it closes in. At 18
// it gets -0.5 and backs up. Speeds under 0.1 become 0, which stops it creeping around the target.
// `targetPos` must be updated before `Direction` reads it.
void PNJFollowPlayer::Follow() {
    targetPos = carScript->GetTransform().Position() - Vec3(followDist, 0, 0);
    const float distance = std::abs(carPnj->GetTransform().Position().x - targetPos.x);
    const float speed = Remap(distance, 0, startDistBrakeValue, 0, followSpeed);
    trueMoveDir = speed < kSlowestDrive ? 0 : speed;
    carPnj->moveDir = trueMoveDir * Direction();
}

void PNJFollowPlayer::DriveOff() {
    if (!carAcceleratesAtEnding) {
        carPnj->SetAutomaticDrive(false, 0);
        // Ends this state, so the stop order is given once and not in every step.
        exitedForward = false;
        return;
    }
    if (carPnj->isGrounded) {
        // Grows by a tenth per step on the ground and holds in the air: a value of 1 is about 2.59
        // after ten grounded steps.
        carSpeedAfterExitingTrigger = std::min(carSpeedAfterExitingTrigger * kDriveGrowthPerStep, kMaxDrive);
    }
    if (playSoundOnExit && !std::exchange(exitSoundPlayed, true)) PlayFarewell(soundExitName, 0);
    carPnj->SetAutomaticDrive(true, carSpeedAfterExitingTrigger);
    if (PNJIsOnScreen()) return;

    // `Retire` comes first, so that the manager has a vehicle before it is told to park one. The
    // ten-second wait is the manager's, as this component is being destroyed.
    Retire();
    SetPNJInactiveAfterTime(kParkDelaySeconds);
}

bool PNJFollowPlayer::PNJIsOnScreen() const {
    // Takes only the size from the skeleton's renderer; the box is centred on the vehicle's own
    // position.
    const Vec3 extents = carPnj->skeletonTransform->GetComponent<Renderer>()->WorldBounds().extents;
    return QY::Functions::ScreenInfo::IsInsideScreen(Bounds{carPnj->GetTransform().Position(), extents});
}

}  // namespace DM
