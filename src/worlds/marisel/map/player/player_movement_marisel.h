#pragma once

#include <vector>

#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_handle.h"

namespace WX {

class ClamperTopBottomPositions;

/// Steers the submarine. A finger held on the screen draws it along, faster the farther it is; a finger on the
/// submarine drags it; a short tap sends it there. Between the map's top and bottom lines it goes where it is told;
/// above the top line it swims level at the surface. Scenery and menus drive it by script too: go there, look at that,
/// with a call when it is done. It owns the motor's hum and the places round it where fish follow.
class PlayerMovementMarisel : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<PlayerMovementMarisel>& type);

    struct FollowingSlot {
        bool free = true;
        Engine::Ref<Engine::Transform> transform;
    };

    /// Raised with the finger's place on the first touch after each scene load.
    static Engine::Event<Engine::Vec3>& OnFirstSceneTouch();

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    bool AllowTouchMovement() const { return m_allowTouchMovement; }
    void SetAllowTouchMovement(bool allow);
    bool AllowDragMode() const { return m_allowDragMode; }
    void SetAllowDragMode(bool allow);
    bool InDragMode() const { return m_inDragMode; }
    bool MovingHexley() const { return m_deltaSpeedMoving; }
    float DeltaSpeed() const { return m_deltaSpeed; }
    float NormalizedDistance() const { return m_normalizedDistance; }
    bool IsInTopMap() const { return m_isInTop; }
    bool IsInBottomMap() const { return m_isInBottom; }
    bool InPosition() const { return m_inPosition; }

    /// Blocks the finger until the next touch. `onEnded` runs on arrival, unless a scene is loading.
    void GoToPosition(Engine::Vec3 worldPosition, Engine::Callback<> onEnded = {},
                      bool lerpSpeedFollowingCustomTarget = false);
    void LookAtTarget(Engine::Ref<Engine::Transform> targetToLookAt, Engine::Callback<> onEnded = {});
    void SetNotInPosition();
    /// After the map has carried the submarine by `offset`: where it was going goes along.
    void ShiftTargets(Engine::Vec3 offset);
    void ResetGoToPosition() { m_onTargetPositioned = {}; }
    /// Forgets where it was going, and the call on arrival.
    void ClearDestination() {
        m_hexleyTargetCustomPosition = Engine::Vec3(0);
        m_onTargetPositioned = {};
    }
    void ResetDeltaSpeed();
    void ResetTouchPosition() { m_touchWorldPos = Engine::Vec3(0); }
    void ResetRotation() { LookAtAngle(0, false); }
    void ResetTargetSpeed();
    void SetTargetSpeed(float speed) { targetSpeed = speed; }
    void ResetFirstTouch() { m_isFirstSceneTouch = true; }
    void StopMotorSound();
    /// Both give true once the submarine points within 4 degrees of the direction asked for.
    bool LookAtAngle(float angle, bool lerp = true);
    bool LookAt(Engine::Vec3 position, bool lerp = true);
    /// 1 when the submarine is left of where it is going, else -1.
    int PlayerDirection() const;

    void OnDragStarted();
    void OnDragEnded() { SetHexleyMoving(false); }
    void OnTopScreenEnteredCallback();
    void OnTopScreenExitCallback();
    void OnBottomScreenEnteredCallback() {}
    void OnBottomScreenExitCallback() {}
    void SetHexleyMoving(bool moving);

    Engine::Ref<Engine::Transform> player;
    Engine::Ref<Engine::Transform> rotationZPivot;
    Engine::Ref<Engine::Transform> rotationXPivot;
    Engine::Ref<Engine::Transform> camPositionMenu;  ///< where the map menu has the submarine look, and the camera go
    Engine::Ref<Engine::Transform> followingSlotsParent;

    std::string motorSound = "SFX/sfx_ingame_submarine_walk";
    Engine::Vec3 motorTargetVolumePitchAndFadeStep{0.5f, 1, 1};  ///< volume, pitch, seconds of glide
    float targetDragPitch = 1.2f;
    bool allowMovementAfterPlacingInAnimation = true;
    bool allowDragAfterPlacingInAnimation = true;
    float targetSpeed = 10;  ///< world units a second at full speed
    float targetRotationSpeed = 1;
    float accelerationTime = 0.5f;  ///< of the speed factor, a second
    Engine::Vec2 minMaxStartFollowingFingerRange{4,
                                                 7};  ///< world units: no pull within the first, full beyond the second
    float m_distanceToPassToDragMode = 1;
    bool m_useMarginDistance = true;
    float m_dragMarginsDistance = 8;

    std::vector<FollowingSlot> followingSlots;
    Engine::Ref<ClamperTopBottomPositions> clampPositions;

private:
    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnSceneLoaded(const std::string& sceneName);
    void OnBeforeSceneUnloaded(const std::string& sceneName);
    void UseClamper(ClamperTopBottomPositions& clamper);
    void LoadClamper(const std::string& sceneName, bool withSceneName);
    void ClampCurrentPosition();

    Engine::Vec3 ClampTargetPositionAndLaunchCallbacks(Engine::Vec3 target, bool clampPosition);
    void FollowTarget(Engine::Vec3 target, bool clamp, bool isFollowingFinger);
    void DragHexley(Engine::Vec3 target, bool clamp);
    void MoveToScriptedDestination();
    void TurnToScriptedTarget();
    Engine::Vec3 FingerTarget(Engine::Vec3 worldPos) const;
    void LaunchOverlappingActiveAnimations();
    void ClearShortTouch() { m_shortTouch = false; }

    bool m_allowTouchMovement = true;
    bool m_allowDragMode = true;
    bool m_inDragMode = false;
    bool m_shortTouch = false;
    bool m_deltaSpeedMoving = false;
    float m_deltaSpeed = 0;
    float m_currentSpeed = 0;
    float m_normalizedDistance = 0;
    bool m_inPosition = false;
    bool m_isInTop = false;
    bool m_isInBottom = false;
    bool m_lastIsInTop = false;
    bool m_lastIsInBottom = false;

    Engine::Vec3 m_touchWorldPos{0};
    Engine::Vec3 m_currentTargetPosition{0};
    Engine::Vec3 m_hexleyTargetCustomPosition{0};
    Engine::Ref<Engine::Transform> m_hexleyTargetCustomLookAt;
    Engine::Callback<> m_onTargetPositioned;
    Engine::Callback<> m_onTargetLookingAt;
    bool m_lerpFollowingCustomTarget = true;

    Engine::Ref<Engine::Transform> m_topPlayerPosition;
    Engine::Ref<Engine::Transform> m_bottomPlayerPosition;

    bool m_isFirstSceneTouch = true;
    float m_timeMovingHexley = 0;
    float m_startTargetSpeed = 0;
    float m_startXRotationCorrection = -2.5f;
    LoopSoundRef m_SMMotorSound;
    bool m_stoppingSound = false;
    Engine::Vec3 m_currentDrag{0};
};

}  // namespace WX
