/*
 * Declares the component that joins touch input, flight data and the plane's pictures. Positions
 * set by code land in the same kind of target field that a touch position needs, so other objects
 * can steer the plane without a finger. AssignMovementData takes the data that Data() hands out,
 * in one form for each kind of drawing. Turning, camera changes and arrival are routines, so they
 * spread over several frames and share the private state with Update.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_handle.h"
#include "worlds/zephyro/flight/player/player_zephyro_data.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

namespace Engine {
// The members below hold these types only through Ref, so their names are enough here. Code that
// calls into one of them must include its full header, and so must an inline method added to this
// class.
class RigidBody;
class SpriteRenderer;
class VectorFrameAnimator;
class VectorRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// Flies the plane. Held anywhere, the plane turns toward the finger and speeds up; let go, it glides to a slow cruise
/// and levels out. It can also fly by itself to a point, at a constant speed, or be held still. Each frame it tells the
/// world its heading, speed and place through the player's shared variables.
///
/// The root is never turned: the heading lives in `rotationVectorTransform`, the picture turns on a pivot, and a scale
/// pivot mirrors it so that the pilot is never upside down.
class PlayerMovementZephyro : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<PlayerMovementZephyro>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    bool IsGoingForward() const { return m_isGoingForward; }
    // Reports the flag m_movingPlayer and not the speed, so do not take false to mean that
    // CurrentSpeed() is zero.
    bool IsMoving() const { return m_movingPlayer; }
    float CurrentSpeed() const { return m_currentSpeed; }
    // Lends a plain pointer to the asset held in m_data. Ask again after AssignMovementData
    // instead of keeping the pointer from one plane to the next.
    const PlayerMovementData* Data() const { return m_data.Get(); }

    // The type of the second argument picks the form: vector art here, sprites in the next one. A
    // bare {} as the second argument would fit both and not compile.
    void AssignMovementData(Engine::AssetRef<PlayerMovementData> movementData,
                            Engine::AssetRef<PlayerAnimationData> animationData);
    void AssignMovementData(Engine::AssetRef<PlayerMovementData> movementData,
                            Engine::AssetRef<PlayerAnimationSpriteData> animationData);
    void SetPlayerMoving(bool moving);
    void ResetMovement();
    void ResetRotation(bool forceGoForward);
    bool LookAt(Engine::Vec3 position, bool lerp);
    // Two numbers and then two flags stand side by side, so swapped arguments still compile: the
    // order is angle, turn speed, rotatePlayer, lerp.
    bool LookAtAngle(float angle, float targetRotationSpeed, bool rotatePlayer, bool lerp);
    bool LookAtAngle(float angle, float targetRotationSpeed);
    void ScaleToLookDirection();
    void SetInPosition();
    void BlockMovement();
    void AllowMovement();
    void PlayIdleMotorSound();
    void PlayMovingMotorSound();
    void PauseMotorSound();
    void StopMotorSound();
    void MoveUsingConstantSpeed(bool useConstantSpeed, float speed);
    // Changes the target alone: it calls no touch callback and leaves m_movingPlayer as it was.
    // The depth is set to zero, so (3, 2) is stored as (3, 2, 0).
    void SetFakeTouchWorldPos(Engine::Vec2 position) { m_touchWorldPos = {position, 0}; }
    Engine::Vec3 GetCameraTargetPosition();

    bool useSVG = true;
    Engine::Ref<Engine::VectorRenderer> bodyRend;
    Engine::Ref<Engine::SpriteRenderer> bodySpriteRenderer;
    Engine::AssetRef<PlayerZephyroModularData> PlayerModules;
    Engine::Ref<Engine::Transform> spritesParent;
    Engine::Ref<Engine::Transform> rotationZPivotParent;
    Engine::Ref<Engine::Transform> rotationVectorTransform;
    Engine::Ref<Engine::Transform> yScalePivotParent;
    Engine::Ref<Engine::Transform> playerBodyTransform;
    Engine::Ref<Engine::Transform> onTurnDisableObjectsParent;
    Engine::Ref<Engine::Transform> extraTweenerTransform;
    Engine::Ref<Engine::Transform> cameraTargetPositionTransform;
    Engine::AssetRef<QY::Modular::FloatVariable> mapMinYPos;
    Engine::AssetRef<QY::Modular::FloatVariable> mapMaxYPos;
    float turningAnimationFrameSwitchTime = 0.05f;  ///< seconds
    bool useRigidbody = false;
    Engine::Ref<Engine::RigidBody> rb;

private:
    // allowTouch is inherited, not declared here, and is separate from the shared AllowTouch
    // variable in PlayerModules.
    void Wake() override { allowTouch = true; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ApplyCommon(Engine::AssetRef<PlayerMovementData> movementData);
    void Move(Engine::Vec3 target);
    void Accelerate(Engine::Vec3 target);
    void SlowDown();
    float FingerFactor(Engine::Vec3 target);
    float DiveBonus();
    void IdleShake();
    void HelicopterTilt();
    void ShowTurnFrame(int frame);
    void SetBodyVisible();
    void StartMotorLoop(float volume, float pitch);
    // Takes a pointer to a member, so one method serves every shared flag, as in
    // Flag(&PlayerZephyroModularData::AllowMovement). Only BoolVariable members fit; naming a
    // Float member does not compile.
    bool Flag(const Engine::AssetRef<QY::Modular::BoolVariable> PlayerZephyroModularData::* flag) const;
    void SetModular(const Engine::AssetRef<QY::Modular::BoolVariable> PlayerZephyroModularData::* flag, bool value);
    Engine::Vec3 Position() const;
    void MoveBy(Engine::Vec3 offset, Engine::Vec3 velocity);

    Engine::Routine Turn();
    // Both arguments are taken by value, so the coroutine owns copies that outlast its waits. A
    // reference parameter could dangle once the caller has returned.
    Engine::Routine ChangeCameraTarget(float delay, bool following);
    Engine::Routine AfterArrival();

    // The starting values agree with each other: forward is true and m_forward is a unit vector
    // along positive x. Change them together.
    bool m_isGoingForward = true;
    bool m_isLookingForward = true;
    bool m_isGoingDown = false;
    Engine::Vec3 m_forward{1, 0, 0};
    float m_currentSpeed = 0;
    float m_accelerationTime = 0;
    float m_accelerationNormalized = 0;
    bool m_movingPlayer = false;
    float m_distanceFromTouchSpeed = 1;
    float m_idleTargetAngle = 0;
    bool m_playingTurnAnimation = false;
    int m_currentTurningFrame = 0;
    Engine::AssetRef<PlayerMovementData> m_data;
    // Starts equal to m_isGoingForward, as m_lastIsLookingForward does to m_isLookingForward, so
    // comparing either pair before the first movement shows no change.
    bool m_isLastGoingForward = true;
    bool m_cameraFollowingInTouch = false;
    bool m_freeTrailsWhenTurning = true;
    bool m_moveUsingConstantSpeed = false;
    bool m_playerInPosition = false;
    bool m_firstAcceleration = false;
    bool m_lastIsLookingForward = true;
    float m_distanceAngle = 0;
    float m_timeMovingHexley = 0;
    float m_smoothDownVelocity = 0;
    float m_extraSpeedDelta = 0;
    float m_timeToChangeShakTimer = 0;
    float m_constantSpeed = 1;
    std::string m_motorSoundAddress;
    Engine::Vec2 m_motorSoundMinMaxPitch{1};
    Engine::Vec2 m_motorSoundMinMaxVolume{0};
    Engine::Vec3 m_touchWorldPos{0};
    Engine::Vec3 m_lookAtAngleDiff{0};
    Engine::Vec3 m_targetLocalPos{0};
    Engine::Vec3 m_smoothedLocalPosition{0};
    Engine::Vec3 m_currentLocalPosVelocity{0};
    Engine::Quat m_lookAtRotationInOneAxis{1, 0, 0, 0};
    Engine::Quat m_lookAtLerpedRotation{1, 0, 0, 0};
    Engine::Quat m_lookAtRotationInOneAxisHelicopter{1, 0, 0, 0};
    Engine::Quat m_currentLookAtHelicoRotation{1, 0, 0, 0};
    Engine::Tween m_extraRotationTween;
    Engine::RoutineHandle m_turningCR;
    Engine::RoutineHandle m_changeCameraTargetCR;
    float m_turningUnitWait = 0.05f;  ///< the seconds of one turn frame, fixed when the component is enabled
    LoopSoundRef m_motorSound;
    SoundRef m_accelerationSound;
    Engine::Ref<Engine::VectorFrameAnimator> m_frameAnimator;
    // Both animation assets give their pictures as Engine::Sprite, one at rest and two for the
    // turn, so these three fields can serve either look.
    Engine::AssetRef<Engine::Sprite> idleSprite;
    Engine::AssetRef<Engine::Sprite> turningFirstSprite;
    Engine::AssetRef<Engine::Sprite> turningSecondSprite;
};

}  // namespace ZEPHYRO
