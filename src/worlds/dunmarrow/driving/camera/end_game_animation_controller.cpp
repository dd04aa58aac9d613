#include "worlds/dunmarrow/driving/camera/end_game_animation_controller.h"

#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/math.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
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

}  // namespace

void EndGameAnimationController::Describe(Type<EndGameAnimationController>& type) {
    using Ending = EndGameAnimationController;
    type.Field("carFinalPos", &Ending::carFinalPos).Required();
    type.Field("screenPosTransform", &Ending::screenPosTransform).Required();
    type.Field("isInEnding", &Ending::isInEnding);
    type.Field("particlesParent", &Ending::particlesParent);
    type.Field("targetMoveDir", &Ending::targetMoveDir);
    type.Field("onEnteredEndingZone", &Ending::onEnteredEndingZone);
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
}

void EndGameAnimationController::OnTriggerEnter(Collider& other) {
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
    const Vec3 camFinalPos = WithZ(screenPosTransform->Position(), cam->GetTransform().Position().z);
    screenPosTransform->SetPosition(cam->GetTransform().Position());
    QY::Tween::LaunchMove(screenPosTransform, camFinalPos, camAnimationTime);
}

Routine EndGameAnimationController::PlayEnding() {
    co_await Park();
    QY::SoundManager::PlayRandomSound(carScript->brakeSounds);
    onEnteredEndingZone.Play();
    co_await Seconds(waitingTime);
    carScript->PlayPonctualAnimation("wink");
    co_await Seconds(kLeaveSeconds);
    DataDunmarrow::RestartSaveParams();
    if (const auto scenes = QY::ScenesManager::Instance())
        scenes->FadeAndLoadSceneAddressable(Constants::Scenes::Garage);
}

Routine EndGameAnimationController::Park() {
    const auto pastMark = [this] { return carScript->GetTransform().Position().x - carFinalPos->Position().x; };
    const float startCarDir = std::abs(carScript->moveDir);
    const float startDistanceToPos = std::min(pastMark(), -kParkedWithin);
    carScript->brakeTime = 0;
    while (std::abs(pastMark()) > kParkedWithin) {
        const float fading = QY::Functions::Math::TransformValueInNewRange(pastMark(), kStandstillPast,
                                                                           startDistanceToPos, 0, startCarDir);
        const float drive = std::max(targetMoveDir, std::abs(fading));
        carScript->SetAutomaticDrive(true, pastMark() > 0 ? -drive : drive);
        co_await NextFrame{};
    }
    carScript->SetAutomaticDrive(false, 0);
}

}  // namespace DM
