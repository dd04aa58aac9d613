/*
 * Holds the main map camera's tunable values and the overrides that map events place on top of
 * them. Each override is a flag with a stored value: the inline resets clear only the flag, so the
 * value stays behind unused until the next set call. The camera, its framing, the brain and the
 * height locker are kept as references, and the smoothing state lives beside them so that it lasts
 * from one frame to the next. Callers reach the object through the singleton and must allow for
 * its absence.
 */
#pragma once

#include "components/camera/lock_camera_y.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_framing.h"
#include "engine/camera/virtual_camera.h"
#include "framework/core/singleton.h"
#include "framework/modular/variables.h"

/// Films the map on its main virtual camera: it follows the truck, leads it by the way it drives, draws back a little
/// while it moves, and lets map events set their own zoom, dead zone, damping, place on screen and height.
class CameraControllerSirenford : public Singleton<CameraControllerSirenford> {
public:
    static constexpr float kNoLocker = -9999;

    static void Describe(Engine::Type<CameraControllerSirenford>& type);

    // May be empty, so callers test it before use, as FollowGroup does before it changes what the
    // camera follows.
    Engine::Ref<Engine::VirtualCamera> CameraRigCamera() const { return m_camera; }
    Engine::Ref<Engine::CameraBrain> Brain();

    void FollowPlayer();
    void SetCustomOrtographicSize(float size);
    void ResetOrtographicSize() { m_useCustomOrthoSize = false; }
    void SetCustomXDeadZone(float deadZone);
    void ResetDeadZone() { m_useCustomXDeadZone = false; }
    void SetCustomScreenX(float screenX);
    void ResetCustomScreenX() { m_useCustomScreenX = false; }
    void SetCustomXDamping(float customXDamping);
    void ResetXDamping() { m_useCustomDampingX = false; }
    // Another name for ResetXDamping(); both clear the same flag.
    void ResetCustomDampingX() { ResetXDamping(); }
    // Only stores the seconds and starts no movement by itself.
    void SetCustomYPosTweenTime(float time) { m_yPosTweenTime = time; }
    void SetCustomYPos(float yPos);
    void ResetYPos();
    void SetGroupCameraSizes();
    void ReturnToMainVirtualCamera();

    Engine::AssetRef<QY::Modular::TransformRefVariable> followRef;
    Engine::AssetRef<QY::Modular::BoolVariable> PlayerIsMovingInput;
    Engine::AssetRef<QY::Modular::BoolVariable> PlayerIsMovingForward;
    Engine::AssetRef<QY::Modular::BoolVariable> PlayerIsMovingBackward;
    Engine::AssetRef<QY::Modular::BoolVariable> PlayerIsDragging;
    bool assignFollowRefAtStart = true;
    float movingXDamping = 1;
    float draggingXDamping = 4;
    float xDampingChangeSmoothTime = 0.5f;                    ///< seconds
    float yDefaultMoveTweenTime = 1.25f;                      ///< seconds
    // The middle value equals the 0.5 that m_targetScreenX starts from, so the defaults begin at
    // the idle place.
    Engine::Vec3 screenXMoveBackIdleFront{0.2f, 0.5f, 0.8f};  ///< where the truck stands: forward, idle, backward
    float screenXSmoothPositionTime = 0.2f;                   ///< seconds
    float idleCamTargetSize = 8;
    float draggingCamTargetSize = 8;
    float movingFrontTargetSize = 9;
    float movingBackTargetSize = 9;
    float orthoSizeSmoothTime = 0.5f;  ///< seconds
    float smallRatioSumCamSize = 1;    ///< added on screens narrower than 16:9
    Engine::AssetRef<QY::Modular::FloatVariable> camSumSizeForEvents;

private:
    static constexpr float kDeadZoneSmoothTime = 0.5f;  ///< seconds
    static constexpr float kDraggingDeadZone = 0.2f;
    static constexpr float kDrivingDeadZone = 0.02f;

    void Start() override;
    void Update() override;
    // A variable left unassigned counts as false, because the reference is tested before IsTrue()
    // is called.
    bool Is(const Engine::AssetRef<QY::Modular::BoolVariable>& flag) const { return flag && flag->IsTrue(); }
    float TargetSize() const;

    Engine::Ref<Engine::VirtualCamera> m_camera;
    Engine::Ref<Engine::CameraFraming> m_framing;
    Engine::Ref<Engine::CameraBrain> m_brain;
    Engine::Ref<LockCameraY> m_heightLocker;
    bool m_useCustomOrthoSize = false;
    float m_customOrthoSize = 8;
    bool m_useCustomXDeadZone = false;
    float m_customXDeadZone = 1;
    bool m_useCustomDampingX = false;
    float m_customDampingX = 1;
    bool m_useCustomScreenX = false;
    float m_customScreenX = 0.5f;
    float m_targetScreenX = 0.5f;
    // One running value for each smoothed quantity. They must stay separate and outlast a single
    // update, or the movements would disturb one another.
    float m_deadZoneVelocity = 0, m_dampingVelocity = 0, m_screenXVelocity = 0, m_sizeVelocity = 0;
    // Starts at the kNoLocker marker, which lies far from any ordinary height, so it can be told
    // from a real one.
    float m_startYPos = kNoLocker;
    float m_yPosTweenTime = 1.25f;
};
