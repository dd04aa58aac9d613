/*
 * Moves and zooms the main camera once per fixed step. Each step takes one of three ways: holding
 * a saved position just after loading, framing a fixed spot at the end of the road or at an
 * enabled work site, or following the vehicle. Frame and Follow ease with the same yVelocity and
 * zVelocity, so a change between them carries the motion on. Nothing but the hold happens until
 * OnCarInitialized has set target and carScript, from Start or from outside. LoadLevel can leave a
 * position in DataDunmarrow, which Start reads after the next load.
 */
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"

#include "engine/assets/scene_loading.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/constants.h"
#include "framework/input/screen_info.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/dunmarrow/driving/camera/end_game_animation_controller.h"
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"
#include "worlds/dunmarrow/driving/road/change_camera_size_on_ratio_dm.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/constants.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/scene_tools.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;

constexpr int kHoldSteps = 26;
constexpr float kAuthoredAspect = 1.3333f;
constexpr float kCameraZ = -10;

constexpr float kDiggingLead = 0.8f;  // of the usual look ahead
constexpr float kSlowedLead = 0.3f;
constexpr float kShortLeadSeconds = 0.5f;
constexpr float kLiftedLag = 3;  // times the usual

constexpr float kGroundSearch = 100;
constexpr float kHighestAboveGround = 15;
constexpr float kHighestWhileDigging = 30;

constexpr float kFramingZoomSeconds = 0.65f;
constexpr float kFramingMoveSeconds = 0.5f;

bool InCity() { return DataDunmarrow::Instance() && DataDunmarrow::Instance()->isMinigameMap; }

}  // namespace

void FollowCameraDM::Describe(Type<FollowCameraDM>& type) {
    type.Field("target", &FollowCameraDM::target);
    type.Field("CameraRaycastGroundLayer", &FollowCameraDM::CameraRaycastGroundLayer);
    type.Field("liquidCam", &FollowCameraDM::liquidCam);
    type.Field("camMinPos", &FollowCameraDM::camMinPos);
    type.Field("followTime", &FollowCameraDM::followTime);
    type.Field("inputFollowTime", &FollowCameraDM::inputFollowTime);
    type.Field("fixedScreenOffset", &FollowCameraDM::fixedScreenOffset);
    type.Field("carScreenPosAmplitude", &FollowCameraDM::carScreenPosAmplitude);
    type.Field("zoomAmplitude", &FollowCameraDM::zoomAmplitude);
    type.Field("zoomTime", &FollowCameraDM::zoomTime);
    type.Field("useCustomCamAmplitude", &FollowCameraDM::useCustomCamAmplitude);
    type.Field("customCamSize", &FollowCameraDM::customCamSize);
    type.Field("mainMenuStartZoomBigRatio", &FollowCameraDM::mainMenuStartZoomBigRatio);
    type.Field("mainMenuStartZoomSmallRatio", &FollowCameraDM::mainMenuStartZoomSmallRatio);
    type.Field("minigamesCitySumSize", &FollowCameraDM::minigamesCitySumSize);
    type.Field("isInEnding", &FollowCameraDM::isInEnding);
    type.Operation("LoadLevel", &FollowCameraDM::LoadLevel);
    type.Operation("RestartLevel", &FollowCameraDM::RestartLevel);
    type.Operation("ChangeCar", &FollowCameraDM::ChangeCar);
    type.Operation("ToolMode", &FollowCameraDM::ToolMode);
    type.Operation("SetGroundCams", &FollowCameraDM::SetGroundCams);
}
ENGINE_REGISTER(FollowCameraDM);

Ref<FollowCameraDM> FollowCameraDM::Main() {
    const Ref<Camera> camera = QY::Constants::Cam::Main();
    return camera ? camera->GetComponent<FollowCameraDM>() : nullptr;
}

void FollowCameraDM::Wake() {
    mainCam = GetComponent<Camera>();
    startzoom = mainCam->orthographicSize;
}

void FollowCameraDM::Start() {
    if (const auto data = DataDunmarrow::Instance()) {
        if (!camMinPos) camMinPos = SceneObject::Find("CamMinPos");
        // A zero position stands for nothing saved. The hold begins here and HoldSavedPosition
        // counts it down.
        if (data->cameraPos != Vec3(0)) {
            GetTransform().SetPosition(data->cameraPos);
            m_holdSteps = kHoldSteps;
        }
    }
    // Skipped when a vehicle has been handed over already: without a sizer, OnCarInitialized
    // multiplies zoomAmplitude each time it runs.
    if (target && !carScript) OnCarInitialized(target);
}

void FollowCameraDM::OnCarInitialized(Ref<Transform> trg) {
    target = trg;
    carScript = trg->GetComponent<WheelJointCarMovement>();
    carScript->isPlayer = true;
    if (const Ref<ChangeCameraSizeOnRatioDM> sizer = GetComponent<ChangeCameraSizeOnRatioDM>()) {
        zoom = sizer->Size();
    } else {
        // The orthographic size is half the height, so the width is kept by shrinking it on wider
        // screens: at 16:9 the fit is 1.3333 / 1.7778 = 0.75, and a size of 10 becomes 7.5, about
        // 26.7 units wide in both cases.
        const float fit = kAuthoredAspect / mainCam->Aspect();
        zoom = startzoom * fit;
        zoomAmplitude *= fit;
    }
    mainCam->orthographicSize = zoom;
}

void FollowCameraDM::SetCameraMenu() {
    const bool wide = mainCam->Aspect() > QY::Functions::ScreenInfo::kRatioChangeSizeValue;
    // Sets only the size at rest; the camera glides there through FollowSize, unless customCamSize
    // is in use.
    zoom = wide ? mainMenuStartZoomBigRatio : mainMenuStartZoomSmallRatio;
}

void FollowCameraDM::FixedUpdate() {
    if (HoldSavedPosition() || !target || !carScript) return;
    if (isInEnding) {
        // Until endingController is set the camera stands still here instead of following.
        if (endingController) Frame(endingController->screenZoom, *endingController->screenPosTransform);
    } else if (const Ref<CarEventTrigger> site = carScript->currentEvent; site && site->eventEnabled) {
        Frame(site->screenZoom, *site->screenPosTransform);
    } else {
        Follow();
    }
}

bool FollowCameraDM::HoldSavedPosition() {
    const auto data = DataDunmarrow::Instance();
    if (m_holdSteps == 0 || !data || data->cameraPos == Vec3(0)) return false;
    GetTransform().SetPosition(data->cameraPos);
    // Cleared with the last step, so that the saved place serves one loading only.
    if (--m_holdSteps == 0) data->cameraPos = Vec3(0);
    return true;
}

void FollowCameraDM::Follow() {
    const ViewRest rest = mainCam->RestWithin();
    // The size goes first and the look ahead second, because the framing point below depends on
    // both.
    mainCam->orthographicSize =
        SmoothDampToRest(mainCam->orthographicSize, FollowSize(), zVelocity, zoomTime, Time::Delta(), rest.size);
    LookAhead();

    const Vec3 car = target->Position();
    const Vec3 framingPoint =
        mainCam->ViewportToWorld({fixedScreenOffset.x - calculatedAmplitude, fixedScreenOffset.y, 0});
    // The framing point moves with the camera, so this settles where the vehicle is midway between
    // it and the middle of the screen. At full drive the defaults put the point at 0.5 - 0.75 =
    // -0.25 of the width, and the vehicle comes to rest at 0.125, with most of the view ahead of
    // it.
    Vec3 wanted = WithZ(car + (car - framingPoint), kCameraZ);
    wanted.y = std::min(wanted.y, HeightLimit());

    const float seconds = followTime * (carScript->isLifted ? kLiftedLag : 1);
    Vec3 next = WithZ(
        SmoothDampToRest(GetTransform().Position(), wanted, yVelocity, seconds, Time::Delta(), PositionRest(rest)),
        kCameraZ);
    // Applied to the eased position, so the camera itself does not pass the mark, whatever the
    // easing gives. In the city there is no such limit.
    if (camMinPos && !InCity()) next.x = std::max(next.x, camMinPos->GetTransform().Position().x);
    GetTransform().SetPosition(next);
}

// The place depends on the size, which moves it on while it glides: it rests only once the size has.
float FollowCameraDM::PositionRest(const ViewRest& rest) const { return zVelocity == 0 ? rest.position : 0; }

float FollowCameraDM::FollowSize() const {
    if (useCustomCamAmplitude) return customCamSize;
    // With zoom 10 and zoomAmplitude 4, half the top speed gives 12, and 20 in the city with its
    // extra 8. The absolute values make reversing widen the view too.
    const float speedShare = InverseLerp(0, std::abs(carScript->maxFwdSpeed), std::abs(carScript->dirSpeed));
    return zoom + (InCity() ? minigamesCitySumSize : 0) + zoomAmplitude * speedShare;
}

void FollowCameraDM::LookAhead() {
    // Digging wins over slowed. At full drive the default lead is 0.75, 0.6 while digging and
    // 0.225 while slowed; a negative moveDir puts it on the other side.
    const float share = carScript->isDigging ? kDiggingLead : carScript->isSlowed ? kSlowedLead : 1;
    const float seconds = share < 1 ? kShortLeadSeconds : inputFollowTime;
    const float lead = carScript->moveDir * carScreenPosAmplitude * share;
    calculatedAmplitude = SmoothDamp(calculatedAmplitude, lead, tVelocity, seconds, Time::Delta());
}

float FollowCameraDM::HeightLimit() const {
    const PhysicsHit ground = Physics::Raycast(target->Position(), {0, -1}, kGroundSearch, CameraRaycastGroundLayer);
    // No ground within 100 units below means no limit: the min in Follow then leaves the height as
    // it is.
    if (!ground) return kInfinity;
    return ground.point.y + (carScript->isDigging ? kHighestWhileDigging : kHighestAboveGround);
}

void FollowCameraDM::Frame(float size, const Transform& center) {
    const Vec3 position = GetTransform().Position();
    const ViewRest rest = mainCam->RestWithin();
    mainCam->orthographicSize =
        SmoothDampToRest(mainCam->orthographicSize, size, zVelocity, kFramingZoomSeconds, Time::Delta(), rest.size);
    GetTransform().SetPosition(SmoothDampToRest(position, WithZ(center.Position(), position.z), yVelocity,
                                                kFramingMoveSeconds, Time::Delta(), PositionRest(rest)));
    // Following later starts again without a lead, which LookAhead then builds up from the
    // vehicle's drive.
    calculatedAmplitude = 0;
}

void FollowCameraDM::LoadLevel(std::string levelName, bool autoCarPos) {
    const auto scenes = QY::ScenesManager::Instance();
    if (!scenes) {
        SceneLoading::Load(levelName, SceneLoadMode::Single);
        return;
    }
    // Saved only on this way; the direct load above keeps nothing. The camera's Start picks
    // cameraPos up on the next road.
    if (const auto data = DataDunmarrow::Instance(); data && autoCarPos && carScript) {
        data->carPos = carScript->GetTransform().Position() + QY::Constants::Vectors::Up;
        data->cameraPos = GetTransform().Position();
    }
    scenes->FadeAndLoadSceneAddressable(std::move(levelName));
}

void FollowCameraDM::RestartLevel() {
    if (QY::ScenesManager::Instance()) return Tools::Scenes::ReloadRoadSceneCR();
    SceneLoading::Load(Constants::Scenes::Road, SceneLoadMode::Single);
}

void FollowCameraDM::ChangeCar() {
    const auto data = DataDunmarrow::Instance();
    // Wraps round: with four names, 3 is followed by 0.
    data->carID = (data->carID + 1) % static_cast<int>(data->carNames.size());
    RestartLevel();
}

void FollowCameraDM::ToolMode() {
    if (!carScript || !carScript->currentEvent) return;
    if (carScript->isUsingTool) return carScript->currentEvent->ToolInitiateStop();
    carScript->currentEvent->ToolStart();
}

void FollowCameraDM::SetGroundCams(bool mainLiquidCam) {
    if (liquidCam) liquidCam->SetActive(mainLiquidCam);
}

void FollowCameraDM::SetGroundColor(Color color) {
    // The colour reaches only an active liquidCam, so SetGroundCams(true) has to come first if it
    // is switched off.
    if (!liquidCam || !liquidCam->ActiveInHierarchy()) return;
    if (const auto ground = liquidCam->GetComponentInChildren<MeshRenderer>())
        ground->OwnMaterial()->SetColor("_Color", color);
}

}  // namespace DM
