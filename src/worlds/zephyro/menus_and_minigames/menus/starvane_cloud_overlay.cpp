/*
 * Moves a set of clouds from one side to their covering places and on to the opposite side.
 * `AnimateCloudsIn` places and shows them, then leaves them covering; `AnimateCloudsOut` carries
 * them on and hides them through `ResetClouds`. Both build one sequence owned by this object,
 * which is how a later call can stop or finish an earlier one.
 */
#include "worlds/zephyro/menus_and_minigames/menus/starvane_cloud_overlay.h"

#include <algorithm>

#include "engine/tween/tweens.h"

using namespace Engine;

void StarvaneCloudOverlay::CloudOverlay::Describe(Type<CloudOverlay>& type) {
    type.Field("startOffset", &CloudOverlay::startOffset);
    type.Field("endOffset", &CloudOverlay::endOffset);
    type.Field("duration", &CloudOverlay::duration);
    type.Field("renderer", &CloudOverlay::renderer).Required();
}

void StarvaneCloudOverlay::Describe(Type<StarvaneCloudOverlay>& type) {
    using Self = StarvaneCloudOverlay;
    type.Field("offsetRotation", &Self::offsetRotation);
    type.Field("cloudOverlays", &Self::cloudOverlays);
    type.Operation("ResetClouds", &Self::ResetClouds);
    type.Operation("CallAnimCloudsIn", &Self::CallAnimCloudsIn);
    type.Operation("CallAnimCloudsOut", &Self::CallAnimCloudsOut);
    type.Operation("AnimateCloudsIn", [](Self& self, float duration) { self.AnimateCloudsIn(duration); });
    type.Operation("AnimateCloudsOut", [](Self& self, float duration) { self.AnimateCloudsOut(duration); });
    type.Operation("AutoSetCloudStartPos", &Self::AutoSetCloudStartPos);
    type.Operation("AutoSetCloudEndPos", &Self::AutoSetCloudEndPos);
}
ENGINE_REGISTER(StarvaneCloudOverlay);

Vec3 StarvaneCloudOverlay::TurnedWayIn(const CloudOverlay& cloud) const {
    // With start x 10, end x 2 and no rotation the way is 8, so a cloud enters from 2 + 8 = 10 and
    // leaves towards 2 - 8 = -6. A rotation of 180 degrees swaps those two sides.
    const Vec3 way = cloud.startOffset - cloud.endOffset;
    return FromEuler({0, 0, offsetRotation}) * way;
}

Vec3 StarvaneCloudOverlay::InPosition(const CloudOverlay& cloud) const { return cloud.endOffset + TurnedWayIn(cloud); }

Vec3 StarvaneCloudOverlay::OutPosition(const CloudOverlay& cloud) const { return cloud.endOffset - TurnedWayIn(cloud); }

void StarvaneCloudOverlay::ResetClouds() {
    // Stopped first, or a running sequence would go on moving the clouds after they are put back.
    Tweens::Kill(this);
    for (const auto& cloud : cloudOverlays) {
        if (!cloud.renderer) continue;
        cloud.renderer->SetLocalPosition(InPosition(cloud));
        cloud.renderer->Owner().SetActive(false);
    }
}

Sequence StarvaneCloudOverlay::Scaled(Sequence sequence, float duration) const {
    // All the clouds start together; the longest sets the sequence's length, which then fits the time asked for.
    float longest = 0;
    for (const auto& cloud : cloudOverlays) longest = std::max(longest, cloud.duration);
    // If the longest cloud takes 2 seconds and 1 is asked for, the sequence runs at double speed
    // and a 1 second cloud takes 0.5. A duration of zero or less keeps the clouds' own times.
    if (duration > 0 && longest > 0) sequence.SetTimeScale(longest / duration);
    return sequence;
}

Sequence StarvaneCloudOverlay::AnimateCloudsIn(float duration) {
    ResetClouds();
    Sequence cover = Tweens::NewSequence(this);
    for (const auto& cloud : cloudOverlays) {
        if (!cloud.renderer) continue;
        cloud.renderer->Owner().SetActive(true);
        cover = cover.Join(Tweens::MoveLocal(cloud.renderer, cloud.endOffset, cloud.duration));
    }
    cover.Easing(Ease::OutSine);
    return Scaled(cover, duration);
}

Sequence StarvaneCloudOverlay::AnimateCloudsOut(float duration) {
    // Brings an unfinished roll-in to its end, so that the clouds leave from their covering
    // places.
    Tweens::Complete(this);
    Sequence uncover = Tweens::NewSequence(this);
    for (const auto& cloud : cloudOverlays) {
        if (!cloud.renderer) continue;
        cloud.renderer->Owner().SetActive(true);
        uncover = uncover.Join(Tweens::MoveLocal(cloud.renderer, OutPosition(cloud), cloud.duration));
    }
    uncover.Easing(Ease::InSine).OnComplete(this, &StarvaneCloudOverlay::ResetClouds);
    return Scaled(uncover, duration);
}

// Stores the plain local position; `offsetRotation` is applied later, when the way in is worked
// out, so a turned cloud enters from somewhere else.
void StarvaneCloudOverlay::AutoSetCloudStartPos() {
    for (auto& cloud : cloudOverlays) {
        if (cloud.renderer) cloud.startOffset = cloud.renderer->LocalPosition();
    }
}

void StarvaneCloudOverlay::AutoSetCloudEndPos() {
    for (auto& cloud : cloudOverlays) {
        if (cloud.renderer) cloud.endOffset = cloud.renderer->LocalPosition();
    }
}
