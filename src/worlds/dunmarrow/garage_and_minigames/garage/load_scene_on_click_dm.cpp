/*
 * Opens a scene when a house on the road is tapped, by its collider or by a UI button that takes
 * the same path. A press stops the driving and pauses the pulse; the release either accepts the
 * tap or cancels it and gives both back. An accepted tap works once: it bounces the house, reports
 * the screen, notes where the vehicle and camera will return and starts the loading. The collider
 * is also entered in a shared list of blockable ones, which decides whether touches count while a
 * popup is open.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/load_scene_on_click_dm.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "framework/core/constants.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/component_utility.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
#include "worlds/dunmarrow/driving/input/blocking_canvas_dunmarrow_manager.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/beep_scale.h"

using namespace Engine;

namespace DM {
namespace {

using Blocking = Managers::BlockingCanvasDunmarrowManager;
using Managers::DataDunmarrow;
namespace VBTouchInfo = Interfaces::VBTouchInfo;

constexpr float kComebackDrop = 1;  // units above its present height

}  // namespace

void LoadSceneOnClickDM::Describe(Type<LoadSceneOnClickDM>& type) {
    using Self = LoadSceneOnClickDM;
    type.Field("col2D", &Self::col2D);
    type.Field("playButtonUI", &Self::playButtonUI);
    type.Field("useTransformToAssignComebackHexleyPos", &Self::useTransformToAssignComebackHexleyPos);
    type.Field("HexleyComebackPos", &Self::HexleyComebackPos);
    type.Field("hexleyComebackAbsoultePos", &Self::hexleyComebackAbsoultePos);
    type.Field("sceneNameToLoad", &Self::sceneNameToLoad);
    type.Field("goesToMinigame", &Self::goesToMinigame);
    type.Field("resetMaterialColor", &Self::resetMaterialColor);
    type.Field("skeletonRenderer", &Self::skeletonRenderer);
    type.Field("cloudScreenToLoadName", &Self::cloudScreenToLoadName);
    type.Field("cloudScreenToLoadType", &Self::cloudScreenToLoadType);
    type.Field("setPopupScreen", &Self::setPopupScreen);
    type.Field("popupScreenName", &Self::popupScreenName);
    type.Field("beepScale", &Self::beepScale);
    type.Field("scaleTime", &Self::scaleTime);
    type.Field("multiplyTargetScale", &Self::multiplyTargetScale);
    type.Field("loadSceneSound", &Self::loadSceneSound);
    type.Operation("AllowCarMovement", &Self::AllowCarMovement);
    type.Operation("AllowCarMovementTrue", &Self::AllowCarMovementTrue);
}
ENGINE_REGISTER(LoadSceneOnClickDM);

void LoadSceneOnClickDM::Start() {
    if (!col2D) col2D = QY::Functions::ComponentUtility::GetComponentInAll<Collider>(*this);
    // Entered even when the UI button replaces the collider, because IsBlocked() looks for this
    // collider in the list for both ways of tapping. OnDestroy() takes it out again.
    Blocking::AddColToBlock(col2D);
    isInteractable = true;
    // The flag needs skeletonRenderer to be set.
    if (resetMaterialColor) skeletonRenderer->OwnMaterial()->SetColor("_Color", QY::Constants::Colors::White);
    if (!playButtonUI) return;
    // With a UI button the house itself must not react to touches as well.
    col2D->SetEnabled(false);
    playButtonUI->onClick.Add(this, &LoadSceneOnClickDM::OnPlayButtonUIClicked);
}

void LoadSceneOnClickDM::OnDestroy() {
    if (col2D) Blocking::RemoveColToBlock(col2D);
    // A finger may still rest on the house when it goes; its touch is ended so that it does not
    // outlive its target.
    if (const TouchRecord touch = VBTouchInfo::GetCurrentInfo(this)) touch->ForceTouchEnd(false);
}

// A click arrives as one event, so it is played as a press and a release at once, with the same
// tests and effects.
void LoadSceneOnClickDM::OnPlayButtonUIClicked() {
    OnTouchBegan();
    OnTouchEnded();
}

// True only while colliders are not generally allowed and this one is in the list.
bool LoadSceneOnClickDM::IsBlocked() const {
    if (Blocking::ColliderIsAllowed()) return false;
    const auto& blocked = Blocking::Instance()->colsToBlock;
    return std::ranges::find(blocked, col2D) != blocked.end();
}

bool LoadSceneOnClickDM::IsUnderFinger() const {
    // Compares against all colliders at the point, so another one lying over the house does not
    // hide it.
    const auto touched = Physics::OverlapPointAll(VBTouchInfo::GetCurrentTouchPosition(*this));
    return std::ranges::find(touched, col2D) != touched.end();
}

void LoadSceneOnClickDM::OnTouchBegan() {
    if (!isInteractable) return;
    if (IsBlocked()) {
        // Ends the touch without marking a press, so the release that follows has nothing to undo.
        VBTouchInfo::ForceTouchEnd(*this, false);
        return;
    }
    if (const TouchRecord touch = VBTouchInfo::GetCurrentInfo(this)) touch->isUsingTouch = true;
    m_pressed = true;
    AllowCarMovement(false);
    if (beepScale) beepScale->theTween.Pause();
}

void LoadSceneOnClickDM::OnTouchEnded() {
    // Cleared before any test, so that a press can't linger into the next touch when the house has
    // stopped being interactable.
    const bool wasPressed = std::exchange(m_pressed, false);
    if (!isInteractable) return;
    if (IsBlocked()) {
        // A popup that opened during the press must not leave the vehicle without its driving.
        if (wasPressed) CancelPress();
    } else if ((playButtonUI || IsUnderFinger()) && !QY::ScenesManager::Instance()->IsFading()) {
        Accept();
    } else {
        CancelPress();
    }
}

void LoadSceneOnClickDM::CancelPress() {
    // After an accepted tap the pulse is cancelled for good, so it is resumed only before that.
    if (beepScale && firstClick) beepScale->theTween.Play();
    AllowCarMovement(true);
}

void LoadSceneOnClickDM::Accept() {
    loadSceneSound.Play();
    // Later taps still make the sound but go no further, so the scene is requested once. Driving
    // is not given back on this path.
    if (!std::exchange(firstClick, false)) return;
    Bounce();
    Managers::GaManagerDunmarrow::SetCurrentScreen(cloudScreenToLoadName, cloudScreenToLoadType);
    if (setPopupScreen) CloudAnalytics::currentCloudScreen() = popupScreenName;
    // Without the data object these notes are skipped and the scene is opened all the same.
    if (const auto data = DataDunmarrow::Instance()) {
        data->disguiseIDtmp = data->disguiseID;
        if (goesToMinigame) data->firstEnteredMinigame = true;
    }
    OpenScene();
}

void LoadSceneOnClickDM::Bounce() {
    if (!beepScale) return;
    // Pulse and bounce both drive the scale, so the pulse has to stop first.
    beepScale->CancelTween();
    // multiplyTargetScale is passed as the target scale itself. By default the house goes to 1.3
    // and back, 0.2 s each way.
    QY::Tween::LaunchScale(beepScale, multiplyTargetScale, scaleTime).Easing(Ease::InOutSine).PingPong(1);
}

void LoadSceneOnClickDM::OpenScene() {
    loadSceneSound.Play();
    const std::string scene = Constants::Scenes::GetSceneString(sceneNameToLoad);
    const auto camera = FindComponent<FollowCameraDM>();
    // Without a follow camera that has a vehicle there is no place to note, and the scene is
    // loaded directly.
    if (!camera || !camera->carScript) return QY::ScenesManager::Instance()->FadeAndLoadSceneAddressable(scene);
    // The argument is evaluated first, so the positions are stored before the loading begins. The
    // flag is true when no place was stored.
    camera->LoadLevel(scene, !StoreComebackPosition(*camera));
}

// With a marker at x = 40, the vehicle at (37, 2, 0) and the camera at (38, 5, -10), it stores
// (40, 3, 0) and (40, 5, -10). With an absolute place of (40, 6) instead, it stores (40, 6, 0) and
// (40, 6, -10). The marker goes first when both are set.
bool LoadSceneOnClickDM::StoreComebackPosition(const FollowCameraDM& camera) const {
    const auto data = DataDunmarrow::Instance();
    const Vec3 car = DataDunmarrow::GetCar()->GetTransform().Position();
    const Vec3 view = camera.GetTransform().Position();
    if (useTransformToAssignComebackHexleyPos && HexleyComebackPos) {
        const float x = HexleyComebackPos->Position().x;
        data->carPos = {x, car.y + kComebackDrop, car.z};
        data->cameraPos = {x, view.y, view.z};
        return true;
    }
    // Zero stands for not set, so the origin itself can't be chosen as a place to return to.
    if (Approximately(hexleyComebackAbsoultePos, Vec2(0))) return false;
    data->carPos = {hexleyComebackAbsoultePos, car.z};
    data->cameraPos = {hexleyComebackAbsoultePos, view.z};
    return true;
}

void LoadSceneOnClickDM::AllowCarMovement(bool allowed) {
    // Falls back to a search of the scene for the vehicle, and of its children for the input. If
    // either is missing, nothing happens.
    const auto car = DataDunmarrow::GetCar() ? DataDunmarrow::GetCar() : FindComponent<WheelJointCarMovement>();
    if (!car) return;
    const auto input = car->carMove ? car->carMove : car->GetComponentInChildren<MoveCarInput>();
    if (input) input->allowCarMovement = allowed;
}

}  // namespace DM
