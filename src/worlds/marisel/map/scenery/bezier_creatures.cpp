/*
 * Moves creatures along bezier paths, in two separate ways. The first walks between the ends of
 * its path: a touch by the player flips the direction, a delay passes, and OnUpdate advances a
 * steady progress that a curve turns into the follower's position until OnPositionedCallback
 * settles it at the end. The second lets the follower play its own trip, started by the event of a
 * secondary animation and followed by a fall if asked for. The follower's useFastAnimation flag
 * divides them, since the first turns it off and the second does nothing without it.
 */
#include "worlds/marisel/map/scenery/bezier_creatures.h"

#include "components/curves/follow_bezier_curve_base.h"
#include "engine/physics/circle_collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/input/update_on_player_distance_manager.h"
#include "framework/sound/sm_loop_sound.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/scenery/skeleton_animation_base.h"
#include "worlds/marisel/map/world/layers.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kEndNear = 0.9f, kStartNear = 0.1f;  // of the path, where it counts as standing at an end
// Tighter than the limits above, so that a creature that has arrived also passes the test for the
// next touch.
constexpr float kArriveEnd = 0.99f, kArriveStart = 0.01f;
constexpr float kShortestDelay = 0.01f;  // seconds
constexpr float kWalkQueueDelay = 0.1f;
constexpr float kSoundFade = 0.5f;
constexpr float kFadedVolume = 0.05f;

}  // namespace

void SkeletonAnimationBezierFollower::Describe(Type<SkeletonAnimationBezierFollower>& type) {
    using Self = SkeletonAnimationBezierFollower;
    type.Field("m_animation", &Self::m_animation);
    type.Field("m_follower", &Self::m_follower).Required();
    type.Field("m_skeletonAnimation", &Self::m_skeletonAnimation);
    type.Field("m_walkLoopAnimation", &Self::m_walkLoopAnimation);
    type.Field("m_loopSound", &Self::m_loopSound);
    type.Field("m_curve", &Self::m_curve);
    type.Field("m_oneWayOnly", &Self::m_oneWayOnly);
    type.Field("m_speed", &Self::m_speed);
    type.Field("m_delay", &Self::m_delay);
    type.Field("m_useCustomBounds", &Self::m_useCustomBounds);
    type.Field("m_bounds", &Self::m_bounds);
}
ENGINE_REGISTER(SkeletonAnimationBezierFollower);

void SkeletonAnimationBezierFollower::Wake() {
    m_collider = GetComponent<CircleCollider>();
    if (m_follower) m_follower->useFastAnimation = false;
    // At rest this holds the direction of the last walk. False at the start of the path means that
    // the first touch flips it to forward.
    m_goingForward = false;
}

void SkeletonAnimationBezierFollower::Start() {
    if (!m_animation) m_animation = GetComponentInParent<SkeletonAnimationBase>(Inactive::Include);
    // The animation base's skeleton wins over one set by hand, which serves only when the base has
    // none.
    if (m_animation && m_animation->skeletonAnimation) m_skeletonAnimation = m_animation->skeletonAnimation;
    UpdaterBounds = m_bounds;
    QY::UpdateOnPlayerDistanceManager::AddListener(this);
    if (!m_follower) return;
    m_follower->SetToStartPosition();
    // Progress takes over the follower's place, so the first step goes on from where it stands.
    m_currentPosition = m_follower->position;
}

void SkeletonAnimationBezierFollower::OnDestroy() {
    QY::UpdateOnPlayerDistanceManager::RemoveListener(this);
    StopWalkSound();
}

void SkeletonAnimationBezierFollower::OnTriggerEnter(Collider& other) {
    // A touch counts only while the creature stands still. This also covers a collider that
    // OnEndedUpdating has switched on in the middle of a walk.
    if (other.Layer() != Constants::Layers::player || !m_inPosition || !m_follower) return;
    const float at = m_follower->position;
    // It must stand at the end it last walked to: above 0.9 after a forward walk, below 0.1 after
    // a walk back.
    if (m_goingForward ? at <= kEndNear : at >= kStartNear) return;
    // With a delay above zero, at least one update passes between the touch and the first step.
    m_delay = std::max(m_delay, kShortestDelay);
    m_inPosition = false;
    m_goingForward = !m_goingForward;
    // Off for the length of the walk; arriving switches it on again, or OnEndedUpdating for a
    // creature that goes one way only.
    if (m_collider) m_collider->SetEnabled(false);
    if (m_skeletonAnimation) m_skeletonAnimation->AddAnimation(0, m_walkLoopAnimation, true, kWalkQueueDelay);
    // A walk that has a sound hums as it goes.
    if (!m_loopSound.empty() && !m_smLoopSound)
        m_smLoopSound = QY::SoundManager::PlayLoopSound(m_loopSound, 0, 1, 0.5f, true, true);
    if (m_smLoopSound) m_smLoopSound->SetTargetVolume(1);
}

// Applies the position at once by running the follower's update by hand. Callers must have checked
// m_follower.
void SkeletonAnimationBezierFollower::Place(float position) {
    m_follower->position = position;
    m_follower->OnUpdate();
}

// m_currentPosition grows evenly while the follower holds the eased value, and arrival is judged
// by the eased one. At a speed of 0.1 the even progress would need 10 seconds from 0 to 1. The
// curve has to get above 0.99 and below 0.01 somewhere, or a walk would never arrive.
void SkeletonAnimationBezierFollower::OnUpdate() {
    if (!m_follower) return;
    if (!m_inPosition && m_currentDelay < m_delay) {
        m_currentDelay += Time::Delta();
        return;
    }
    const float step = m_speed * Time::Delta();
    if (m_goingForward) {
        if (m_follower->position <= kArriveEnd) {
            m_currentPosition += step;
            Place(m_curve.Evaluate(m_currentPosition));
        } else if (!m_inPosition) {
            // Runs once for each arrival, because m_inPosition then stays true until the next
            // touch.
            OnPositionedCallback();
            m_inPosition = true;
        }
    } else if (m_follower->position >= kArriveStart) {
        m_currentPosition -= step;
        Place(m_curve.Evaluate(m_currentPosition));
    } else if (!m_inPosition) {
        OnPositionedCallback();
        m_inPosition = true;
    }
}

void SkeletonAnimationBezierFollower::StopWalkSound() {
    if (!m_smLoopSound) return;
    QY::SoundManager::StopLoopSound(m_smLoopSound, true, kSoundFade);
    // Dropping the handle lets the next touch start a new loop.
    m_smLoopSound = nullptr;
}

void SkeletonAnimationBezierFollower::OnPositionedCallback() {
    StopWalkSound();
    const float end = m_goingForward ? 1.f : 0.f;
    // Arrival is noticed a little short of the end, so both the follower and the progress are set
    // to exactly 0 or 1. The next walk then starts without a leftover.
    if (m_follower) Place(end);
    m_currentPosition = end;
    // A one-way creature stays deaf to touches here, until OnEndedUpdating has put it back at the
    // start.
    if (m_collider && !m_oneWayOnly) m_collider->SetEnabled(true);
    if (m_animation) m_animation->ResetAnimationToFirstLoopIdle();
    m_currentDelay = 0;
}

Routine SkeletonAnimationBezierFollower::NullifySound() {
    // The handle is looked at afresh every frame, because StopWalkSound may clear it during the
    // wait.
    while (m_smLoopSound && m_smLoopSound->SelfVolume >= kFadedVolume) {
        QY::Trace("Debug", "fading out sound");
        co_await EndOfFrame{};
    }
    m_smLoopSound = nullptr;
    m_stoppingSound = false;
}

void SkeletonAnimationBezierFollower::OnEndedUpdating() {
    if (m_collider) m_collider->SetEnabled(true);
    m_currentDelay = 0;
    if (m_smLoopSound) {
        QY::SoundManager::StopLoopSound(m_smLoopSound, true, kSoundFade);
        m_stoppingSound = true;
        StartTask(NullifySound());
    }
    if (!m_oneWayOnly) return;
    // Turned back first, since OnPositionedCallback chooses the end from this: false places the
    // creature at 0, and the next touch sends it forward again.
    m_goingForward = false;
    OnPositionedCallback();
    m_inPosition = true;
}

void MariselBezierFollowerPlaySkeletonAnimation::Describe(Type<MariselBezierFollowerPlaySkeletonAnimation>& type) {
    type.Field("skeletonAnimator", &MariselBezierFollowerPlaySkeletonAnimation::skeletonAnimator);
    type.Field("makeItFallAfterPlacing", &MariselBezierFollowerPlaySkeletonAnimation::makeItFallAfterPlacing);
    type.Operation("OnEndedUpdating", &MariselBezierFollowerPlaySkeletonAnimation::OnEndedUpdating);
}
ENGINE_REGISTER(MariselBezierFollowerPlaySkeletonAnimation);

void MariselBezierFollowerPlaySkeletonAnimation::Start() {
    m_follower = GetComponent<FollowBezierCurveBase>();
    // Without the flag no event is joined, so the creature's animation leaves the path alone.
    if (!m_follower || !m_follower->useFastAnimation) return;
    if (!skeletonAnimator) skeletonAnimator = GetComponent<SkeletonAnimationBase>();
    if (skeletonAnimator) {
        skeletonAnimator->onThisSecondaryAnimationStarted.Add(
            this, &MariselBezierFollowerPlaySkeletonAnimation::PasiveAnimationLaunched);
    }
    m_follower->onOnceAnimationFinished.Add(this, &MariselBezierFollowerPlaySkeletonAnimation::OnAnimationFinished);
}

void MariselBezierFollowerPlaySkeletonAnimation::OnDestroy() {
    if (skeletonAnimator) skeletonAnimator->onThisSecondaryAnimationStarted.Remove(this);
    if (m_follower) m_follower->onOnceAnimationFinished.Remove(this);
}

void MariselBezierFollowerPlaySkeletonAnimation::PasiveAnimationLaunched(Vec3) {
    if (m_follower) m_follower->PlayOnceAnimation(true);
}

// The fall is started before the follower is called again, and makeItFallAfterPlacing decides
// whether there is one.
void MariselBezierFollowerPlaySkeletonAnimation::OnAnimationFinished() {
    if (makeItFallAfterPlacing) MakeItFall();
    if (m_follower) m_follower->PlayOnceAnimation(false);
}

void MariselBezierFollowerPlaySkeletonAnimation::MakeItFall() {
    if (!skeletonAnimator) return;
    skeletonAnimator->ResetAnimationToFirstLoopIdle();
    // A falling creature can't be tapped again. The trigger stays off until OnEndedUpdating turns
    // it on.
    if (skeletonAnimator->pasiveTrigger) skeletonAnimator->pasiveTrigger->SetActive(false);
    const float angle = GetTransform().EulerAngles().z;
    QY::Tween::Launch(Tweens::MoveY(this, kFallHeight, kFallSeconds).Easing(Ease::InOutSine));
    QY::Tween::Launch(Tweens::RotateBy(this, Vec3(0, 0, angle + kFallSpin), kFallSeconds).Easing(Ease::InOutSine));
}

// No base class calls this one; it is offered as an operation, to be called by name.
void MariselBezierFollowerPlaySkeletonAnimation::OnEndedUpdating() {
    if (skeletonAnimator && skeletonAnimator->pasiveTrigger) skeletonAnimator->pasiveTrigger->SetActive(true);
}

}  // namespace WX
