/*
 * Lets a tool down on a rope, as a vacuum or a magnet, and steers its end toward the finger. Init
 * must record the resting position before DOEnableToolAnimation, which picks the kind, unrolls the
 * rope and calls UseTool when its tween ends. From then on OnTouchUpdated stores a goal in
 * m_targetPos, and FixedUpdate moves ropeTarget to it in limited steps while a touch is held.
 * StopTool closes that gate, and Disable closes it and then hides the tool, at once or with a
 * tween. The magnet's hold effects run apart from this, through their own start and stop pair.
 */
#include "worlds/zephyro/flight/plane_tools/zephyro_rope_tool_controller.h"

#include "components/motion/look_at_target_2d.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/transform_utility.h"
#include "worlds/zephyro/flight/plane_tools/outline_flash.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

// Shared by the scale and move tweens, both when letting down and when putting away, so the rope
// finishes growing or shrinking as its end arrives.
constexpr float kLetDownSeconds = 0.75f;
constexpr float kNozzleGlide = 0.2f;
constexpr float kSoundFadeOut = 0.2f;
// Longer than kSoundFadeOut: a released magnet's loop dies away over half a second, while a loop
// being replaced goes in 0.2.
constexpr float kHoldingSoundFadeOut = 0.5f;
constexpr float kMagnetSquash = 0.87f;
constexpr float kMagnetPulseSeconds = 0.25f;
constexpr float kMagnetBackSeconds = 0.1f;
constexpr float kMagnetHangSeconds = 0.25f;
constexpr float kMagnetHangDelay = 0.05f;
const Vec3 kMagnetHangAngles{0, 0, 90};

}  // namespace

// The four references marked Required are used below without a null test, while the other object
// references are tested first. A new reference needs one or the other. The strings are separate
// from the C++ names, so renaming a member does not rename its entry here.
void ZephyroRopeToolController::Describe(Type<ZephyroRopeToolController>& type) {
    using Self = ZephyroRopeToolController;
    type.Field("isUsingToolVariable", &Self::isUsingToolVariable);
    type.Field("ropeTarget", &Self::ropeTarget).Required();
    type.Field("ropeParent", &Self::ropeParent).Required();
    type.Field("OnStartUsingTool", &Self::OnStartUsingTool);
    type.Field("OnEndedUsingTool", &Self::OnEndedUsingTool);
    type.Field("PlayWinkAnimationEvent", &Self::PlayWinkAnimationEvent);
    type.Field("movementDelta", &Self::movementDelta);
    type.Field("equipSound", &Self::equipSound);
    type.Field("vacuumParent", &Self::vacuumParent).Required();
    type.Field("magnetParent", &Self::magnetParent).Required();
    type.Field("vacuumSkeleton", &Self::vacuumSkeleton);
    type.Field("suckAnimation", &Self::suckAnimation);
    type.Field("repelAnimation", &Self::repelAnimation);
    type.Field("idleAnimation", &Self::idleAnimation);
    type.Field("vacuumTriggerCollider", &Self::vacuumTriggerCollider);
    type.Field("vacuumZoneCollider", &Self::vacuumZoneCollider);
    type.Field("outlineRenderer", &Self::outlineRenderer);
    type.Field("vacuumParticles", &Self::vacuumParticles);
    type.Field("clampPosition", &Self::clampPosition);
    type.Field("targetMinMaxXLocalPos", &Self::targetMinMaxXLocalPos);
    type.Field("targetMinMaxYLocalPos", &Self::targetMinMaxYLocalPos);
    type.Field("vacuumWorkingLoopSound", &Self::vacuumWorkingLoopSound);
    type.Field("magnetRB2D", &Self::magnetRB2D);
    type.Field("magnetGraphics", &Self::magnetGraphics);
    type.Field("lookAtTarget2D", &Self::lookAtTarget2D);
    type.Field("magnetTakeParticles", &Self::magnetTakeParticles);
    type.Field("magnetObjectTakenSound", &Self::magnetObjectTakenSound);
    type.Field("magnetObjectReleasedSound", &Self::magnetObjectReleasedSound);
    type.Field("magnetAttractingLoopSound", &Self::magnetAttractingLoopSound);
    type.Field("isVaccumAbsorbing", &Self::isVaccumAbsorbing);
    type.Operation("ClampToolPosition", &Self::ClampToolPosition);
    type.Operation("BlockMovement", &Self::BlockMovement);
    type.Operation("ResetTargetMinMaxPositions", &Self::ResetTargetMinMaxPositions);
    type.Operation("StopTool", &Self::StopTool);
}
ENGINE_REGISTER(ZephyroRopeToolController);

void ZephyroRopeToolController::Wake() {
    allowTouch = true;
    // Read before a flash has changed the colour, because ToolOutlineFlash needs the outline's
    // normal alpha each time the tool is let down.
    if (outlineRenderer) m_outlinerStartAlpha = outlineRenderer->color.a;
}

void ZephyroRopeToolController::Init() {
    // Takes whatever local position ropeTarget has at this moment. Calling this after
    // DOEnableToolAnimation has begun would record the folded or half-way position as the resting
    // one.
    m_chainTargetLocalStartPos = ropeTarget->LocalPosition();
    if (outlineRenderer) outlineRenderer->Owner().SetActive(false);
}

void ZephyroRopeToolController::OnEnable() { QY::TouchManager::AddTouchListener(this); }

void ZephyroRopeToolController::OnDisable() {
    QY::TouchManager::RemoveTouchListener(this);
    // isVacuum still holds the kind chosen at the last let-down, so the magnet has nothing more to
    // undo here.
    if (!isVacuum) return;
    if (vacuumSkeleton) vacuumSkeleton->ClearTracks();
    if (vacuumZoneCollider) vacuumZoneCollider->SetEnabled(false);
}

Vec3 ZephyroRopeToolController::ToolWorldPosition() const { return ropeTarget->Position(); }

void ZephyroRopeToolController::TurnAwayFromAnchor() {
    QY::Functions::TransformUtility::LookAt2D(*ropeTarget, *ropeParent);
}

void ZephyroRopeToolController::SetNozzleSpeed(float timeScale) {
    if (!vacuumSkeleton) return;
    const auto nozzle = vacuumSkeleton;
    // Kills the running glide first, so two tweens never write timeScale together. The new one
    // starts from the current speed: a nozzle caught at 0.6 on its way up slows from 0.6 to 0,
    // with no jump. The lambda holds the skeleton itself and does not depend on this controller.
    Tweens::Kill(nozzle);
    Tweens::Between(nozzle, nozzle->timeScale, timeScale, kNozzleGlide,
                    [nozzle](float scale) { nozzle->timeScale = scale; });
}

void ZephyroRopeToolController::StopSuctionSound() {
    if (m_vaccumLoopSound) QY::SoundManager::StopLoopSound(m_vaccumLoopSound, true, kSoundFadeOut);
    // Emptying the handle makes a second call do nothing, which matters because touch start, touch
    // end and StopTool all come through here.
    m_vaccumLoopSound = {};
}

// Letting down and putting away -------------------------------------------------------------------------------------

Tween ZephyroRopeToolController::DOEnableToolAnimation(bool vacuum) {
    isVacuum = vacuum;
    vacuumParent->Owner().SetActive(vacuum);
    magnetParent->Owner().SetActive(!vacuum);
    if (vacuumSkeleton) {
        vacuumSkeleton->ClearTracks();
        if (vacuum) {
            vacuumSkeleton->SetAnimation(0, idleAnimation, true);
            // The idle animation is set but frozen on its pose until OnTouchBegan brings the speed
            // up to 1.
            vacuumSkeleton->timeScale = 0;
        }
    }
    if (vacuumZoneCollider) vacuumZoneCollider->SetEnabled(false);
    // Kept false until the let-down ends, so OnTouchBegan ignores early touches and FixedUpdate
    // does not move ropeTarget against the tween.
    m_isUsingTool = false;
    m_isMovingTool = false;

    ropeParent->SetLocalScale(0);
    ropeTarget->SetLocalPosition(Vec3(0));
    // Drops any sideways part of the recorded position, so (0.4, -3, 0) becomes (0, -3, 0) and the
    // end travels straight. The change stays in the field for later let-downs.
    m_chainTargetLocalStartPos.x = 0;
    // Activated only after the rope is folded to nothing, so it does not appear at its old size
    // first.
    Owner().SetActive(true);
    Tweens::Scale(ropeParent, 1, kLetDownSeconds).Easing(Ease::Linear);
    equipSound.Play();

    if (outlineRenderer) {
        // The rope's wink comes twice: as the outline starts, and once it is lit.
        const OutlineFlash flash = ToolOutlineFlash(m_outlinerStartAlpha);
        const auto wink = [this] { Raise(PlayWinkAnimationEvent); };
        FlashOutline(*this, outlineRenderer, flash).CallAt(0, this, wink).CallAt(flash.fadeInSeconds, this, wink);
    }

    // OutBack carries the end a little past its resting place and back. The turning is done from
    // OnUpdate because FixedUpdate returns early until UseTool has run.
    return Tweens::MoveLocal(ropeTarget, m_chainTargetLocalStartPos, kLetDownSeconds)
        .Easing(Ease::OutBack)
        .OnUpdate(this, &ZephyroRopeToolController::TurnAwayFromAnchor)
        .OnComplete(this, [this] {
            // Replaces any goal stored during the let-down or left from an earlier use. Otherwise
            // a touch that began before its first update would pull the end toward that old point.
            m_targetPos = ropeTarget->Position();
            UseTool();
        });
}

void ZephyroRopeToolController::UseTool() {
    // This flag gates touches and movement inside the class; the optional variable tells the rest
    // of the game the same thing.
    m_isUsingTool = true;
    if (isUsingToolVariable) isUsingToolVariable->SetTrue();
}

void ZephyroRopeToolController::StopTool() {
    m_isUsingTool = false;
    m_isMovingTool = false;
    // Nothing counts the tool as in use once it has stopped.
    if (isUsingToolVariable) isUsingToolVariable->SetFalse();
    SetNozzleSpeed(0);
    StopSuctionSound();
}

void ZephyroRopeToolController::Disable(bool animate) {
    // Stopping first keeps FixedUpdate from pulling ropeTarget toward the finger while the tween
    // below takes it home.
    StopTool();
    if (!animate) {
        // Particles are cleared when the tool vanishes at once. In the animated case they only
        // stop being emitted, so those already in the air can fade during the tween.
        if (vacuumParticles) vacuumParticles->StopAndClear();
        return SetActiveFalse();
    }
    if (vacuumParticles) vacuumParticles->Stop();
    Tweens::Scale(ropeParent, 0, kLetDownSeconds).Easing(Ease::Linear);
    Tweens::MoveLocal(ropeTarget, Vec3(0), kLetDownSeconds)
        .Easing(Ease::InBack)
        .OnComplete(this, &ZephyroRopeToolController::SetActiveFalse);
}

void ZephyroRopeToolController::DisableAfterTime(float time) {
    // Only one countdown runs at a time, and the latest call wins. DisableAfterTime(5) followed
    // two seconds later by DisableAfterTime(1) starts putting the tool away at three seconds, not
    // five.
    StopRoutine("disable");
    StartRoutine("disable", DisableAfterTimeCR(time));
}

Routine ZephyroRopeToolController::DisableAfterTimeCR(float time) {
    // The tool stops responding before the wait, so the delay only postpones putting it away.
    // Disable calls StopTool again later, when the flags are already false and the sound handle is
    // empty.
    StopTool();
    co_await Seconds(time);
    Disable(true);
}

void ZephyroRopeToolController::SetActiveFalse() { Owner().SetActive(false); }

void ZephyroRopeToolController::ResetTargetMinMaxPositions() {
    // The limits are read on each OnTouchUpdated, so a reset counts from the next one and leaves a
    // goal already stored as it is.
    if (targetMinMaxXLocalPos) targetMinMaxXLocalPos->Reset();
    if (targetMinMaxYLocalPos) targetMinMaxYLocalPos->Reset();
}

// Steering --------------------------------------------------------------------------------------------------------

void ZephyroRopeToolController::FixedUpdate() {
    if (!m_isUsingTool) return;
    // Turns before moving, and also while no finger is steering, so the angle follows the position
    // the previous step left behind.
    TurnAwayFromAnchor();
    if (!m_isMovingTool || movementBlocked) return;
    const Vec2 from(ropeTarget->Position());
    const Vec2 gap = Vec2(m_targetPos) - from;
    const float distance = Length(gap);
    // Moves at most movementDelta per physics step. With a delta of 0.5 and a gap of (3, 4), the
    // distance is 5 and the step is (0.3, 0.4). A gap within the delta lands exactly on the goal,
    // which prevents overshoot and, for a delta of zero or more, keeps a zero distance out of the
    // division.
    const Vec2 to = distance <= movementDelta ? Vec2(m_targetPos) : from + gap * (movementDelta / distance);
    ropeTarget->SetPositionXY(to);
}

void ZephyroRopeToolController::OnTouchBegan(Vec3) {
    if (!m_isUsingTool) return;
    if (isVacuum) {
        // The direction is read only as the touch begins, so changing isVaccumAbsorbing during a
        // touch does not switch the animation until the next one.
        if (vacuumSkeleton) vacuumSkeleton->SetAnimation(0, isVaccumAbsorbing ? suckAnimation : repelAnimation, true);
        SetNozzleSpeed(1);
        if (vacuumParticles) vacuumParticles->Play();
        if (vacuumZoneCollider) vacuumZoneCollider->SetEnabled(true);
        // Has to come before the next line overwrites the handle, or a loop still playing could no
        // longer be stopped through it.
        StopSuctionSound();
        m_vaccumLoopSound = vacuumWorkingLoopSound.PlayAsLoopSound(0, 0.8f, 1, true);
        if (m_vaccumLoopSound) m_vaccumLoopSound->SetTargetValues(1, 1, 1);
    }
    m_isMovingTool = true;
    Raise(OnStartUsingTool);
}

void ZephyroRopeToolController::OnTouchUpdated(Vec3 worldPos) {
    // Keeps the rope end's own depth, so the finger moves it only in x and y.
    Vec3 goal(Vec2(worldPos), ropeTarget->Position().z);
    if (clampPosition) {
        const auto parent = ropeTarget->Parent();
        // The limits are in the parent's local space, so the goal is converted, clamped and
        // converted back, and the bounds travel with the plane. Without a parent, local and world
        // are the same. With a range of (-2, 3), a local x of 5 becomes 3 and -4 becomes -2.
        Vec3 local = parent ? parent->InverseTransformPoint(goal) : goal;
        const auto clamp = [](float value, Vec2 range) { return std::min(std::max(value, range.x), range.y); };
        if (targetMinMaxXLocalPos) local.x = clamp(local.x, targetMinMaxXLocalPos->value());
        if (targetMinMaxYLocalPos) local.y = clamp(local.y, targetMinMaxYLocalPos->value());
        goal = parent ? parent->TransformPoint(local) : local;
    }
    m_targetPos = goal;
}

void ZephyroRopeToolController::OnTouchEnded(Vec3, float, float) {
    if (m_isUsingTool) {
        m_isMovingTool = false;
        Raise(OnEndedUsingTool);
    }
    // The vacuum's shutdown stands outside the check above, so a finger lifted after StopTool
    // still stops the particles and switches off the zone, though OnEndedUsingTool is not raised.
    if (!isVacuum) return;
    if (vacuumSkeleton) vacuumSkeleton->SetAnimation(0, idleAnimation, true);
    SetNozzleSpeed(0);
    if (vacuumParticles) vacuumParticles->Stop();
    if (vacuumZoneCollider) vacuumZoneCollider->SetEnabled(false);
    StopSuctionSound();
}

// The magnet's hold -------------------------------------------------------------------------------------------------

void ZephyroRopeToolController::StartMagnetAttractingObjectGraphics(Ref<Transform> lookAtTarget) {
    magnetObjectTakenSound.Play();
    if (magnetGraphics) {
        // The pulse loops for ever and would not end by itself, so an earlier one is killed before
        // a new one takes over the handle.
        m_magnetTweener.Kill();
        m_magnetTweener =
            Tweens::ScaleY(magnetGraphics, kMagnetSquash, kMagnetPulseSeconds).Loops(kForever, Loop::Yoyo);
    }
    // A second take without a release would otherwise overwrite the handle of a loop that is still
    // playing.
    if (m_magnetLoopSound) QY::SoundManager::StopLoopSound(m_magnetLoopSound, true, kSoundFadeOut);
    m_magnetLoopSound = magnetAttractingLoopSound.PlayAsLoopSound(0, 0.8f, 1, true);
    if (m_magnetLoopSound) m_magnetLoopSound->SetTargetValues(1, 1, 1);
    if (magnetTakeParticles) magnetTakeParticles->Play();
    if (lookAtTarget2D) {
        // The target is set before updating is switched on, and the release undoes this in reverse
        // order, so the component is not left updating without a target.
        lookAtTarget2D->SetTarget(lookAtTarget);
        lookAtTarget2D->update = true;
    }
}

void ZephyroRopeToolController::StopMagnetAttractingObjectGraphics() {
    if (lookAtTarget2D) {
        lookAtTarget2D->update = false;
        lookAtTarget2D->SetTarget({});
    }
    if (magnetGraphics) {
        // The endless pulse must be gone before the short tween back to full height, or both would
        // write the same scale.
        m_magnetTweener.Kill();
        m_magnetTweener = {};
        Tweens::ScaleY(magnetGraphics, 1, kMagnetBackSeconds).Easing(Ease::OutCirc);
    }
    if (magnetRB2D) {
        // Swings the magnet back to its hanging angle after a 0.05 second pause, so it settles
        // about 0.3 seconds after the release.
        Tweens::Rotate(magnetRB2D->GetTransform(), kMagnetHangAngles, kMagnetHangSeconds, Tweens::Turn::Beyond360)
            .Delay(kMagnetHangDelay);
    }
    if (magnetTakeParticles) magnetTakeParticles->Stop();
    magnetObjectReleasedSound.Play();
    if (m_magnetLoopSound) QY::SoundManager::StopLoopSound(m_magnetLoopSound, true, kHoldingSoundFadeOut);
    m_magnetLoopSound = {};
}

}  // namespace ZEPHYRO
