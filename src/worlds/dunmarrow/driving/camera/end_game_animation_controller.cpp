/*
 * Runs the end of a road as one scripted sequence. Before that, the generated friend is stripped
 * of its physics and set on its waiting spot. The player's vehicle entering the trigger sets
 * isInEnding, takes vehicle and camera out of their usual control and starts PlayEnding, which
 * waits for Park, lets JumpForJoy run beside it, and after two pauses loads the garage.
 * TakeOverCar has to come before PlayEnding, since the routines work on the carScript it stores.
 */
#include "worlds/dunmarrow/driving/camera/end_game_animation_controller.h"

#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/math.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
#include "worlds/dunmarrow/driving/npc/generate_pnj.h"
#include "worlds/dunmarrow/driving/npc/pnj_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/npc/pnj_sound_controller.h"
#include "worlds/dunmarrow/driving/vehicle/car_body_collision.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/constants.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;

constexpr float kParkedWithin = 2;
constexpr float kStandstillPast = 8;   // the drive fades as if it were to stop this far beyond the mark
constexpr float kLeaveSeconds = 2.4f;  // after the wink

// The waiting friend.
constexpr float kSettleSeconds = 1;
constexpr float kFirstJumpDelay = 1.8f;
constexpr float kCheerDelay = 1.6f;  // after the time of one jump's rise
constexpr float kLastJumpDelay = 0.4f;
constexpr float kLastJumpExtraHeight = 1;

}  // namespace

void EndGameAnimationController::Describe(Type<EndGameAnimationController>& type) {
    using Ending = EndGameAnimationController;
    type.Field("carFinalPos", &Ending::carFinalPos).Required();
    type.Field("screenPosTransform", &Ending::screenPosTransform).Required();
    type.Field("isInEnding", &Ending::isInEnding);
    type.Field("particlesParent", &Ending::particlesParent);
    type.Field("targetMoveDir", &Ending::targetMoveDir);
    type.Field("onEnteredEndingZone", &Ending::onEnteredEndingZone);
    type.Field("pnjGenerator", &Ending::pnjGenerator);
    type.Field("pnjPos", &Ending::pnjPos);
    type.Field("carJumpPos", &Ending::carJumpPos);
    type.Field("carJumpTime", &Ending::carJumpTime);
    type.Field("carNumOfJumps", &Ending::carNumOfJumps);
    type.Field("screenZoom", &Ending::screenZoom);
    type.Field("camAnimationTime", &Ending::camAnimationTime);
    type.Field("waitingTime", &Ending::waitingTime);
}
ENGINE_REGISTER(EndGameAnimationController);

void EndGameAnimationController::Wake() {
    if (particlesParent) particlesParent->SetActive(false);
    if (!pnjGenerator) pnjGenerator = GetComponentInChildren<GeneratePNJ>();
    if (pnjGenerator) {
        // The friend may be generated before or after this Wake; either way AssignAndInitPNJ gets
        // its call.
        pnjGenerator->AddOnGeneratedActionOrCallIfAlreadyGenerated(
            {this, &EndGameAnimationController::AssignAndInitPNJ});
    }
}

void EndGameAnimationController::AssignAndInitPNJ() {
    pnjCar = pnjGenerator->generatedPNJ;
    if (const auto vehicle = pnjCar->GetComponent<WheelJointCarMovement>()) {
        vehicle->allowLifting = false;
        vehicle->carRigidbody2D->SetRotationFrozen(true);
    }
    if (const auto voice = pnjCar->GetComponentInChildren<PNJSoundController>()) {
        voice->isInEnding = true;
    } else {
        Log::Info("no pnjsoundcontroller in pnj generated");
    }
    // The friend keeps its physics for this second, with lifting off and its rotation frozen,
    // before it is pinned in place.
    CallAfter(kSettleSeconds, [this] { PlacePNJ(); });
}

void EndGameAnimationController::PlacePNJ() {
    if (!pnjCar) return;
    if (const auto body = pnjCar->GetComponentInChildren<CarBodyCollision>()) body->SetEnabled(false);
    if (const auto vehicle = pnjCar->GetComponent<WheelJointCarMovement>()) vehicle->SetEnabled(false);
    // The jumps move the friend by a tween, so colliders, gravity and bodies are taken out of
    // play; otherwise physics would pull against it.
    for (const auto& collider : pnjCar->GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    for (const auto& body : pnjCar->GetComponentsInChildren<RigidBody>()) {
        body->SetGravityScale(0);
        body->SetFrozen(Freeze::All);
    }
    Transform& placement = pnjCar->GetTransform();
    placement.SetRotation(kNoRotation);
    // Parent first: the zero below is relative to it, which puts the friend right on pnjPos.
    placement.SetParent(pnjPos);
    placement.SetLocalPosition(Vec3(0));
}

void EndGameAnimationController::OnTriggerEnter(Collider& other) {
    // isInEnding lets the ending start once, however many more contacts the vehicle makes with the
    // trigger.
    if (isInEnding || other.Layer() != Constants::Layers::CarBody || !DataDunmarrow::PlayerIsCollider(other)) return;
    isInEnding = true;
    Managers::GaManagerDunmarrow::EndRoadLevel(LogEventCallback::Finished);
    Managers::GaManagerDunmarrow::EndRoadMode(LogEventCallback::Finished);
    onEnteredEndingZone.Play();
    if (particlesParent) particlesParent->SetActive(true);
    TakeOverCar();
    TakeOverCamera();
    StartRoutine(PlayEnding());
}

void EndGameAnimationController::TakeOverCar() {
    carScript = DataDunmarrow::GetCar();
    carScript->allowLifting = false;
    if (!carScript->carMove) return;
    carScript->carMove->allowCarMovement = false;
    carScript->carMove->isInEnding = true;
}

void EndGameAnimationController::TakeOverCamera() {
    const Ref<FollowCameraDM> cam = FollowCameraDM::Main();
    if (!cam) return;
    cam->isInEnding = true;
    cam->endingController = this;
    // The camera frames screenPosTransform, so that mark is what travels: its authored place is
    // read first, then it jumps to the camera and glides back within camAnimationTime. The
    // camera's z is kept.
    const Vec3 camFinalPos = WithZ(screenPosTransform->Position(), cam->GetTransform().Position().z);
    screenPosTransform->SetPosition(cam->GetTransform().Position());
    QY::Tween::LaunchMove(screenPosTransform, camFinalPos, camAnimationTime);
}

Routine EndGameAnimationController::PlayEnding() {
    co_await Park();
    QY::SoundManager::PlayRandomSound(carScript->brakeSounds);
    onEnteredEndingZone.Play();
    // Started, not awaited, so the jumps run during the two waits below. With the defaults they
    // take 1.8 + 1 + 0.4 + 1 = 4.2 seconds, and the change to the garage starts after 2 + 2.4 =
    // 4.4; more jumps or a longer carJumpTime need a longer waitingTime to be seen in full.
    if (pnjCar && PNJManagerDunmarrow::Instance()) StartRoutine(JumpForJoy());
    co_await Seconds(waitingTime);
    carScript->PlayPonctualAnimation("wink");
    co_await Seconds(kLeaveSeconds);
    DataDunmarrow::RestartSaveParams();
    if (const auto scenes = QY::ScenesManager::Instance())
        scenes->FadeAndLoadSceneAddressable(Constants::Scenes::Garage);
}

Routine EndGameAnimationController::JumpForJoy() {
    const Ref<PNJManagerDunmarrow> manager = PNJManagerDunmarrow::Instance();
    const auto jump = [this, manager](float height, int times) {
        manager->onEndingJumpSound.Play();
        return QY::Tween::Launch(Tweens::MoveY(pnjCar, height, carJumpTime).Easing(Ease::OutExpo).PingPong(times));
    };
    // Counted from now: 0.5 + 1.6 = 2.1 seconds, so 0.3 seconds into the first jump.
    PNJManagerDunmarrow::Character().onEndingFinishSound.Play(carJumpTime + kCheerDelay);
    co_await Seconds(kFirstJumpDelay);
    // The last jump is done apart, so a count of 2 leaves 1 here. The lower bound means that even
    // a carNumOfJumps of 0 gives two jumps in all.
    co_await jump(carJumpPos->Position().y, std::max(1, carNumOfJumps - 1));
    manager->onEndingTouchGroundSound.Play();
    co_await Seconds(kLastJumpDelay);
    co_await jump(carJumpPos->Position().y + kLastJumpExtraHeight, 1);
    manager->onEndingTouchGroundSound.Play();
}

Routine EndGameAnimationController::Park() {
    const auto pastMark = [this] { return carScript->GetTransform().Position().x - carFinalPos->Position().x; };
    const float startCarDir = std::abs(carScript->moveDir);
    // The start of the range is held at 2 or more before the mark, so it stays at least 10 units
    // from the standstill point even when the vehicle enters on or beyond the mark.
    const float startDistanceToPos = std::min(pastMark(), -kParkedWithin);
    carScript->brakeTime = 0;
    while (std::abs(pastMark()) > kParkedWithin) {
        const float fading = QY::Functions::Math::TransformValueInNewRange(pastMark(), kStandstillPast,
                                                                           startDistanceToPos, 0, startCarDir);
        // Entering 22 units short at full drive, the fading gives half drive at 7 short, where 15
        // of the 30 units remain. The floor of targetMoveDir keeps a vehicle that came in with no
        // drive from never arriving. Past the mark the sign turns and the vehicle backs up to it.
        const float drive = std::max(targetMoveDir, std::abs(fading));
        carScript->SetAutomaticDrive(true, pastMark() > 0 ? -drive : drive);
        co_await NextFrame{};
    }
    carScript->SetAutomaticDrive(false, 0);
}

}  // namespace DM
