/*
 * Moves, sizes and shakes the flight camera from variables shared through CameraModules.
 * StartRoutineCR waits for that asset, sets the opening position and size, then starts the zoom
 * and the following. While the shared Update flag is true, LateUpdate runs the move, size and sway
 * steps in that order; with MoveOnFixedUpdate set, the move happens in FixedUpdate instead. The
 * steps ease from the current value toward a target and keep their velocities in members between
 * frames, and the move and size steps publish their results to the shared variables. Shakes and
 * cinematic bands are separate tweens started on request.
 */
#include "worlds/zephyro/flight/flight_map/camera_controller_map_zephyro.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/screen_info.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr int kAfterTheWorldMoves = 100;
constexpr int kDataAttempts = 200;
// A 4:3 screen, at about 1.33, counts as narrow; 16:9, at about 1.78, does not.
constexpr float kNarrowScreenRatio = 1.55f;
constexpr float kSwayRestDistance = 0.03f;

float ValueOf(const AssetRef<QY::Modular::FloatVariable>& variable) { return variable ? variable->value() : 0.f; }

}  // namespace

void CameraControllerMapZephyro::Describe(Type<CameraControllerMapZephyro>& type) {
    using Self = CameraControllerMapZephyro;
    type.Order(kAfterTheWorldMoves);
    type.Field("cam", &Self::cam);
    type.Field("camAwakePositioner", &Self::camAwakePositioner);
    type.Field("CameraModules", &Self::CameraModules);
    type.Field("playerPosition", &Self::playerPosition);
    type.Field("playerSpeed", &Self::playerSpeed);
    type.Field("isBalloonPlayer", &Self::isBalloonPlayer);
    type.Field("isInPrimaryEvent", &Self::isInPrimaryEvent);
    type.Field("playerIsMovingTouch", &Self::playerIsMovingTouch);
    type.Field("mapCamTargetSize", &Self::mapCamTargetSize);
    type.Field("useModularMinMaxPosition", &Self::useModularMinMaxPosition);
    type.Field("minYPos", &Self::minYPos);
    type.Field("maxYPos", &Self::maxYPos);
    type.Field("minYPosVar", &Self::minYPosVar);
    type.Field("maxYPosVar", &Self::maxYPosVar);
    type.Field("camZPos", &Self::camZPos);
    type.Field("minMaxPlayerSpeedExtraSize", &Self::minMaxPlayerSpeedExtraSize);
    type.Field("maxFollowingPlayerExtraSize", &Self::maxFollowingPlayerExtraSize);
    type.Field("startExtraSize", &Self::startExtraSize);
    type.Field("startExtraSizeTweenTime", &Self::startExtraSizeTweenTime);
    type.Field("startExtraSizeTweenDelay", &Self::startExtraSizeTweenDelay);
    type.Field("bandsParent", &Self::bandsParent);
    type.Field("topBand", &Self::topBand);
    type.Field("bottomBand", &Self::bottomBand);
    type.Field("cinematicTweenTime", &Self::cinematicTweenTime);
    type.Field("shakeOnceTransform", &Self::shakeOnceTransform);
    type.Field("testShakeOnce", &Self::testShakeOnce);
    type.Field("shakeTransform", &Self::shakeTransform);
    type.Field("isPainthopCam", &Self::isPainthopCam);
    type.Field("paintshopCamMinXPos", &Self::paintshopCamMinXPos);
    type.Field("isPlayingSteadicamShake", &Self::isPlayingSteadicamShake);
    type.Operation("FollowPlayer", &Self::FollowPlayer);
    type.Operation("ResetCameraOrtographicSize", &Self::ResetCameraOrtographicSize);
    type.Operation("SetShakeOnceParams", &Self::SetShakeOnceParams);
    type.Operation("ResetShakeOnceParams", &Self::ResetShakeOnceParams);
    type.Operation("ShakeOnce", &Self::ShakeOnce);
    type.Operation("PlaySteadicamEffect", &Self::PlaySteadicamEffect);
    type.Operation("StopSteadicamEffect", &Self::StopSteadicamEffect);
    type.Operation("ShowCinematicBands", &Self::ShowCinematicBands);
    type.Operation("HideCinematicBands", &Self::HideCinematicBands);
}
ENGINE_REGISTER(CameraControllerMapZephyro);

void CameraControllerMapZephyro::Start() { StartRoutine(StartRoutineCR()); }

Routine CameraControllerMapZephyro::StartRoutineCR() {
    if (bandsParent) {
        bandsParent->Owner().SetActive(false);
        HideCinematicBands();
    }
    Vec3 start = GetTransform().Position();
    start.z = camZPos;
    // The camera is held at its own x and y with camZPos while the data is missing. If the field
    // is already filled in, the loop ends before its first pass and no frame is lost.
    for (int attempt = 0; !CameraModules && attempt < kDataAttempts; ++attempt) {
        GetTransform().SetPosition(start);
        GameManagerZephyro::AssignCameraModularDataIfNull(CameraModules);
        if (!CameraModules) co_await NextFrame();
    }
    // As long as the data is missing Running returns false, so the camera neither follows nor
    // resizes.
    if (!CameraModules) co_return;

    start = camAwakePositioner ? camAwakePositioner->Position() : GetTransform().Position();
    start.z = camZPos;
    if (CameraModules->CurrentWorldPosition) CameraModules->CurrentWorldPosition->Set(start);
    if (!cam) cam = GetComponent<Camera>();
    if (!cam) cam = GetComponentInChildren<Camera>();

    const float ratio = QY::Functions::ScreenInfo::GetAspectRatio();
    m_startCamSize = mapCamTargetSize;
    m_isIpadRatio = ratio < kNarrowScreenRatio;
    m_startMapExtraSize = isPainthopCam ? 0 : startExtraSize;
    if (m_isIpadRatio) m_startCamSize += ValueOf(CameraModules->IpadRatioExtraSize);
    m_smoothSize = m_startCamSize;
    if (auto& size = CameraModules->TargetSize) {
        size->InitialValue = m_startCamSize;
        size->SetRuntimeValue(m_startCamSize);
    }
    if (cam) {
        // Both are written because an orthographic camera uses the first and a perspective camera
        // the second.
        cam->orthographicSize = m_smoothSize + m_startMapExtraSize;
        cam->fieldOfView = m_smoothSize + m_startMapExtraSize;
    }

    // The zoom waits for the scene fade, or it would play out behind it. With the defaults it
    // holds an extra 5 for 2 seconds, then eases it to 0 over 2 more. The tween changes only
    // m_startMapExtraSize; SizeStep puts it on the camera.
    if (!isPainthopCam) {
        while (QY::ScenesManager::Instance() && QY::ScenesManager::Instance()->IsFading()) co_await NextFrame();
        m_startZoom = Tweens::Between(this, startExtraSize, 0.f, startExtraSizeTweenTime,
                                      [this](float extra) { m_startMapExtraSize = extra; })
                          .Delay(startExtraSizeTweenDelay)
                          .Easing(Ease::InOutSine)
                          .WithTarget(this);
    }
    GetTransform().SetPosition(start);
    FollowPlayer();
}

void CameraControllerMapZephyro::FollowPlayer() {
    // Keeps a reference to the shared variable and not its present value, so MoveStep reads the
    // latest player position at each step.
    m_currentFollowingPosition = playerPosition;
    if (CameraModules && CameraModules->IsFollowingPlayer) CameraModules->IsFollowingPlayer->SetTrue();
}

void CameraControllerMapZephyro::PlaceCameraToStartPosition(Vec3 position) {
    const Vec3 place{position.x, position.y, -10};
    if (CameraModules && CameraModules->CurrentWorldPosition) CameraModules->CurrentWorldPosition->Set(place);
    m_targetPosition = place;
}

void CameraControllerMapZephyro::ResetCameraOrtographicSize() {
    if (CameraModules && CameraModules->TargetSize) CameraModules->TargetSize->SetRuntimeValue(m_startCamSize);
}

void CameraControllerMapZephyro::SetShakeOnceParams(Vec4 params) {
    if (CameraModules && CameraModules->ShakeOnceParams) CameraModules->ShakeOnceParams->SetRuntimeValue(params);
}

void CameraControllerMapZephyro::ResetShakeOnceParams() {
    if (CameraModules && CameraModules->ShakeOnceParams) CameraModules->ShakeOnceParams->Reset();
}

// Strength comes from y and duration from x. With reset, the shared parameters go back once the
// shake completes, so values given to SetShakeOnceParams serve for one shake; without it they stay
// for the next.
void CameraControllerMapZephyro::ShakeOnce(bool reset) {
    if (!CameraModules || !CameraModules->ShakeOnceParams || !shakeOnceTransform) return;
    const Vec4 params = CameraModules->ShakeOnceParams->value();
    // Vibrato and randomness both come from z; w is not one of the shake's settings.
    auto shake = Tweens::ShakePosition(shakeOnceTransform, params.y, params.x,
                                       {.vibrato = int(std::nearbyint(params.z)), .randomness = params.z});
    if (reset) shake.OnComplete(this, &CameraControllerMapZephyro::ResetShakeOnceParams);
}

// MoveStep, SizeStep and SwayStep use CameraModules without checking it, so they may only be
// called after this has returned true.
bool CameraControllerMapZephyro::Running() const {
    return CameraModules && CameraModules->Update && CameraModules->Update->IsTrue();
}

void CameraControllerMapZephyro::FixedUpdate() {
    if (Running() && CameraModules->MoveOnFixedUpdate && CameraModules->MoveOnFixedUpdate->IsTrue()) MoveStep();
}

void CameraControllerMapZephyro::LateUpdate() {
    if (!Running()) return;
    // The opposite of the test in FixedUpdate, so the two callbacks do not both move the camera
    // under one setting; an unset flag means moving here.
    if (!CameraModules->MoveOnFixedUpdate || CameraModules->MoveOnFixedUpdate->IsFalse()) MoveStep();
    SizeStep();
    if (testShakeOnce) {
        ShakeOnce(false);
        testShakeOnce = false;
    }
    SwayStep();
}

void CameraControllerMapZephyro::MoveStep() {
    const bool following = CameraModules->IsFollowingPlayer && CameraModules->IsFollowingPlayer->IsTrue();
    const auto& followed = following ? m_currentFollowingPosition : CameraModules->CustomTargetPosition;
    if (!followed) return;
    m_targetPosition = {followed->value().x, followed->value().y, camZPos};
    if (following) {
        // minYPos and maxYPos are the shared variables, minYPosVar and maxYPosVar the plain
        // numbers. The limits apply while following only: a custom target may lie outside them.
        const float low = useModularMinMaxPosition ? ValueOf(minYPos) : minYPosVar;
        const float high = useModularMinMaxPosition ? ValueOf(maxYPos) : maxYPosVar;
        // std::clamp needs its bounds in order, so limits given the other way round are sorted
        // first: 10 and 0 with a y of 14 give 10.
        m_targetPosition.y = std::clamp(m_targetPosition.y, std::min(low, high), std::max(low, high));
        if (isPainthopCam) m_targetPosition.x = std::max(m_targetPosition.x, paintshopCamMinXPos);
    }
    // m_currentPosVelocity is updated by the call and must survive to the next step for the motion
    // to stay smooth.
    const Vec3 place = SmoothDamp(GetTransform().Position(), m_targetPosition, m_currentPosVelocity,
                                  ValueOf(CameraModules->SmoothMovementTime), Time::Delta());
    GetTransform().SetPosition(place);
    if (CameraModules->CurrentWorldPosition) CameraModules->CurrentWorldPosition->Set(place);
    if (following != m_lastIsFollowingPlayer) {
        if (following) FollowPlayer();
        m_lastIsFollowingPlayer = following;
    }
}

void CameraControllerMapZephyro::SizeStep() {
    const bool following = CameraModules->IsFollowingPlayer && CameraModules->IsFollowingPlayer->IsTrue();
    float extra = 0;
    if (following) {
        // With the defaults, speeds 1 to 5 map to 0 to 2: speed 3 adds 1 and speed 9 is held at 2.
        // maxFollowingPlayerExtraSize must not be negative, as it is the clamp's upper bound.
        extra = std::clamp(Remap(ValueOf(playerSpeed), minMaxPlayerSpeedExtraSize.x, minMaxPlayerSpeedExtraSize.y, 0,
                                 maxFollowingPlayerExtraSize),
                           0.f, maxFollowingPlayerExtraSize);
    }
    if (CameraModules->CurrentExtraSizeFollowingPlayer)
        CameraModules->CurrentExtraSizeFollowingPlayer->SetRuntimeValue(extra);
    float target = ValueOf(CameraModules->TargetSize) + extra;
    if (m_isIpadRatio) target += ValueOf(CameraModules->IpadRatioExtraSize);
    const bool balloonInEvent =
        isBalloonPlayer && isBalloonPlayer->IsTrue() && isInPrimaryEvent && isInPrimaryEvent->IsTrue();
    if (balloonInEvent) target += ValueOf(CameraModules->BalloonExtraSize);
    m_smoothSize =
        SmoothDamp(m_smoothSize, target, m_currentSizeVelocity, ValueOf(CameraModules->SmoothSizeTime), Time::Delta());
    // Published without the opening zoom, which is added below, after the smoothing, so that its
    // own easing is not damped a second time.
    if (CameraModules->CurrentSize) CameraModules->CurrentSize->SetRuntimeValue(m_smoothSize);
    if (cam) {
        cam->orthographicSize = m_smoothSize + m_startMapExtraSize;
        cam->fieldOfView = m_smoothSize + m_startMapExtraSize;
    }
}

void CameraControllerMapZephyro::SwayStep() {
    if (!shakeTransform) return;
    Vec3 local = shakeTransform->LocalPosition();
    if (isPlayingSteadicamShake) {
        const Vec3 params = CameraModules->SteadicamParams ? CameraModules->SteadicamParams->value() : Vec3(0);
        m_timeToChangeShakTimer += Time::Delta();
        // A new random point within radius z is picked once more than x seconds have gone by;
        // between picks the offset glides toward the last one.
        if (m_timeToChangeShakTimer > params.x) {
            m_timeToChangeShakTimer = 0;
            m_targetLocalPos = Vec3(Random::InsideUnitCircle() * params.z, 0);
        }
        shakeTransform->SetLocalPosition(
            SmoothDamp(local, m_targetLocalPos, m_currentLocalPosVelocity, params.y, Time::Delta()));
        m_lastUpdatingSteadicam = true;
    } else if (glm::length(Vec2(local)) > kSwayRestDistance) {
        shakeTransform->SetLocalPosition(SmoothDamp(local, Vec3(0), m_currentLocalPosVelocity, 0, Time::Delta()));
    } else if (m_lastUpdatingSteadicam) {
        // Reached when the sway has stopped and the offset has come within 0.03 of the centre. It
        // is set to exactly zero once, and clearing m_lastUpdatingSteadicam keeps that from
        // repeating each frame.
        shakeTransform->SetLocalPosition(Vec3(0));
        m_smoothedLocalPosition = Vec3(0);
        m_lastUpdatingSteadicam = false;
    }
}

// The target is absolute, so the bands come back to place however far out they are. A running hide
// must be killed first, or its completion would switch bandsParent off while they show.
void CameraControllerMapZephyro::ShowCinematicBands() {
    if (bandsParent) bandsParent->Owner().SetActive(true);
    for (const auto& band : {topBand, bottomBand}) {
        if (!band) continue;
        Tweens::Kill(band);
        Tweens::MoveAnchored(band, Vec2(0), cinematicTweenTime).Easing(Ease::OutSine);
    }
}

// Each band moves by its own height from where it is: from 0 with a height of 80, the top one goes
// to 80 and the bottom one to -80. The parent is switched off when the top slide completes, as
// doing it at the start would cut the motion short.
void CameraControllerMapZephyro::HideCinematicBands() {
    if (topBand) {
        Tweens::Kill(topBand);
        Tweens::MoveAnchoredY(topBand, topBand->AnchoredPosition().y + topBand->Size().y, cinematicTweenTime)
            .Easing(Ease::InSine)
            .OnComplete(this, [this] {
                if (bandsParent) bandsParent->Owner().SetActive(false);
            });
    }
    if (bottomBand) {
        Tweens::Kill(bottomBand);
        Tweens::MoveAnchoredY(bottomBand, bottomBand->AnchoredPosition().y - bottomBand->Size().y, cinematicTweenTime)
            .Easing(Ease::InSine);
    }
}

}  // namespace ZEPHYRO
