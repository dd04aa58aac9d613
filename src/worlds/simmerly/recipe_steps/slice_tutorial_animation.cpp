/*
 * Plays a cutting demonstration: after a short lead-in the trail and the slicer move together
 * along the straight line between two markers. The guide line, the finger and the tossed leaves
 * are optional, and each runs on its own timer beside the cut, tied to it only through duration.
 * PlayAnimation returns at once with a length in seconds for the caller to wait.
 */
#include "worlds/simmerly/recipe_steps/slice_tutorial_animation.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kGuideAlpha = 0.66f;
constexpr float kGuideInSeconds = 0.5f;
constexpr float kGuideOutSeconds = 0.33f;
constexpr float kGuideOutAfter = 0.6f;  ///< seconds after the cut
constexpr float kLeadInWithGuide = 0.3f;
constexpr float kLeadInAlone = 0.2f;
constexpr float kFingerInSeconds = 0.4f;
constexpr float kFingerOutSeconds = 0.3f;
constexpr float kTail = 0.2f;
constexpr float kLeavesLooseAt = 0.7f;  ///< of the cut's time, just before the knife reaches them
constexpr float kLeafTurns = 720;       ///< degrees
constexpr float kLeafGrowth = 1.15f;

}  // namespace

void SliceTutorialAnimation::Describe(Type<SliceTutorialAnimation>& type) {
    using Self = SliceTutorialAnimation;
    type.Field("slicerController", &Self::slicerController).Required();
    type.Field("lineRenderer", &Self::lineRenderer);
    type.Field("trailCut", &Self::trailCut).Required();
    type.Field("tutorialFinger", &Self::tutorialFinger);
    type.Field("startSlicePosition", &Self::startSlicePosition).Required();
    type.Field("endSlicePosition", &Self::endSlicePosition).Required();
    type.Field("duration", &Self::duration);
    type.Field("playLeafsAnimation", &Self::playLeafsAnimation);
    type.Field("leafsTransforms", &Self::leafsTransforms);
    type.Field("leafsAnimDuration", &Self::leafsAnimDuration);
    type.Field("leafsDelay", &Self::leafsDelay);
    type.Field("leafsJumpForce", &Self::leafsJumpForce);
    type.Field("minMaxLeafsXOutPos", &Self::minMaxLeafsXOutPos);
    type.Field("leafsYExitPos", &Self::leafsYExitPos);
}
ENGINE_REGISTER(SliceTutorialAnimation);

void SliceTutorialAnimation::Wake() {
    if (tutorialFinger) {
        tutorialFinger->SetColor({1, 1, 1, 0});
        tutorialFinger->SetActive(false);
    }
    if (lineRenderer) {
        SetGradientAlpha(0);
        lineRenderer->SetActive(false);
    }
}

void SliceTutorialAnimation::SetGradientAlpha(float value) {
    if (lineRenderer) lineRenderer->color.a = value;
}

void SliceTutorialAnimation::UpdateSlicerPosition(Vec3 worldPos) {
    // Depth is dropped, so the slicer works at z = 0 whatever the depth of the markers.
    slicerController->UpdatePosition({worldPos.x, worldPos.y, 0});
}

float SliceTutorialAnimation::PlayAnimation() {
    trailCut->SetActive(false);
    trailCut->Clear();
    // The knife is put at the start of the demonstration: it has not travelled there.
    slicerController->PlacePosition(trailCut->GetTransform().Position());

    float leadIn = kLeadInAlone;
    if (lineRenderer) {
        lineRenderer->SetActive(true);
        Tweens::Between(this, 0.f, kGuideAlpha, kGuideInSeconds, [this](float a) { SetGradientAlpha(a); });
        // The delay counts from the call, not from the end of the cut. With a duration of 1 the
        // guide starts to fade at 1.6 s and is gone at 1.93 s, later than the 1.5 s this method
        // returns.
        Tweens::Between(this, kGuideAlpha, 0.f, kGuideOutSeconds, [this](float a) {
            SetGradientAlpha(a);
        }).Delay(duration + kGuideOutAfter);
        leadIn = kLeadInWithGuide;
    }
    if (tutorialFinger) {
        // As a child of the trail at local zero, the finger follows the cut with no movement of
        // its own.
        tutorialFinger->GetTransform().SetParent(Ref<Transform>(&trailCut->GetTransform()));
        tutorialFinger->GetTransform().SetLocalPosition(Vec3(0));
        tutorialFinger->SetActive(true);
        Tweens::NewSequence()
            .Append(Tweens::Fade(tutorialFinger, 1, kFingerInSeconds).Easing(Ease::OutSine))
            .Wait(0.3f + 0.9f * duration)
            .Append(Tweens::Fade(tutorialFinger, 0, kFingerOutSeconds).Easing(Ease::OutSine));
        leadIn = kLeadInWithGuide;
    }
    // The end is read now but the start only after the lead-in, so moving the end marker in
    // between has no effect on this run.
    const Vec3 end = endSlicePosition->Position();
    CallAfter(leadIn, [this, end] {
        const Vec3 start = startSlicePosition->Position();
        slicerController->PlacePosition(start);
        trailCut->GetTransform().SetPosition(start);
        // Cleared after the move and before it is shown, or the trail could draw a streak from its
        // old place to the start.
        trailCut->Clear();
        trailCut->SetActive(true);
        Tweens::Between(this, 0.f, 1.f, duration, [this, start, end](float t) {
            const Vec3 at = start + (end - start) * t;
            trailCut->GetTransform().SetPosition(at);
            UpdateSlicerPosition(at);
        }).Easing(Ease::InOutCirc);
    });
    // Also counted from the call: with a duration of 1 the leaves come loose at 0.7 s, which is
    // 0.4 s into a cut that began at 0.3 s. Their flight isn't part of the returned length.
    if (playLeafsAnimation) CallAfter(kLeavesLooseAt * duration, [this] { TossLeaves(); });
    return leadIn + duration + kTail;
}

void SliceTutorialAnimation::TossLeaves() {
    Sequence toss = Tweens::NewSequence(this);
    for (const Ref<Transform>& leaf : leafsTransforms) {
        if (!leaf) continue;
        // Detached before the position and scale are read, so both values belong to the free leaf
        // and its old parent no longer carries it along.
        leaf->SetParent(nullptr);
        const Vec3 from = leaf->Position();
        // With the default ranges, a leaf at (2, 1) lands between x = -8 and x = -3, at y = -14.
        const Vec3 to{from.x + Random::Range(minMaxLeafsXOutPos), from.y + leafsYExitPos, from.z};
        toss.Insert(leafsDelay, Tweens::Jump(leaf, to, leafsJumpForce, 1, leafsAnimDuration).Easing(Ease::Linear))
            .Insert(leafsDelay, Tweens::RotateBy(leaf, kLeafTurns, leafsAnimDuration))
            .Insert(leafsDelay, Tweens::Scale(leaf, leaf->LocalScale() * kLeafGrowth, leafsAnimDuration / 2));
    }
    // Runs once the last flight is over. Emptying the list means that a second demonstration has
    // no leaves left to toss.
    toss.Call(this, [this] {
        for (const Ref<Transform>& leaf : leafsTransforms) {
            if (leaf) Destroy(Ref<Node>(&leaf->Owner()));
        }
        leafsTransforms.clear();
    });
}

}  // namespace SIMMERLY
