/*
 * Drives a virtual camera from the truck's movement and dragging flags. Each Update picks a goal
 * for the screen position, dead zone, damping and size, lets a custom value replace it, and eases
 * the camera towards it. Height works apart from that: SetCustomYPos and ResetYPos start tweens on
 * the LockCameraY component. Start has to find the camera and its framing before Update does
 * anything.
 */
#include "worlds/sirenford/truck/camera_controller_sirenford.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/core/constants.h"
#include "framework/input/screen_info.h"
#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace {

/// Each kind of height change stops the other kind, not another of its own.
std::string HeightTweenId(const LockCameraY& locker, bool reset) {
    // The locker's address is part of the id, so killing one camera's height tween leaves those of
    // other cameras alone.
    return fmt::format("{}.{}", reset ? "ResetCameraY" : "SetCameraY", static_cast<const void*>(&locker));
}

}  // namespace

void CameraControllerSirenford::Describe(Type<CameraControllerSirenford>& type) {
    using Self = CameraControllerSirenford;
    type.Field("followRef", &Self::followRef);
    type.Field("PlayerIsMovingInput", &Self::PlayerIsMovingInput);
    type.Field("PlayerIsMovingForward", &Self::PlayerIsMovingForward);
    type.Field("PlayerIsMovingBackward", &Self::PlayerIsMovingBackward);
    type.Field("PlayerIsDragging", &Self::PlayerIsDragging);
    type.Field("assignFollowRefAtStart", &Self::assignFollowRefAtStart);
    type.Field("movingXDamping", &Self::movingXDamping);
    type.Field("draggingXDamping", &Self::draggingXDamping);
    type.Field("xDampingChangeSmoothTime", &Self::xDampingChangeSmoothTime);
    type.Field("yDefaultMoveTweenTime", &Self::yDefaultMoveTweenTime);
    type.Field("screenXMoveBackIdleFront", &Self::screenXMoveBackIdleFront);
    type.Field("screenXSmoothPositionTime", &Self::screenXSmoothPositionTime);
    type.Field("idleCamTargetSize", &Self::idleCamTargetSize);
    type.Field("draggingCamTargetSize", &Self::draggingCamTargetSize);
    type.Field("movingFrontTargetSize", &Self::movingFrontTargetSize);
    type.Field("movingBackTargetSize", &Self::movingBackTargetSize);
    type.Field("orthoSizeSmoothTime", &Self::orthoSizeSmoothTime);
    type.Field("smallRatioSumCamSize", &Self::smallRatioSumCamSize);
    type.Field("camSumSizeForEvents", &Self::camSumSizeForEvents);
    type.Operation("FollowPlayer", &Self::FollowPlayer);
    type.Operation("SetCustomOrtographicSize", &Self::SetCustomOrtographicSize);
    type.Operation("ResetOrtographicSize", &Self::ResetOrtographicSize);
    type.Operation("SetCustomXDeadZone", &Self::SetCustomXDeadZone);
    type.Operation("ResetDeadZone", &Self::ResetDeadZone);
    type.Operation("SetCustomScreenX", &Self::SetCustomScreenX);
    type.Operation("ResetCustomScreenX", &Self::ResetCustomScreenX);
    type.Operation("SetCustomXDamping", &Self::SetCustomXDamping);
    type.Operation("ResetXDamping", &Self::ResetXDamping);
    type.Operation("SetCustomYPosTweenTime", &Self::SetCustomYPosTweenTime);
    type.Operation("SetCustomYPos", &Self::SetCustomYPos);
    type.Operation("ResetYPos", &Self::ResetYPos);
    type.Operation("SetGroupCameraSizes", &Self::SetGroupCameraSizes);
    type.Operation("ReturnToMainVirtualCamera", &Self::ReturnToMainVirtualCamera);
}
ENGINE_REGISTER(CameraControllerSirenford);

Ref<CameraBrain> CameraControllerSirenford::Brain() {
    // Only a found brain is kept; while there is no main camera, each call looks again.
    if (!m_brain) {
        const Ref<Camera> main = QY::Constants::Cam::Main();
        if (main) m_brain = main->GetComponent<CameraBrain>();
    }
    return m_brain;
}

void CameraControllerSirenford::Start() {
    m_yPosTweenTime = yDefaultMoveTweenTime;
    m_camera = GetComponent<VirtualCamera>();
    if (assignFollowRefAtStart) FollowPlayer();
    m_framing = GetComponent<CameraFraming>();
    // Starts in the middle of the screen, and Update eases it from there to the goal.
    if (m_framing) m_framing->screenPosition.x = 0.5f;
    m_heightLocker = GetComponent<LockCameraY>();
    // Kept as the height that ResetYPos goes back to.
    if (m_heightLocker) m_startYPos = m_heightLocker->startYPosition;
}

void CameraControllerSirenford::FollowPlayer() {
    // Looked up here as well, since this can be called before Start has run.
    if (!m_camera) m_camera = GetComponent<VirtualCamera>();
    const Ref<Transform> truck = followRef ? followRef->Transform() : nullptr;
    // On failure the camera goes on following whatever it followed before.
    if (!truck || !m_camera) return Log::Error("Cannot assign transform to follow for camera ({})", Path());
    m_camera->follow = truck;
}

void CameraControllerSirenford::SetCustomOrtographicSize(float size) {
    // A separate flag marks the override, so any number, zero included, can be a custom size.
    m_useCustomOrthoSize = true;
    m_customOrthoSize = size;
}

void CameraControllerSirenford::SetCustomXDeadZone(float deadZone) {
    m_useCustomXDeadZone = true;
    m_customXDeadZone = deadZone;
}

void CameraControllerSirenford::SetCustomScreenX(float screenX) {
    // Update tests this flag after the movement flags, so the custom position also holds during a
    // drag.
    m_useCustomScreenX = true;
    m_customScreenX = screenX;
}

void CameraControllerSirenford::SetCustomXDamping(float customXDamping) {
    m_useCustomDampingX = true;
    m_customDampingX = customXDamping;
}

// The order decides: a custom size beats everything, and movement input beats dragging. The
// backward flag counts only together with input, so a truck rolling back without it gets the idle
// size, or the dragging size while it is dragged.
float CameraControllerSirenford::TargetSize() const {
    if (m_useCustomOrthoSize) return m_customOrthoSize;
    if (Is(PlayerIsMovingInput) && Is(PlayerIsMovingBackward)) return movingBackTargetSize;
    if (Is(PlayerIsMovingInput)) return movingFrontTargetSize;
    if (!Is(PlayerIsDragging)) return idleCamTargetSize;
    return draggingCamTargetSize;
}

void CameraControllerSirenford::Update() {
    // Without a framing component nothing is eased, not even the size.
    if (!m_camera || !m_framing) return;
    const float dt = Time::Delta();
    float deadZoneTarget = kDraggingDeadZone;
    // During a drag the screen goal keeps its last value, so grabbing the truck does not by itself
    // shift the picture sideways.
    if (!Is(PlayerIsDragging)) {
        // Forward takes x, backward takes z and standing still takes y; forward wins if both flags
        // are set.
        m_targetScreenX = Is(PlayerIsMovingForward)    ? screenXMoveBackIdleFront.x
                          : Is(PlayerIsMovingBackward) ? screenXMoveBackIdleFront.z
                                                       : screenXMoveBackIdleFront.y;
        deadZoneTarget = kDrivingDeadZone;
    }
    if (m_useCustomScreenX) m_targetScreenX = m_customScreenX;

    // Each eased value has its own velocity member, which SmoothDamp carries from frame to frame;
    // sharing one would mix their motions.
    m_framing->deadZone.x = SmoothDamp(m_framing->deadZone.x, m_useCustomXDeadZone ? m_customXDeadZone : deadZoneTarget,
                                       m_deadZoneVelocity, kDeadZoneSmoothTime, dt);

    const float damping = m_useCustomDampingX    ? m_customDampingX
                          : Is(PlayerIsDragging) ? draggingXDamping
                                                 : movingXDamping;
    // Going from 1 to 3 happens within this frame, while going from 3 to 1 is spread over
    // xDampingChangeSmoothTime.
    if (damping > m_framing->damping.x) {
        m_framing->damping.x = damping;  // it rises at once, and falls gently
    } else {
        m_framing->damping.x =
            SmoothDamp(m_framing->damping.x, damping, m_dampingVelocity, xDampingChangeSmoothTime, dt);
    }

    m_framing->screenPosition.x =
        SmoothDamp(m_framing->screenPosition.x, m_targetScreenX, m_screenXVelocity, screenXSmoothPositionTime, dt);

    float size = TargetSize();
    // The additions apply to a custom size too: a custom 6 with 1 for a small ratio and 2 from an
    // event aims at 9.
    if (!QY::Functions::ScreenInfo::IsInBigRatio()) size += smallRatioSumCamSize;
    if (camSumSizeForEvents) size += camSumSizeForEvents->value();
    // The size comes to rest where it is going, or the whole road would move by a trace in every frame after a stop.
    m_camera->orthographicSize = SmoothDampToRest(m_camera->orthographicSize, size, m_sizeVelocity, orthoSizeSmoothTime,
                                                  dt, m_camera->RestWithin().size);
    // Comes after the size is eased, so the group limits match this frame's size.
    SetGroupCameraSizes();
}

void CameraControllerSirenford::SetGroupCameraSizes() {
    if (!m_framing || !m_camera) return;
    // Equal limits leave group framing no range of its own, so the size worked out in Update
    // stands.
    m_framing->minGroupSize = m_framing->maxGroupSize = m_camera->orthographicSize;
}

void CameraControllerSirenford::SetCustomYPos(float yPos) {
    // Looked up again in case this is called before Start.
    if (!m_heightLocker) m_heightLocker = GetComponent<LockCameraY>();
    if (!m_heightLocker) return;
    // Comes before the instant case as well, or a running reset would overwrite the height just
    // set.
    Tweens::Kill(HeightTweenId(*m_heightLocker, true));
    // A time of zero or less means a jump, with no tween.
    if (m_yPosTweenTime <= 0) return m_heightLocker->SetCurrentYPos(yPos);
    const Ref<LockCameraY> locker = m_heightLocker;
    // Starting from the current height lets a move that interrupts a reset go on without a jump.
    // The callback holds the locker itself and does not need this controller.
    Tweens::Between(locker, locker->GetCurrentYPos(), yPos, m_yPosTweenTime,
                    [locker](float y) { locker->SetCurrentYPos(y); })
        .Easing(Ease::InOutSine)
        .WithId(HeightTweenId(*locker, false));
}

void CameraControllerSirenford::ResetYPos() {
    // Both are tested, because SetCustomYPos can find a locker by itself while the start height is
    // read only in Start.
    if (m_startYPos == kNoLocker || !m_heightLocker) return;
    // The mirror of SetCustomYPos: a custom move still running would pull against the way back.
    Tweens::Kill(HeightTweenId(*m_heightLocker, false));
    if (m_yPosTweenTime <= 0) return m_heightLocker->SetCurrentYPos(m_startYPos);
    const Ref<LockCameraY> locker = m_heightLocker;
    Tweens::Between(locker, locker->GetCurrentYPos(), m_startYPos, m_yPosTweenTime,
                    [locker](float y) { locker->SetCurrentYPos(y); })
        .Easing(Ease::InOutSine)
        .WithId(HeightTweenId(*locker, true));
}

// m_camera is filled in by Start or FollowPlayer, so one of them should have run before this.
void CameraControllerSirenford::ReturnToMainVirtualCamera() { CameraRigUtility::MoveToTopAndSetActive(m_camera); }
