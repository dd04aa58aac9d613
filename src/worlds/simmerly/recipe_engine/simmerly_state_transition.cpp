/*
 * Presents the result of the recipe so far and then completes the step. The launch places the dark
 * background and may lift the result's renderers to the foreground; the gameplay start fades the
 * background in, moves the result if asked, and plays the ring's sequence, whose last call
 * completes the step. After SetModeWaitClick the end of a touch can complete it sooner. Both ways
 * meet in CompleteTransitionAsync, where isFinished lets only the first one through.
 */
#include "worlds/simmerly/recipe_engine/simmerly_state_transition.h"

#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "worlds/simmerly/kitchen_objects/simmerly_animations_activators_controller.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kBackgroundSeconds = 1;
constexpr float kMoveSeconds = 0.5f;
constexpr float kRingStartScale = 0.75f;
constexpr float kRingTintSeconds = 0.33f;
constexpr float kRingGrowSeconds = 2;
constexpr float kRingHoldSeconds = 1;
constexpr float kRingTurnDegrees = 90;
constexpr float kRingTurnSeconds = 5;
constexpr float kRingFadeSeconds = 0.5f;

}  // namespace

void SimmerlyStateTransition::Describe(Type<SimmerlyStateTransition>& type) {
    using Self = SimmerlyStateTransition;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("resultTransform", &Self::resultTransform);
    // Both renderers are used without a null check from OnCreated on, so they have to be assigned.
    type.Field("backgroundRenderer", &Self::backgroundRenderer).Required();
    type.Field("outlinerRenderer", &Self::outlinerRenderer).Required();
    type.Field("outlinerColor", &Self::outlinerColor);
    type.Field("outlinerDelay", &Self::outlinerDelay);
    type.Field("outlinerFadeOut", &Self::outlinerFadeOut);
    type.Field("placeResultToPos", &Self::placeResultToPos);
    type.Field("resultPosition", &Self::resultPosition);
    type.Field("changeSortingLayerToForeground", &Self::changeSortingLayerToForeground);
    type.Operation("SetModeWaitClick", &Self::SetModeWaitClick);
}
ENGINE_REGISTER(SimmerlyStateTransition);

void SimmerlyStateTransition::OnCreated() {
    SimmerlyStateStepBaseBehaviour::OnCreated();
    // The alpha set in the scene is the darkness to fade to, so it has to be read before the
    // background is made transparent below.
    bgAlpha = backgroundRenderer->color.a;
    outlinerRenderer->SetAlpha(0);
    backgroundRenderer->SetAlpha(0);
}

void SimmerlyStateTransition::OnStepLaunched() {
    const Vec3 camera = cvc ? cvc->GetTransform().Position() : GetTransform().Position();
    // Centres the background on the step's camera, but keeps it at depth 0 and not at the camera's
    // own z.
    backgroundRenderer->GetTransform().SetPosition({camera.x, camera.y, 0});
    if (!changeSortingLayerToForeground) return;
    const auto result = resultTransform.Transform();
    if (!result) return Log::Error("No sorting layers parent! ({})", Path());
    sortingLayerRends = result->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    for (const auto& renderer : sortingLayerRends) renderer->sortingLayer = SortingLayer::Foreground;
}

void SimmerlyStateTransition::OnGameplayStarted() {
    outlinerRenderer->SetActive(true);
    backgroundRenderer->SetActive(true);
    Tweens::Fade(backgroundRenderer, bgAlpha, kBackgroundSeconds).Easing(Ease::InOutSine);
    const auto result = resultTransform.Transform();
    if (placeResultToPos && result && resultPosition) {
        // The ring waits for the result to arrive. If the flag, the result or the target is
        // missing, the animation starts at once instead.
        Tweens::Move(result, resultPosition->Position(), kMoveSeconds)
            .Easing(Ease::InOutCirc)
            .OnComplete(this, &SimmerlyStateTransition::PlayTransitionAnimation);
    } else {
        PlayTransitionAnimation();
    }
}

void SimmerlyStateTransition::PlayTransitionAnimation() {
    basePositiveFeedbackSound.Play();
    if (const auto result = resultTransform.Transform()) result->SetActive(true);
    outlinerRenderer->GetTransform().SetLocalScale(kRingStartScale);
    outlinerRenderer->SetActive(true);
    // With the default delay of 0.33 s, the tint and the growth start together at 0.33 s. The
    // growth is the longer, so the feedback comes at about 2.33 s and the completion begins at
    // about 3.33 s. The ring has had alpha 0 since OnCreated, and this tint brings it into view.
    Tweens::NewSequence(this)
        .Wait(outlinerDelay)
        .Append(Tweens::Tint(outlinerRenderer, outlinerColor, kRingTintSeconds).Easing(Ease::InSine))
        .Join(Tweens::Scale(outlinerRenderer, 1.f, kRingGrowSeconds).Easing(Ease::OutElastic))
        .Call(this, &SimmerlyStateTransition::OnSequenceHalfCompleted)
        .Wait(kRingHoldSeconds)
        .Call(this, &SimmerlyStateTransition::OnAnimationCompleted);
    // Kept out of the sequence, because its 5 s would otherwise hold back the calls above; the
    // ring goes on turning after they are through.
    Tweens::RotateBy(outlinerRenderer, kRingTurnDegrees, kRingTurnSeconds).Easing(Ease::Linear);
}

void SimmerlyStateTransition::OnSequenceHalfCompleted() {
    PlayPositiveFeedback();
    fxEndingSound.Play();
}

void SimmerlyStateTransition::OnAnimationCompleted() {
    CompleteStepAsync(timeBeforeFinish);
    if (outlinerFadeOut) Tweens::Fade(outlinerRenderer, 0, kRingFadeSeconds).Easing(Ease::InOutSine);
    if (fxEndingParticles) fxEndingParticles->Play();
}

Task<> SimmerlyStateTransition::CompleteTransitionAsync(float timeBeforeNextStep) {
    // A tap and the end of the sequence can both ask for completion. After a tap at 1 s, the call
    // from the sequence at about 3.33 s stops here, so the completed event is raised once. The
    // ending sound and particles are absent because the sequence's calls play them.
    if (isFinished) co_return;
    Log::Info("Complete step: {}", Name());
    isFinished = true;
    SetModeVoid();
    OnStepGameplayCompleted();
    if (activatorController) activatorController->PlayDisappearAnimations();
    co_await ReportCompletedAfter(timeBeforeNextStep);
}

void SimmerlyStateTransition::SetModeWaitClick() { Listen(true); }

void SimmerlyStateTransition::OnTouchEnded(Vec3, float, float) {
    SetAllowTouch(false);
    // Listening stops before completion, so later touches do not reach this step.
    Listen(false);
    CompleteStepAsync(0);
}

void SimmerlyStateTransition::OnRemoved() {
    if (!changeSortingLayerToForeground) return;
    for (const auto& renderer : sortingLayerRends) {
        // Remove has the controller destroy its objects before this runs, so a stored renderer may
        // be gone by now.
        if (renderer) renderer->sortingLayer = SortingLayer::Default;
    }
}

}  // namespace SIMMERLY
