#pragma once

#include "engine/math/curve.h"
#include "engine/scene/template.h"
#include "framework/sound/sound_string.h"

namespace ZEPHYRO {

/// How one plane flies and sounds, and which trails it leaves. Times are seconds, angles degrees, distances world
/// units.
class PlayerMovementData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<PlayerMovementData>& type);

    float targetSpeed = 5;
    float speedSmoothTime = 1;
    float targetRotationSpeed = 0;  ///< interpolation factor a second; 0 never turns
    bool useFingerDistance = true;
    /// Finger distances that give the lowest and the full speed; y is also the finger offset of the full tilt.
    Engine::Vec2 minMaxStartFollowingFingerRange{2, 5};
    float accelerationTimeMultiplier = 2;
    Engine::Curve accelerationCurve;
    float deccelerationTimeMultiplier = 2;
    Engine::Curve deccelerationCurve;
    float minDistanceToRotatePlayer = 3;
    float firstAccelerationDistanceToConsiderPlayerIsTurning = 5;
    float accelerationCorrectionTimeThatBlocksRotation = 1.33f;
    float constantSpeedWhenNoTouchRelative = 0.15f;
    float targetIdleAngle = 0;
    float idleAngleRotationSpeed = 1;
    bool useIdleShakePlayer = false;
    bool shakeWhileMoving = false;
    /// x smoothing time, y seconds between new wobble targets, z wobble radius.
    Engine::Vec3 shakeIdleParamsXSmoothYTimeResetTimeZShakeAmount{1, 0.5f, 0.8f};
    bool tweenRotation = false;
    bool hasTrail = true;
    bool trailOpensInTheEnd = true;
    Engine::AssetRef<Engine::Template> trailTemplate;
    Engine::Vec3 trailLocalPosition{0};
    bool hasMotorOrWindTrail = false;
    Engine::AssetRef<Engine::Template> windOrMotorTrailTemplate;
    Engine::Vec3 windOrMotorTrailLocalPosition{0};
    Engine::Vec3 eatParticlesLocalPosition{0};
    bool rotatePlayer = true;
    float timeToTurn = 2;
    bool useHelicopterRotation = false;
    /// Tilt in flight: x facing right, y facing left; y also bounds the tilt that the finger gives.
    Engine::Vec2 helicopterIdleRotationAndMoveAngle{0};
    float smoothHelicopterRotationTime = 1;
    bool useExtraSpeedGoingDown = false;
    float extraSpeedGoingDown = 1;
    float extraSpeedGoingDownTime = 0.2f;
    SoundString MotorSound;
    SoundString MotorStartMovingSound;
    Engine::Vec2 MotorSoundIdleToMoveVolume{0};  ///< x at rest, y in flight
    Engine::Vec2 MotorSoundIdleToMovePitch{0};
    float movingPlayerCamLookAtDistance = 7.5f;
    float idlePlayerCamLookAtDistance = 2.5f;
    float timeToWaitToChangeCameraTargetAcceleration = 1;
    float timeToWaitToChangeCameraTargetDecceleration = 0.25f;
};

}  // namespace ZEPHYRO
