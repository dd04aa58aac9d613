/*
 * Turns finger positions or a custom target into a heading and a speed, and steps the plane along
 * them each frame. The touch callbacks store where the finger is and whether the plane is moving;
 * Update() then picks the target, eases the heading through LookAtAngle(), smooths the speed in
 * Move() and publishes angle, speed and camera point to the modular data. Changes of side, camera
 * follow and arrival run as routines beside Update() and share its direction flags, so they are
 * stopped or restarted when those flags change. Movement data has to be assigned first: without
 * it, or without the modular data, Update() returns at once.
 */
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_frame_animator.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/trails_plane_controller.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

using Modules = PlayerZephyroModularData;

constexpr float kLongestTurnFrame = 0.07f;    // seconds
constexpr float kConstantSpeedStep = 0.016f;  // units a frame, whatever the frame's length
constexpr float kSpeedScale = 0.016f;         // the speed is kept in units a frame at 60 frames a second
// A target speed of 5 with every factor at 1 is kept as 5 * 0.016 = 0.08, which moves the plane
// 0.08 * 59 = 4.72 units a second.
constexpr float kUnitsPerSpeed = 59;          // units a second for a speed of 1
constexpr float kArrivalDistance = 1;         // from the custom target
constexpr float kArrivalGlide = 0.2f;         // seconds
constexpr float kOutOfBandsMargin = 2;        // units beyond the map's band before the plane turns back
constexpr float kBackIntoBandsTurnRate = 2.5f;
constexpr float kFingerRecovery = 0.75f;  // a second
constexpr float kDiveFade = 0.75f;
constexpr float kFacingAngle = 4;  // degrees within which the plane faces its target
constexpr float kFlatTiltAngle = 1;
constexpr float kUnsteeredTiltRate = 0.4f;
constexpr float kBandPush = 1;  // units ahead of a finger held beyond the band
constexpr float kBandPushBelow = 0.5f;
constexpr float kFirstAccelerationLevel = 0.5f;
constexpr float kRockAngle = 10;  // degrees either way
constexpr float kRockSeconds = 4;
constexpr float kMotorSwapFade = 0.2f;
constexpr float kMotorStopFade = 1;
constexpr float kMotorGlide = 1;

// fmod keeps the sign of its input, so negative angles are lifted by a full turn: -30 gives 330
// and 750 gives 30. The direction tests in Update() rely on this range.
float NormalisedAngle(float degrees) {
    const float angle = std::fmod(degrees, 360.f);
    return angle < 0 ? angle + 360 : angle;
}

// A curve without keys counts as a straight line, so progress passes through unchanged.
float CurveAt(const Curve& curve, float time) { return curve.Keys().empty() ? time : curve.Evaluate(time); }

}  // namespace

void PlayerMovementZephyro::Describe(Type<PlayerMovementZephyro>& type) {
    using Self = PlayerMovementZephyro;
    type.Field("useSVG", &Self::useSVG);
    type.Field("bodyRend", &Self::bodyRend);
    type.Field("bodySpriteRenderer", &Self::bodySpriteRenderer);
    type.Field("PlayerModules", &Self::PlayerModules);
    type.Field("spritesParent", &Self::spritesParent);
    // The heading code writes to this transform and the next one without a null test, hence
    // Required(). The other transforms are tested before each use.
    type.Field("rotationZPivotParent", &Self::rotationZPivotParent).Required();
    type.Field("rotationVectorTransform", &Self::rotationVectorTransform).Required();
    type.Field("yScalePivotParent", &Self::yScalePivotParent);
    type.Field("playerBodyTransform", &Self::playerBodyTransform);
    type.Field("onTurnDisableObjectsParent", &Self::onTurnDisableObjectsParent);
    type.Field("extraTweenerTransform", &Self::extraTweenerTransform);
    type.Field("cameraTargetPositionTransform", &Self::cameraTargetPositionTransform);
    type.Field("mapMinYPos", &Self::mapMinYPos);
    type.Field("mapMaxYPos", &Self::mapMaxYPos);
    type.Field("turningAnimationFrameSwitchTime", &Self::turningAnimationFrameSwitchTime);
    type.Field("useRigidbody", &Self::useRigidbody);
    type.Field("rb", &Self::rb);
    type.Field("allowTouch", &Self::allowTouch);
    type.Operation("SetPlayerMoving", &Self::SetPlayerMoving);
    type.Operation("ResetMovement", &Self::ResetMovement);
    type.Operation("SetInPosition", &Self::SetInPosition);
    type.Operation("BlockMovement", &Self::BlockMovement);
    type.Operation("AllowMovement", &Self::AllowMovement);
    type.Operation("StopMotorSound", &Self::StopMotorSound);
    type.Operation("MoveUsingConstantSpeed", &Self::MoveUsingConstantSpeed);
}
ENGINE_REGISTER(PlayerMovementZephyro);

// Set-up ------------------------------------------------------------------------------------------------------------

void PlayerMovementZephyro::OnEnable() {
    QY::TouchManager::AddTouchListener(this);
    GameManagerZephyro::AssignPlayerModularDataIfNull(PlayerModules);
    // Turn() waits m_turningUnitWait between frames, and this cap applies to it: a setting of 0.1
    // waits 0.07 seconds.
    turningAnimationFrameSwitchTime = std::min(kLongestTurnFrame, turningAnimationFrameSwitchTime);
    m_turningUnitWait = turningAnimationFrameSwitchTime;
    // Without lerp the heading snaps to 0 degrees, so the rate of 1 has no effect.
    if (m_data) LookAtAngle(0, 1, m_data->rotatePlayer, false);
    m_isGoingForward = m_isLookingForward = true;
    if (useSVG && bodyRend) m_frameAnimator = bodyRend->GetComponent<VectorFrameAnimator>();
    // If no body turns up, the flag is cleared and MoveBy() moves the transform instead.
    if (useRigidbody && !rb) {
        rb = GetComponent<RigidBody>();
        if (!rb) {
            Log::Error("No Rigidbody found even though useRigidbody is on");
            useRigidbody = false;
        }
    }
}

void PlayerMovementZephyro::OnDisable() {
    QY::TouchManager::RemoveTouchListener(this);
    // Clearing the loop's handle here lets the next idle or moving motor call start a fresh loop
    // after the object is enabled again.
    StopMotorSound();
}

// Set-up shared by both AssignMovementData() overloads. A null reference still replaces m_data, so
// the callers test m_data again before they go on.
void PlayerMovementZephyro::ApplyCommon(AssetRef<PlayerMovementData> movementData) {
    m_data = movementData;
    if (!m_data) return;
    if (m_data->rotatePlayer) {
        LookAt(m_touchWorldPos, false);
    } else {
        LookAtAngle(0, 1, false, false);
    }
    if (playerBodyTransform) playerBodyTransform->SetLocalPosition(Vec3(0));
    ResetRotation(false);

    // The old rocking tween must end before the rotation is reset, or it would go on writing to
    // the same transform.
    m_extraRotationTween.Kill();
    if (extraTweenerTransform) {
        extraTweenerTransform->SetLocalRotation(Quat(1, 0, 0, 0));
        if (m_data->tweenRotation) {
            // Starting at -10 degrees makes the sweep to 10 symmetrical about level; each way
            // takes four seconds.
            extraTweenerTransform->SetLocalEulerAngles({0, 0, -kRockAngle});
            m_extraRotationTween =
                Tweens::RotateLocal(extraTweenerTransform, kRockAngle, kRockSeconds).Easing(Ease::InOutSine).PingPong();
        }
    }
}

void PlayerMovementZephyro::AssignMovementData(AssetRef<PlayerMovementData> movementData,
                                               AssetRef<PlayerAnimationData> animationData) {
    ApplyCommon(movementData);
    if (!m_data) return;
    if (animationData) {
        m_freeTrailsWhenTurning = animationData->freeTrailsWhenTurning;
        turningAnimationFrameSwitchTime = animationData->turningAnimationFrameSwitchTime;
        // OnEnable() looks for the animator only when useSVG is on and a body is set, so it may
        // still be absent here.
        if (!m_frameAnimator && bodyRend) m_frameAnimator = bodyRend->GetComponent<VectorFrameAnimator>();
        if (m_frameAnimator) {
            // The order matters: index 0 is the resting body, 1 and 2 are the turning frames that
            // ShowTurnFrame() asks for.
            m_frameAnimator->SetFrames({animationData->bodySVGAsset, animationData->bodyTurningFirstFrameSVGAsset,
                                        animationData->bodyTurningSecondFrameSVGAsset});
            m_frameAnimator->SetFrameIndex(0);
        }
    }
    // The loop starts silent at its idle pitch. A later call to PlayIdleMotorSound() or
    // PlayMovingMotorSound() brings the volume up.
    StartMotorLoop(0, m_data->MotorSoundIdleToMovePitch.x);
    SetBodyVisible();
    // With the last direction set to forward, an Update() that finds the heading pointing left
    // starts Turn().
    m_isLastGoingForward = true;
}

void PlayerMovementZephyro::AssignMovementData(AssetRef<PlayerMovementData> movementData,
                                               AssetRef<PlayerAnimationSpriteData> animationData) {
    ApplyCommon(movementData);
    if (!m_data) return;
    if (animationData) {
        m_freeTrailsWhenTurning = animationData->freeTrailsWhenTurning;
        turningAnimationFrameSwitchTime = std::min(kLongestTurnFrame, animationData->turningAnimationFrameSwitchTime);
        // The three sprites are kept because ShowTurnFrame() swaps between them during a turn.
        idleSprite = animationData->bodyAsset;
        turningFirstSprite = animationData->bodyTurningFirstFrameAsset;
        turningSecondSprite = animationData->bodyTurningSecondFrameAsset;
        if (bodySpriteRenderer) bodySpriteRenderer->sprite = idleSprite;
    }
    StartMotorLoop(0, m_data->MotorSoundIdleToMovePitch.x);
    // Has to come before SetBodyVisible(), which picks the renderer by this flag. Turn frames are
    // shown as sprites from here on.
    useSVG = false;
    SetBodyVisible();
    m_isLastGoingForward = true;
}

// Shows one renderer and leaves the other as it is. The sprite renderer also serves when useSVG is
// on but no vector body is set.
void PlayerMovementZephyro::SetBodyVisible() {
    if (useSVG && bodyRend) {
        bodyRend->SetEnabled(true);
        bodyRend->color = Color(1, 1, 1, 1);
    } else if (bodySpriteRenderer) {
        bodySpriteRenderer->SetEnabled(true);
        bodySpriteRenderer->color = Color(1, 1, 1, 1);
    }
}

// Each frame --------------------------------------------------------------------------------------------------------

bool PlayerMovementZephyro::Flag(const AssetRef<QY::Modular::BoolVariable> Modules::* flag) const {
    // Without modular data each flag reads as false, so movement and touch count as not allowed.
    return PlayerModules && IsTrue((*PlayerModules).*flag);
}

void PlayerMovementZephyro::SetModular(const AssetRef<QY::Modular::BoolVariable> Modules::* flag, bool value) {
    if (PlayerModules) SetFlag((*PlayerModules).*flag, value);
}

Vec3 PlayerMovementZephyro::Position() const { return GetTransform().Position(); }

void PlayerMovementZephyro::Update() {
    if (!m_data || !PlayerModules) return;
    // Clearing the velocity first makes a body stand still in any frame where Move() isn't
    // reached; otherwise MoveBy() sets it again below.
    if (useRigidbody && rb) rb->SetVelocity(Vec2(0));

    // This is the heading the previous frame left behind, since Move() changes it further down.
    // The directions are therefore settled before the step is taken.
    const float angle = NormalisedAngle(rotationVectorTransform->LocalEulerAngles().z);
    if (PlayerModules->CurrentAngle) PlayerModules->CurrentAngle->SetRuntimeValue(angle);
    // Forward means the right half of the circle. An angle of 300 is forward and down, 200 is
    // backward and down, and exactly 90 or 270 counts as backward.
    m_isGoingForward = angle < 90 || angle > 270;
    m_isGoingDown = angle > 180;
    SetModular(&Modules::IsGoingForward, m_isGoingForward);

    // Comparing with the last direction starts one turn per change of side. A turn still running
    // is stopped first, and the new one continues from the frame it had reached.
    if (m_isGoingForward != m_isLastGoingForward) {
        m_turningCR.Stop();
        m_turningCR = StartRoutine(Turn());
        m_isLastGoingForward = m_isGoingForward;
    }

    if (Flag(&Modules::AllowMovement)) {
        if (Flag(&Modules::IsGoingToCustomPosition)) {
            // If there is no target variable the plane's own position stands in, the distance is 0
            // and the plane arrives at once.
            const Vec3 target =
                PlayerModules->CustomTargetPosition ? PlayerModules->CustomTargetPosition->value() : Position();
            if (glm::distance(Vec2(Position()), Vec2(target)) > kArrivalDistance) {
                // Cleared while the plane is under way, so that SetInPosition() will accept the
                // coming arrival.
                m_playerInPosition = false;
                Move(target);
            } else {
                SetInPosition();
            }
        } else {
            Move(m_touchWorldPos);
            if (m_data->useIdleShakePlayer) IdleShake();
        }
        // For these planes LookAtAngle() leaves the visible pivot alone, and the tilt is what
        // turns it.
        if (m_data->useHelicopterRotation) HelicopterTilt();
    }

    // Runs even while movement is blocked, so the camera point and the published position stay
    // current.
    const Vec3 lookAt = GetCameraTargetPosition();
    if (PlayerModules->CurrentLookAtPosition) PlayerModules->CurrentLookAtPosition->Set(lookAt);
    if (PlayerModules->CurrentWorldPosition) PlayerModules->CurrentWorldPosition->Set(Position());
}

// Picks a new random offset at fixed intervals and lets the body glide towards it. With the
// default values that is a point within 0.8 units every half second. The offset goes to the body's
// local position, not to the position that Move() steps.
void PlayerMovementZephyro::IdleShake() {
    const Vec3 shake = m_data->shakeIdleParamsXSmoothYTimeResetTimeZShakeAmount;
    m_timeToChangeShakTimer += Time::Delta();
    if (m_timeToChangeShakTimer > shake.y) {
        m_timeToChangeShakTimer = 0;
        // A zero target brings the body back to its centre smoothly instead of stopping it
        // off-centre. The choice is made when the timer runs out, so it can lag by up to one
        // interval.
        const bool still = Flag(&Modules::IsInPrimaryEvent) || (m_movingPlayer && !m_data->shakeWhileMoving);
        m_targetLocalPos = still ? Vec3(0) : Vec3(Random::InsideUnitCircle() * shake.z, 0);
    }
    if (!playerBodyTransform) return;
    m_smoothedLocalPosition = SmoothDamp(playerBodyTransform->LocalPosition(), m_targetLocalPos,
                                         m_currentLocalPosVelocity, shake.x, Time::Delta());
    playerBodyTransform->SetLocalPosition(m_smoothedLocalPosition);
}

void PlayerMovementZephyro::Move(Vec3 target) {
    // Either branch updates both m_forward and m_accelerationNormalized, which the rest of the
    // method uses, so it has to run before the step.
    if (m_movingPlayer || Flag(&Modules::IsGoingToCustomPosition)) {
        Accelerate(target);
    } else {
        SlowDown();
    }

    // Constant speed skips the smoothing and the speed reports, but the heading above is still
    // steered. A speed of 5 moves the transform 0.08 units a frame, while a rigid body gets 5
    // units a second.
    if (m_moveUsingConstantSpeed) {
        MoveBy(m_forward * m_constantSpeed * kConstantSpeedStep, m_forward * m_constantSpeed);
        return;
    }

    const float lowest = m_data->constantSpeedWhenNoTouchRelative;
    // Even at zero acceleration the plane keeps gliding. With the defaults, a finger factor of 1
    // and no bonus, the speed settles at 5 * 0.15 * 0.016 = 0.012, about 0.7 units a second.
    const float base = Remap(m_accelerationNormalized, 0, 1, lowest, 1);
    const float finger = FingerFactor(target);
    const float bonus = DiveBonus();
    const float multiplier = PlayerModules->SpeedMultiplier ? PlayerModules->SpeedMultiplier->value() : 1.f;
    const float wanted = (bonus + base * m_data->targetSpeed * finger) * multiplier * kSpeedScale;
    // m_smoothDownVelocity carries the smoothing state from frame to frame; clear it together with
    // m_currentSpeed, as ResetMovement() does.
    m_currentSpeed = SmoothDamp(m_currentSpeed, wanted, m_smoothDownVelocity, m_data->speedSmoothTime, Time::Delta());

    MoveBy(m_forward * m_currentSpeed * Time::Delta() * kUnitsPerSpeed, m_forward * m_currentSpeed * kUnitsPerSpeed);

    if (PlayerModules->CurrentSpeed) PlayerModules->CurrentSpeed->SetRuntimeValue(m_currentSpeed);
    if (PlayerModules->CurrentSpeedNormalized) {
        // Smoothing only creeps up on its goal, so both ends are pulled in by 0.01 to let 0 and 1
        // be reached. With the defaults the range is 0.76 to 4.99: a speed of 0.08 is 5 and clamps
        // to 1, while 0.012 is 0.75 and clamps to 0.
        const float low = 0.01f + m_data->targetSpeed * lowest;
        const float high = m_data->targetSpeed - 0.01f;
        const float normalised = (m_currentSpeed / kSpeedScale - low) / (high - low);
        PlayerModules->CurrentSpeedNormalized->SetRuntimeValue(std::clamp(normalised, 0.f, 1.f));
    }
}

// The two arguments describe the same motion in different units: the offset is for this frame, the
// velocity is per second. A rigid body receives only the velocity, the transform only the offset.
void PlayerMovementZephyro::MoveBy(Vec3 offset, Vec3 velocity) {
    if (useRigidbody && rb) {
        rb->SetVelocity(Vec2(velocity));
    } else {
        GetTransform().Move(offset);
    }
}

void PlayerMovementZephyro::Accelerate(Vec3 target) {
    // Accelerate() and SlowDown() run the same clock in opposite directions, so a touch during the
    // slow-down picks up from the point reached. At a multiplier of 2 the full range takes half a
    // second.
    m_accelerationTime = std::clamp(m_accelerationTime + Time::Delta() * m_data->accelerationTimeMultiplier, 0.f, 1.f);
    m_accelerationNormalized = CurveAt(m_data->accelerationCurve, m_accelerationTime);
    const float distance = glm::distance(Vec2(Position()), Vec2(target));
    // After a touch close to the plane the heading is held for a while, so the plane doesn't swing
    // round to a finger right beside it. With the defaults it is released after 1.33 seconds, or
    // earlier once the finger is more than 5 units away; turning then starts on the next frame.
    if (m_firstAcceleration && m_timeMovingHexley < m_data->accelerationCorrectionTimeThatBlocksRotation) {
        if (distance > m_data->firstAccelerationDistanceToConsiderPlayerIsTurning) m_firstAcceleration = false;
    } else if (distance >= m_data->minDistanceToRotatePlayer) {
        LookAt(target, true);
        m_firstAcceleration = false;
    }
}

void PlayerMovementZephyro::SlowDown() {
    m_accelerationTime = std::clamp(m_accelerationTime - Time::Delta() * m_data->deccelerationTimeMultiplier, 0.f, 1.f);
    m_accelerationNormalized = CurveAt(m_data->deccelerationCurve, m_accelerationTime);

    float rate = m_data->idleAngleRotationSpeed;
    const float y = Position().y;
    // A missing limit becomes infinite, so the test below never fires on that side.
    const float low = mapMinYPos ? mapMinYPos->value() : -std::numeric_limits<float>::infinity();
    const float high = mapMaxYPos ? mapMaxYPos->value() : std::numeric_limits<float>::infinity();
    // Outside the band the plane first levels out, and only beyond two more units does it head
    // back. With a lower limit of -10 and the plane flying right, y = -11 aims at 0 degrees and y
    // = -13 climbs at 35. The stored angle stays in force after the plane has returned, until
    // something else sets it.
    if (y <= low || y >= high) {
        rate = kBackIntoBandsTurnRate;
        m_idleTargetAngle = m_isGoingForward ? 0 : 180;
        if (y < low - kOutOfBandsMargin) m_idleTargetAngle = m_isGoingForward ? 35 : 160;
        if (y > high + kOutOfBandsMargin) m_idleTargetAngle = m_isGoingForward ? -35 : 200;
    }
    LookAtAngle(m_idleTargetAngle, rate, m_data->rotatePlayer, true);
}

// Gives the share of the speed that the finger's distance allows. With a range of 2 to 5 and a
// lowest share of 0.15, a finger 3.5 units away gives 0.575.
float PlayerMovementZephyro::FingerFactor(Vec3 target) {
    const float lowest = m_data->constantSpeedWhenNoTouchRelative;
    // After release the share climbs back to 1 by 0.75 a second, so the slow-down is left to the
    // acceleration. From 0.15 that takes about 1.1 seconds.
    if (!m_movingPlayer) {
        if (m_distanceFromTouchSpeed < 1)
            m_distanceFromTouchSpeed = std::clamp(m_distanceFromTouchSpeed + kFingerRecovery * Time::Delta(), 0.f, 1.f);
    } else if (m_data->useFingerDistance) {
        const Vec2 range = m_data->minMaxStartFollowingFingerRange;
        m_distanceFromTouchSpeed =
            std::clamp(Remap(glm::distance(Position(), target), range.x, range.y, lowest, 1), lowest, 1.f);
    } else {
        m_distanceFromTouchSpeed = 1;
    }
    return m_distanceFromTouchSpeed;
}

float PlayerMovementZephyro::DiveBonus() {
    if (!m_data->useExtraSpeedGoingDown) return 0;
    const float angle = PlayerModules->CurrentAngle ? PlayerModules->CurrentAngle->value() : 0.f;
    if (m_isGoingDown) {
        // The bonus grows with the steepness of the dive and is full at 40 degrees below level.
        // Flying right, 340 gives about 0.5; flying left, 200 gives 0.5.
        m_extraSpeedDelta = m_isGoingForward ? Remap(angle, 359.9f, 320, 0, 1) : Remap(angle, 180, 220, 0, 1);
    } else {
        // The setting works as a rate here, so a larger value fades faster. At 0.2 the bonus loses
        // 0.15 a second and takes about 6.7 seconds to go from full to none.
        m_extraSpeedDelta -= Time::Delta() * m_data->extraSpeedGoingDownTime * kDiveFade;
    }
    m_extraSpeedDelta = std::clamp(m_extraSpeedDelta, 0.f, 1.f);
    // The bonus is a distance a frame already, yet it is scaled by the frame's length once more.
    return m_extraSpeedDelta * m_data->extraSpeedGoingDown * Time::Delta();
}

void PlayerMovementZephyro::HelicopterTilt() {
    const Vec2 tilt = m_data->helicopterIdleRotationAndMoveAngle;
    const bool steering = Flag(&Modules::IsMovingTouch);
    float target = 0;
    if (m_movingPlayer && steering) {
        const float range = m_data->minMaxStartFollowingFingerRange.y;
        // The finger's sideways offset sets the tilt. With a tilt of (-20, 20) and a range of 5, a
        // finger 2.5 units to the right gives -10 degrees. The clamp then holds the tilt to the
        // size of y on both sides.
        target = Remap(m_touchWorldPos.x - Position().x, -range, range, tilt.y, tilt.x);
        target = std::clamp(target, -std::abs(tilt.y), std::abs(tilt.y));
    } else if (m_movingPlayer) {
        target = m_isLookingForward ? tilt.x : tilt.y;
    }
    m_lookAtRotationInOneAxisHelicopter = FromAngle(target);
    // When the body has been mirrored the tilt jumps to its new value, rather than easing across
    // from the side it has just left.
    if (m_isLookingForward != m_lastIsLookingForward) {
        m_currentLookAtHelicoRotation = m_lookAtRotationInOneAxisHelicopter;
        m_lastIsLookingForward = m_isLookingForward;
    }
    // This too is a rate: a larger setting tilts faster. Without a steering finger the tilt
    // follows at 0.4 of it.
    const float rate = m_data->smoothHelicopterRotationTime * (steering ? 1 : kUnsteeredTiltRate);
    m_currentLookAtHelicoRotation =
        Slerp(m_currentLookAtHelicoRotation, m_lookAtRotationInOneAxisHelicopter, Time::Delta() * rate);
    rotationZPivotParent->SetLocalRotation(m_currentLookAtHelicoRotation);
}

// Heading -----------------------------------------------------------------------------------------------------------

bool PlayerMovementZephyro::LookAt(Vec3 position, bool lerp) {
    if (!m_data) return false;
    m_lookAtAngleDiff = position - rotationZPivotParent->Position();
    // A position of exactly zero stands for no target and sends the heading to 0 degrees.
    // OnTouchBegan() ignores a zero position in the same way.
    if (position == Vec3(0)) return LookAtAngle(0, m_data->targetRotationSpeed, m_data->rotatePlayer, lerp);
    const float angle = glm::degrees(std::atan2(m_lookAtAngleDiff.y, m_lookAtAngleDiff.x));
    const float multiplier =
        PlayerModules && PlayerModules->AngleSpeedMultiplier ? PlayerModules->AngleSpeedMultiplier->value() : 1.f;
    return LookAtAngle(angle, m_data->targetRotationSpeed * multiplier, m_data->rotatePlayer, lerp);
}

// Every change of heading goes through here, so m_forward, the eased rotation and
// rotationVectorTransform stay in step. Returns true once the eased heading is within 4 degrees of
// the wanted one.
bool PlayerMovementZephyro::LookAtAngle(float angle, float targetRotationSpeed, bool rotatePlayer, bool lerp) {
    m_lookAtRotationInOneAxis = FromAngle(angle);
    // The factor is clamped so that a long frame lands on the target instead of passing it, and
    // the result is normalised because blending quaternions shortens them. A rate of 2.5 over
    // 0.016 seconds covers 4% of the blend.
    m_lookAtLerpedRotation = lerp ? glm::normalize(Lerp(m_lookAtLerpedRotation, m_lookAtRotationInOneAxis,
                                                        std::clamp(Time::Delta() * targetRotationSpeed, 0.f, 1.f)))
                                  : m_lookAtRotationInOneAxis;
    m_forward = m_lookAtLerpedRotation * Vec3(1, 0, 0);
    m_distanceAngle = Approximately(m_lookAtRotationInOneAxis, m_lookAtLerpedRotation)
                          ? 0
                          : AngleBetween(m_lookAtRotationInOneAxis, m_lookAtLerpedRotation);
    rotationVectorTransform->SetLocalRotation(m_lookAtLerpedRotation);
    const bool helicopter = m_data && m_data->useHelicopterRotation;
    // A plane that doesn't rotate still flies along m_forward; only its visible pivot stays as it
    // was.
    if (rotatePlayer && !helicopter) rotationZPivotParent->SetLocalRotation(m_lookAtLerpedRotation);
    return m_distanceAngle < kFacingAngle;
}

// Eases with this plane's own rotation setting, and rotates the body if no data is assigned.
bool PlayerMovementZephyro::LookAtAngle(float angle, float targetRotationSpeed) {
    return LookAtAngle(angle, targetRotationSpeed, !m_data || m_data->rotatePlayer, true);
}

void PlayerMovementZephyro::ScaleToLookDirection() {
    if (yScalePivotParent) {
        Vec3 scale = yScalePivotParent->LocalScale();
        const float sign = m_isGoingForward ? 1.f : -1.f;
        // A rotating plane that heads left would be upside down, so it is mirrored in y; one that
        // stays level is mirrored in x. Taking the absolute value first makes repeated calls
        // harmless and keeps the size.
        if (!m_data || m_data->rotatePlayer) {
            scale.y = sign * std::abs(scale.y);
        } else {
            scale.x = sign * std::abs(scale.x);
        }
        yScalePivotParent->SetLocalScale(scale);
    }
    // Records which way the body is drawn. It can differ from m_isGoingForward until a turn
    // reaches its middle, and Turn() and HelicopterTilt() depend on that.
    m_isLookingForward = m_isGoingForward;
}

void PlayerMovementZephyro::ResetRotation(bool forceGoForward) {
    const float idle = m_data ? m_data->targetIdleAngle : 0.f;
    // Subtracting from 540 mirrors the angle to the left side: an idle angle of 10 becomes 530,
    // the same heading as 170.
    m_idleTargetAngle = !forceGoForward && !m_isGoingForward ? 540 - idle : idle;
    LookAtAngle(m_idleTargetAngle, 1, true, false);
    if (yScalePivotParent) yScalePivotParent->SetLocalScale(Vec3(1));
    rotationZPivotParent->SetLocalRotation(Quat(1, 0, 0, 0));
    rotationVectorTransform->SetLocalEulerAngles(Vec3(0));
    // Has to be last, because setting the scale to 1 above wiped out any mirroring.
    ScaleToLookDirection();
}

void PlayerMovementZephyro::ResetMovement() {
    SetPlayerMoving(false);
    // A turn stopped halfway never reaches its own clean-up, so its flag, its frame and the hidden
    // objects are restored here by hand.
    m_turningCR.Stop();
    m_playingTurnAnimation = false;
    ShowTurnFrame(0);
    if (onTurnDisableObjectsParent) onTurnDisableObjectsParent->Owner().SetActive(true);
    // Must precede ResetRotation(), which mirrors the body according to m_isGoingForward.
    m_isGoingForward = m_isLastGoingForward = true;
    ResetRotation(true);
    m_accelerationTime = m_accelerationNormalized = 0;
    m_currentSpeed = m_smoothDownVelocity = 0;
    m_extraSpeedDelta = 0;
}

// Flights -----------------------------------------------------------------------------------------------------------

void PlayerMovementZephyro::SetPlayerMoving(bool moving) {
    if (!m_data) {
        AssetRef<GameZephyroState> state;
        GameManagerZephyro::AssignGameStateIfNull(state);
        // This fallback sets only the data reference; the rest of ApplyCommon() doesn't run.
        if (state && state->CurrentPlane) m_data = state->CurrentPlane->Movement;
        if (!m_data) return Log::Error("No data!");
    }
    GameManagerZephyro::AssignPlayerModularDataIfNull(PlayerModules);
    if (!PlayerModules) return Log::Error("Could not load player data");

    m_movingPlayer = moving;
    // Drops a change still waiting for its delay, so that the latest start or stop decides what
    // the camera follows.
    m_changeCameraTargetCR.Stop();
    float delay = 0;
    if (moving) {
        m_timeMovingHexley = 0;
        Raise(PlayerModules->OnPlaneBeganMoving);
        delay = m_data->timeToWaitToChangeCameraTargetAcceleration;
        // A plane already at half its acceleration or more may steer towards the finger at once.
        if (m_accelerationNormalized >= kFirstAccelerationLevel) m_firstAcceleration = false;
        PlayMovingMotorSound();
    } else {
        m_idleTargetAngle = m_isGoingForward ? m_data->targetIdleAngle : 540 - m_data->targetIdleAngle;
        Raise(PlayerModules->OnPlaneEndedMoving);
        SetModular(&Modules::IsMovingTouch, false);
        delay = m_data->timeToWaitToChangeCameraTargetDecceleration;
        PlayIdleMotorSound();
    }
    // The routine is started only on an active object; otherwise the camera keeps its present
    // mode.
    if (Owner().ActiveInHierarchy()) m_changeCameraTargetCR = StartRoutine(ChangeCameraTarget(delay, moving));
}

Routine PlayerMovementZephyro::ChangeCameraTarget(float delay, bool following) {
    co_await Seconds(delay);
    m_cameraFollowingInTouch = following;
}

// Besides returning the point, this moves cameraTargetPositionTransform to it. The point is the
// plane itself when the camera is held to the centre, otherwise some distance ahead of it.
Vec3 PlayerMovementZephyro::GetCameraTargetPosition() {
    Vec3 point = Position();
    if (m_data && !Flag(&Modules::KidnapCameraToCenter)) {
        if (m_cameraFollowingInTouch) {
            float distance = m_data->movingPlayerCamLookAtDistance;
            if (m_data->useFingerDistance && !Flag(&Modules::IsGoingToCustomPosition)) {
                const Vec2 range = m_data->minMaxStartFollowingFingerRange;
                // The look-ahead grows with the finger's distance: 3.5 units in a range of 2 to 5
                // gives 5, halfway between 2.5 and 7.5. std::clamp needs the idle distance to be
                // no larger than the moving one.
                distance = std::clamp(Remap(glm::distance(Position(), m_touchWorldPos), range.x, range.y,
                                            m_data->idlePlayerCamLookAtDistance, m_data->movingPlayerCamLookAtDistance),
                                      m_data->idlePlayerCamLookAtDistance, m_data->movingPlayerCamLookAtDistance);
            }
            point += rotationVectorTransform->Right() * distance;
        } else {
            point.x += (m_isGoingForward ? 1 : -1) * m_data->idlePlayerCamLookAtDistance;
        }
    }
    if (cameraTargetPositionTransform) cameraTargetPositionTransform->SetPosition(point);
    return point;
}

void PlayerMovementZephyro::SetInPosition() {
    // Lets each arrival through once; Update() clears the mark when the plane is on its way again.
    if (m_playerInPosition || !PlayerModules) return;
    m_playerInPosition = true;
    // Covers the last stretch, up to one unit, since Update() stops steering at that distance.
    if (PlayerModules->CustomTargetPosition)
        Tweens::Move(GetTransform(), PlayerModules->CustomTargetPosition->value(), kArrivalGlide).Easing(Ease::Linear);
    LookAtAngle(0, 1, !m_data || m_data->rotatePlayer, false);
    StartRoutine(AfterArrival());
    // With movement off, Update() no longer calls Move(), which would otherwise push against the
    // glide.
    SetModular(&Modules::AllowMovement, false);
    SetPlayerMoving(false);
    // Has to follow SetPlayerMoving(false), which writes the idle angle itself.
    m_idleTargetAngle = 0;
    if (const auto& arrived = PlayerModules->OnPlaneReachedCustomPosition) {
        arrived->Raise();
        // Listeners serve for one arrival and must subscribe again for the next flight.
        arrived->RemoveAllListeners();
    }
}

Routine PlayerMovementZephyro::AfterArrival() {
    // SetInPosition() has just snapped the heading to 0. The wait gives Update() time to work out
    // m_isGoingForward from it before the body is mirrored.
    co_await NextFrame();
    if (!m_data || m_data->rotatePlayer) {
        ScaleToLookDirection();
        co_return;
    }
    if (!m_data->useHelicopterRotation) co_return;
    // Movement is off after an arrival, so Update() doesn't call HelicopterTilt() and this loop
    // levels the plane instead. It stops within one degree of level, as easing never quite gets
    // there.
    while (AngleBetween(rotationZPivotParent->LocalRotation(), Quat(1, 0, 0, 0)) > kFlatTiltAngle) {
        if (m_isLookingForward != m_lastIsLookingForward) {
            m_currentLookAtHelicoRotation = Quat(1, 0, 0, 0);
            m_lastIsLookingForward = m_isLookingForward;
        }
        m_currentLookAtHelicoRotation = Slerp(m_currentLookAtHelicoRotation, Quat(1, 0, 0, 0),
                                              m_data->smoothHelicopterRotationTime * Time::Delta());
        rotationZPivotParent->SetLocalRotation(m_currentLookAtHelicoRotation);
        co_await NextFrame();
    }
}

void PlayerMovementZephyro::BlockMovement() {
    SetModular(&Modules::AllowMovement, false);
    // The loop is only silenced, not stopped, so AllowMovement() can raise it again through the
    // same handle.
    if (m_motorSound) m_motorSound->SetTargetVolume(0);
}

void PlayerMovementZephyro::AllowMovement() {
    SetModular(&Modules::AllowMovement, true);
    PlayIdleMotorSound();
}

void PlayerMovementZephyro::MoveUsingConstantSpeed(bool useConstantSpeed, float speed) {
    m_moveUsingConstantSpeed = useConstantSpeed;
    m_constantSpeed = speed;
}

// Touch -------------------------------------------------------------------------------------------------------------

void PlayerMovementZephyro::OnTouchBegan(Vec3 worldPos) {
    if (!Owner().ActiveInHierarchy() || !Flag(&Modules::AllowMovement) || Flag(&Modules::IsGoingToCustomPosition))
        return;
    if (!Flag(&Modules::AllowTouch)) {
        if (const auto touch = QY::TouchManager::Instance()) touch->ForceEndLongTouch();
        return;
    }
    // Taking the plane's own z keeps depth out of the distances measured to the finger.
    if (worldPos != Vec3(0)) m_touchWorldPos = {worldPos.x, worldPos.y, Position().z};
    SetModular(&Modules::IsMovingTouch, true);
    // PlayerModules can't be null here: the AllowMovement test above would have read false and
    // returned.
    if (const auto& clicks = PlayerModules->Exploration_NumberOfMoveClicks)
        clicks->SetRuntimeValue(clicks->value() + 1);
    if (m_data && glm::distance(Vec2(Position()), Vec2(m_touchWorldPos)) < m_data->minDistanceToRotatePlayer)
        m_firstAcceleration = true;
    // Comes after m_firstAcceleration is set, because it clears that flag again if the plane is
    // already fast enough.
    SetPlayerMoving(true);
}

void PlayerMovementZephyro::OnTouchUpdated(Vec3 worldPos) {
    if (!Owner().ActiveInHierarchy() || !m_movingPlayer || !Flag(&Modules::AllowMovement) ||
        !Flag(&Modules::AllowTouch))
        return;
    // This clock is what ends the hold on the heading in Accelerate().
    m_timeMovingHexley += Time::Delta();
    m_touchWorldPos = {worldPos.x, worldPos.y, Position().z};
    const float low = mapMinYPos ? mapMinYPos->value() : -std::numeric_limits<float>::infinity();
    const float high = mapMaxYPos ? mapMaxYPos->value() : std::numeric_limits<float>::infinity();
    // A finger beyond the band is pulled back to its edge, so the plane isn't steered out. If it
    // then has too little sideways lead, the target is pushed on: flying right, a finger 0.2 units
    // ahead becomes 1.2, which keeps the plane moving along the edge.
    if (m_touchWorldPos.y <= low || m_touchWorldPos.y >= high) {
        m_touchWorldPos.y = std::clamp(m_touchWorldPos.y, low, high);
        if (m_touchWorldPos.x - Position().x < kBandPushBelow)
            m_touchWorldPos.x += m_isGoingForward ? kBandPush : -kBandPush;
    }
}

void PlayerMovementZephyro::OnTouchEnded(Vec3 /*worldPos*/, float /*velocityXScreen*/, float /*velocityYScreen*/) {
    // Lifting the finger doesn't end a flight to a custom position; SetInPosition() does that.
    if (m_movingPlayer && !Flag(&Modules::IsGoingToCustomPosition) && Flag(&Modules::AllowTouch))
        SetPlayerMoving(false);
}

// Turning -----------------------------------------------------------------------------------------------------------

void PlayerMovementZephyro::ShowTurnFrame(int frame) {
    // Remembered so that a restarted Turn() knows where the last one broke off.
    m_currentTurningFrame = frame;
    if (useSVG) {
        if (m_frameAnimator) m_frameAnimator->SetFrameIndex(float(frame));
        return;
    }
    if (!bodySpriteRenderer) return;
    bodySpriteRenderer->sprite = frame == 0 ? idleSprite : frame == 1 ? turningFirstSprite : turningSecondSprite;
}

Routine PlayerMovementZephyro::Turn() {
    // The delay applies to a fresh turn. One that replaces a turn already being shown carries on
    // at once.
    if (!m_playingTurnAnimation && m_data) co_await Seconds(m_data->timeToTurn);
    const auto trails = PlayerControllerZephyro::TrailsController();
    // If the plane swung back during the delay, the body already faces the right way and no frames
    // are played. A frame other than 0 means an interrupted turn, which still has to be finished.
    if (m_isLookingForward != m_isGoingForward || m_currentTurningFrame != 0) {
        m_playingTurnAnimation = true;
        if (m_freeTrailsWhenTurning && trails) trails->FreeTrail();
        if (onTurnDisableObjectsParent) onTurnDisableObjectsParent->Owner().SetActive(false);
        // Starts at frame 1, or stays on 2 if the last turn was stopped there.
        ShowTurnFrame(std::max(m_currentTurningFrame, 1));
        co_await Seconds(m_turningUnitWait);
        ShowTurnFrame(2);
        co_await Seconds(m_turningUnitWait);
        // The body is mirrored at the middle of the turn, between frames 2 and 1. With waits of
        // 0.07 the whole sequence takes 0.21 seconds.
        ScaleToLookDirection();
        ShowTurnFrame(1);
        co_await Seconds(m_turningUnitWait);
        ShowTurnFrame(0);
        if (onTurnDisableObjectsParent) onTurnDisableObjectsParent->Owner().SetActive(true);
        if (m_freeTrailsWhenTurning && trails) trails->PlayTrail();
    } else {
        ScaleToLookDirection();
    }
    if (playerBodyTransform) playerBodyTransform->SetLocalRotation(Quat(1, 0, 0, 0));
    m_playingTurnAnimation = false;
}

// Motor -------------------------------------------------------------------------------------------------------------

void PlayerMovementZephyro::StartMotorLoop(float volume, float pitch) {
    m_motorSoundAddress = m_data->MotorSound.Address();
    m_motorSoundMinMaxPitch = m_data->MotorSoundIdleToMovePitch;
    m_motorSoundMinMaxVolume = m_data->MotorSoundIdleToMoveVolume;
    if (m_motorSound) QY::SoundManager::StopLoopSound(m_motorSound, true, kMotorSwapFade);
    // The handle is dropped before the address is tested, so a plane without a motor sound ends up
    // with no loop rather than the old one.
    m_motorSound = {};
    if (m_motorSoundAddress.empty()) return;
    m_motorSound = QY::SoundManager::PlayLoopSound(m_motorSoundAddress, volume, pitch, kMotorGlide, true);
    // The loop outlives a change of scene, so it needs an explicit stop; OnDisable() gives it one.
    if (m_motorSound) QY::SoundManager::SetLoopSoundPersistenBetweenScenes(m_motorSound);
}

void PlayerMovementZephyro::PlayIdleMotorSound() {
    if (!m_data) return;
    if (!m_motorSound) return StartMotorLoop(m_motorSoundMinMaxVolume.x, m_motorSoundMinMaxPitch.x);
    m_motorSound->SetTargetVolume(m_motorSoundMinMaxVolume.x)->SetTargetPitch(m_motorSoundMinMaxPitch.x);
}

void PlayerMovementZephyro::PlayMovingMotorSound() {
    if (!m_data) return;
    if (!m_motorSound) {
        StartMotorLoop(m_motorSoundMinMaxVolume.y, m_motorSoundMinMaxPitch.y);
    } else {
        m_motorSound->SetTargetVolume(m_motorSoundMinMaxVolume.y)->SetTargetPitch(m_motorSoundMinMaxPitch.y);
    }
    // The start sound isn't layered: a new one plays only when the previous handle is gone or no
    // longer valid.
    if (m_data->MotorStartMovingSound.IsValid() && (!m_accelerationSound || !m_accelerationSound->IsValid))
        m_accelerationSound = m_data->MotorStartMovingSound.Play();
}

void PlayerMovementZephyro::PauseMotorSound() {
    // Only the volume drops; the loop runs on until StopMotorSound() or a new StartMotorLoop().
    if (m_motorSound) m_motorSound->SetTargetVolume(0);
}

void PlayerMovementZephyro::StopMotorSound() {
    if (m_motorSound) QY::SoundManager::StopLoopSound(m_motorSound, true, kMotorStopFade);
    m_motorSound = {};
}

}  // namespace ZEPHYRO
