/*
 * Plays an ending as a set of overlapping timers. OnEventStarted records the outline's scale and
 * sets the skeleton idling; PlayInternal later moves the camera and schedules the jump, the
 * sounds, the skeleton's action and the outline. One of these timers calls back: the outline's
 * last fade, or a plain delay when the mission has no outline. The rest is not waited for: with
 * the default times the callback comes at 0.5 seconds, while the jump runs from 1 to 2.33.
 */
#include "worlds/zephyro/flight/map_events/zephyro_map_event_ending_basic_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "worlds/zephyro/flight/map_events/car_character_animation.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"
#include "worlds/zephyro/flight/player/player_animation_zephyro.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kJumpSeconds = 1.33f;
constexpr float kJumpDelay = 1;
constexpr int kJumps = 3;
constexpr float kPutAwayDelay = 0.5f;
constexpr float kEndSoundDelay = 2;
constexpr float kOutlineFade = 0.25f;
constexpr float kOutlineTurn = 180;
constexpr float kOutlineTurnSeconds = 6;
constexpr float kSkeletonMix = 0.5f;

}  // namespace

void ZephyroMapEventEndingBasicAnimation::Describe(Type<ZephyroMapEventEndingBasicAnimation>& type) {
    using Self = ZephyroMapEventEndingBasicAnimation;
    type.Base<ZephyroMapEventAnimation>();
    type.Field("camTargetPosition", &Self::camTargetPosition);
    type.Field("endingCustomOutlinePosition", &Self::endingCustomOutlinePosition);
    type.Field("outlineHighlightColor", &Self::outlineHighlightColor);
    type.Field("freePlayerTime", &Self::freePlayerTime);
    type.Field("useSkeletonAnimation", &Self::useSkeletonAnimation);
    type.Field("skeleton", &Self::skeleton);
    type.Field("skeletonAnimationDelay", &Self::skeletonAnimationDelay);
    type.Field("idleAnimation", &Self::idleAnimation);
    type.Field("actionAnimation", &Self::actionAnimation);
    type.Field("afterActionAnimation", &Self::afterActionAnimation);
}
ENGINE_REGISTER(ZephyroMapEventEndingBasicAnimation);

void ZephyroMapEventEndingBasicAnimation::OnStart() {
    if (useSkeletonAnimation && skeleton) {
        for (int track = 0; track < 2; ++track) skeleton->SetEmptyAnimation(track, kSkeletonMix);
    }
}

void ZephyroMapEventEndingBasicAnimation::OnEventStarted() {
    // Taken before PlayInternal can put another scale on the outline; it is the scale used when
    // there is no custom position.
    if (MapEvent && MapEvent->outlinerRenderer)
        m_startOutlinerLocalScale = MapEvent->outlinerRenderer->GetTransform().LocalScale();
    if (!useSkeletonAnimation || !skeleton) return;
    if (!skeleton->data) {
        // A skeleton with nothing to animate is taken away; the rest of the ending plays without it.
        Log::Error("no animation state assigned");
        Destroy(skeleton->Owner());
        // Cleared so that the check of the skeleton in PlayInternal fails and the action is
        // skipped.
        skeleton = {};
        return;
    }
    if (!idleAnimation.empty()) skeleton->SetAnimation(0, idleAnimation, true);
}

void ZephyroMapEventEndingBasicAnimation::PlayInternal(Finished onFinished) {
    // Needs MapEvent to be set, by AssignEvent or by the search in Start.
    auto& event = *MapEvent;
    if (camTargetPosition) event.camCurrentPosition->SetPosition(camTargetPosition->Position());
    event.camCurrentTargetSize = camAnimationTargetSize;

    // Without a character the Tween is empty and tests false, so the jump sounds are left out as
    // well.
    if (const Tween jump = JumpCharacter(kJumps, kJumpSeconds)) {
        jump.Delay(kJumpDelay).Easing(Ease::Linear).OnStart(this, [this] {
            // Spreads the sounds over the jump: 0, about 0.44 and about 0.89 seconds after it
            // starts.
            for (int i = 0; i < kJumps; ++i) jumpSound.Play(i * kJumpSeconds / kJumps);
        });
    }
    if (const auto look = PlayerControllerZephyro::Animation()) look->PlayUnequipToolSound();
    if (const auto arm = PlayerControllerZephyro::KinematicTool()) arm->DisableHand(true, kPutAwayDelay);
    PlayCharacterSound(&CarCharacterAnimation::endEventSound, kEndSoundDelay);

    if (useSkeletonAnimation && skeleton) {
        // An empty name, or one with "None" anywhere in it, means that the idle animation follows
        // the action.
        const std::string after = afterActionAnimation.empty() || afterActionAnimation.find("None") != std::string::npos
                                      ? idleAnimation
                                      : afterActionAnimation;
        CallAfter(skeletonAnimationDelay, [this, after] {
            // Checked again because the skeleton may be gone by the time the delay has passed.
            if (!skeleton) return;
            skeleton->SetAnimation(0, actionAnimation, false);
            if (!after.empty()) skeleton->AddAnimation(0, after, true);
        });
    }

    const auto outline = event.outlinerRenderer;
    if (!outline) {
        CallAfter(freePlayerTime, [onFinished] { onFinished(); });
        return;
    }
    if (endingCustomOutlinePosition) {
        outline->GetTransform().SetPosition(endingCustomOutlinePosition->Position());
        // A scale of exactly 1 counts as not set and leaves the outline's own scale alone.
        if (endingCustomOutlinePosition->LocalScale() != Vec3(1))
            outline->GetTransform().SetLocalScale(endingCustomOutlinePosition->LocalScale());
    } else {
        outline->GetTransform().SetLocalScale(m_startOutlinerLocalScale);
    }
    // Alpha starts at zero so that the outline does not flash up when it is switched on; the first
    // fade brings it to the highlight's alpha.
    outline->color = Color(outlineHighlightColor.r, outlineHighlightColor.g, outlineHighlightColor.b, 0);
    outline->Owner().SetActive(true);
    Tweens::Fade(outline, outlineHighlightColor.a, kOutlineFade).Delay(kOutlineFade).Easing(Ease::InOutSine);
    Tweens::RotateBy(outline, kOutlineTurn, kOutlineTurnSeconds).Easing(Ease::InOutSine);
    // Starts one fade's length early so as to complete at freePlayerTime: 0.5 gives a delay of
    // 0.25 plus 0.25 of fading. Below 0.25 the delay stops at zero and the callback comes after
    // 0.25 seconds.
    Tweens::Fade(outline, 0, kOutlineFade)
        .Delay(std::max(0.f, freePlayerTime - kOutlineFade))
        .Easing(Ease::InOutSine)
        .OnComplete(this, [onFinished] { onFinished(); });
}

}  // namespace ZEPHYRO
