/*
 * Exposes a plane's flight settings to the engine by name, from speed and turning to trails, motor
 * sound and camera distances. There is no behaviour here: each entry ties a string to a member,
 * and the registration at the end makes the type known to the engine.
 */
#include "worlds/zephyro/flight/player/player_movement_data.h"

namespace ZEPHYRO {

// A new setting needs an entry here as well as its member, or the engine does not learn of it. The
// string is separate from the C++ name, so a member can be renamed without the engine noticing as
// long as its string is kept.
void PlayerMovementData::Describe(Engine::Type<PlayerMovementData>& type) {
    using Self = PlayerMovementData;
    type.Field("targetSpeed", &Self::targetSpeed);
    type.Field("speedSmoothTime", &Self::speedSmoothTime);
    type.Field("targetRotationSpeed", &Self::targetRotationSpeed);
    type.Field("useFingerDistance", &Self::useFingerDistance);
    type.Field("minMaxStartFollowingFingerRange", &Self::minMaxStartFollowingFingerRange);
    type.Field("accelerationTimeMultiplier", &Self::accelerationTimeMultiplier);
    type.Field("accelerationCurve", &Self::accelerationCurve);
    // The spelling with a double c is the same in the string and the member, here and in the
    // camera wait near the end; a change to the string alone would give the engine a different
    // name.
    type.Field("deccelerationTimeMultiplier", &Self::deccelerationTimeMultiplier);
    type.Field("deccelerationCurve", &Self::deccelerationCurve);
    type.Field("minDistanceToRotatePlayer", &Self::minDistanceToRotatePlayer);
    type.Field("firstAccelerationDistanceToConsiderPlayerIsTurning",
               &Self::firstAccelerationDistanceToConsiderPlayerIsTurning);
    type.Field("accelerationCorrectionTimeThatBlocksRotation", &Self::accelerationCorrectionTimeThatBlocksRotation);
    type.Field("constantSpeedWhenNoTouchRelative", &Self::constantSpeedWhenNoTouchRelative);
    type.Field("targetIdleAngle", &Self::targetIdleAngle);
    type.Field("idleAngleRotationSpeed", &Self::idleAngleRotationSpeed);
    type.Field("useIdleShakePlayer", &Self::useIdleShakePlayer);
    type.Field("shakeWhileMoving", &Self::shakeWhileMoving);
    type.Field("shakeIdleParamsXSmoothYTimeResetTimeZShakeAmount",
               &Self::shakeIdleParamsXSmoothYTimeResetTimeZShakeAmount);
    type.Field("tweenRotation", &Self::tweenRotation);
    // Two trails are described side by side, each with a flag, a template and a local position.
    type.Field("hasTrail", &Self::hasTrail);
    type.Field("trailOpensInTheEnd", &Self::trailOpensInTheEnd);
    type.Field("trailTemplate", &Self::trailTemplate);
    type.Field("trailLocalPosition", &Self::trailLocalPosition);
    type.Field("hasMotorOrWindTrail", &Self::hasMotorOrWindTrail);
    type.Field("windOrMotorTrailTemplate", &Self::windOrMotorTrailTemplate);
    type.Field("windOrMotorTrailLocalPosition", &Self::windOrMotorTrailLocalPosition);
    type.Field("eatParticlesLocalPosition", &Self::eatParticlesLocalPosition);
    type.Field("rotatePlayer", &Self::rotatePlayer);
    type.Field("timeToTurn", &Self::timeToTurn);
    type.Field("useHelicopterRotation", &Self::useHelicopterRotation);
    type.Field("helicopterIdleRotationAndMoveAngle", &Self::helicopterIdleRotationAndMoveAngle);
    type.Field("smoothHelicopterRotationTime", &Self::smoothHelicopterRotationTime);
    type.Field("useExtraSpeedGoingDown", &Self::useExtraSpeedGoingDown);
    type.Field("extraSpeedGoingDown", &Self::extraSpeedGoingDown);
    type.Field("extraSpeedGoingDownTime", &Self::extraSpeedGoingDownTime);
    // The motor sound names begin with a capital, unlike the others, and the strings follow their
    // members in this.
    type.Field("MotorSound", &Self::MotorSound);
    type.Field("MotorStartMovingSound", &Self::MotorStartMovingSound);
    type.Field("MotorSoundIdleToMoveVolume", &Self::MotorSoundIdleToMoveVolume);
    type.Field("MotorSoundIdleToMovePitch", &Self::MotorSoundIdleToMovePitch);
    type.Field("movingPlayerCamLookAtDistance", &Self::movingPlayerCamLookAtDistance);
    type.Field("idlePlayerCamLookAtDistance", &Self::idlePlayerCamLookAtDistance);
    type.Field("timeToWaitToChangeCameraTargetAcceleration", &Self::timeToWaitToChangeCameraTargetAcceleration);
    type.Field("timeToWaitToChangeCameraTargetDecceleration", &Self::timeToWaitToChangeCameraTargetDecceleration);
}
ENGINE_REGISTER(PlayerMovementData);

}  // namespace ZEPHYRO
