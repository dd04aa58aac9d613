/*
 * Plays the ending of a colouring: the tools fade out, a camera flash goes off, and the view moves
 * to its final position. Play starts the figures' animations, HideTools and the routine
 * TakePhotoAndDrawBack side by side, so they are held together only by the durations below. The
 * routine calls the caller back before the flash, and gives mainCanvas back at the end.
 */
#include "worlds/scrivel_tanzor/scrivel/scrivel_ending_animation.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

// Seconds.
constexpr float kCanvasFade = 0.2f, kBeforeCallback = 0.05f, kBeforeFlash = 0.15f;
// Counted from Play, the flash starts at 0.4 seconds, is full at 0.42, begins to fall at 0.57 and
// is gone at 0.72; the camera sets off at 0.97.
constexpr float kFlashRise = 0.02f, kFlashHold = 0.15f, kFlashFall = 0.15f, kAfterFlash = 0.25f;

constexpr int kRabbitJumps = 7, kTurtleLoops = 4;

}  // namespace

void ScrivelEndingAnimation::Describe(Type<ScrivelEndingAnimation>& type) {
    using Self = ScrivelEndingAnimation;
    type.Field("mainCanvas", &Self::mainCanvas).Required();
    type.Field("flashCanvas", &Self::flashCanvas).Required();
    type.Field("canvasToHideOnEnding", &Self::canvasToHideOnEnding);
    type.Field("wholeScreenGoBackButton", &Self::wholeScreenGoBackButton);
    // Neither figure is required; Play animates those that are set.
    type.Field("rabbitAnimation", &Self::rabbitAnimation);
    type.Field("turtleAnimation", &Self::turtleAnimation);
    type.Field("rabbitJumpAnimationString", &Self::rabbitJumpAnimationString);
    type.Field("rabbitPaintAnimationString", &Self::rabbitPaintAnimationString);
    type.Field("turtleEndingAnimationString", &Self::turtleEndingAnimationString);
    type.Field("turtleEndingLoopAnimationString", &Self::turtleEndingLoopAnimationString);
    type.Field("turtleEndingFinalAnimationString", &Self::turtleEndingFinalAnimationString);
    type.Field("camEndingPos", &Self::camEndingPos).Required();
    type.Field("camEndingSize", &Self::camEndingSize);
    type.Field("tweenTime", &Self::tweenTime);
    type.Field("takePictureSound", &Self::takePictureSound);
}
ENGINE_REGISTER(ScrivelEndingAnimation);

// Brings back the groups that HideTools fades out. mainCanvas is left alone, since
// TakePhotoAndDrawBack restores it itself.
void ScrivelEndingAnimation::SetToStartState() {
    flashCanvas->alpha = 0;
    flashCanvas->SetActive(false);
    for (const Ref<CanvasGroup>& group : canvasToHideOnEnding) {
        group->alpha = 1;
        group->SetActive(true);
    }
}

void ScrivelEndingAnimation::Play(Callback<> onFinished) {
    // Made transparent before it is activated, so that it cannot show up at an old opacity.
    flashCanvas->alpha = 0;
    flashCanvas->SetActive(true);
    takePictureSound.Play();
    if (rabbitAnimation) AnimateRabbit();
    if (turtleAnimation) AnimateTurtle();
    HideTools();
    StartRoutine(TakePhotoAndDrawBack(std::move(onFinished)));
}

// Queues 15 clips that play once, 8 of painting and 7 of jumping, and then paints in a loop. The
// first painting clip replaces whatever was on the track, and the rest line up behind it.
void ScrivelEndingAnimation::AnimateRabbit() {
    rabbitAnimation->SetAnimation(0, rabbitPaintAnimationString, false);
    for (int jump = 0; jump < kRabbitJumps; ++jump) {
        rabbitAnimation->AddAnimation(0, rabbitPaintAnimationString, false);
        rabbitAnimation->AddAnimation(0, rabbitJumpAnimationString, false);
    }
    rabbitAnimation->AddAnimation(0, rabbitPaintAnimationString, true);
}

void ScrivelEndingAnimation::AnimateTurtle() {
    turtleAnimation->SetAnimation(0, turtleEndingLoopAnimationString, false);
    // Starts at 1 because SetAnimation above has already supplied the first of the four rounds.
    for (int loop = 1; loop < kTurtleLoops; ++loop)
        turtleAnimation->AddAnimation(0, turtleEndingLoopAnimationString, false);
    turtleAnimation->AddAnimation(0, turtleEndingAnimationString, false);
    turtleAnimation->AddAnimation(0, turtleEndingFinalAnimationString, true);
}

void ScrivelEndingAnimation::HideTools() {
    // Only stops responding, whereas the groups below also let touches through to what lies behind
    // them.
    mainCanvas->interactable = false;
    Tweens::Fade(mainCanvas, 0, kCanvasFade).Easing(Ease::InSine);
    for (const Ref<CanvasGroup>& group : canvasToHideOnEnding) {
        group->interactable = group->blocksRaycasts = false;
        Tweens::Fade(group, 0, kCanvasFade).Easing(Ease::InSine);
    }
}

Routine ScrivelEndingAnimation::TakePhotoAndDrawBack(Callback<> onFinished) {
    // Waits 0.25 seconds, a little longer than the fade of the tools, so that they are out of the
    // picture when the callback runs.
    co_await Seconds(kCanvasFade + kBeforeCallback);
    // Despite its name, it is called here, before the flash and the camera's move, and not when
    // the animation is over.
    onFinished();
    const Ref<Camera> camera = Camera::Main();
    // Appended steps follow one another, while the joined one runs with the step before it, so the
    // camera moves and changes its size together. The canvas fades in only after that.
    co_await Tweens::NewSequence(this)
        .Wait(kBeforeFlash)
        .Append(Tweens::Fade(flashCanvas, 1, kFlashRise).Easing(Ease::Linear))
        .Wait(kFlashHold)
        .Append(Tweens::Fade(flashCanvas, 0, kFlashFall).Easing(Ease::Linear))
        .Wait(kAfterFlash)
        .Append(Tweens::Move(camera, camEndingPos->Position(), tweenTime).Easing(Ease::InOutSine))
        .Join(Tweens::Field(camera, camera->orthographicSize, camEndingSize, tweenTime).Easing(Ease::InOutSine))
        .Append(Tweens::Fade(mainCanvas, 1, kCanvasFade).Easing(Ease::InOutSine));
    // Reached once the whole sequence has finished, about 1.17 seconds plus tweenTime after Play,
    // so nothing on the canvas responds during the animation.
    mainCanvas->interactable = true;
    if (wholeScreenGoBackButton) wholeScreenGoBackButton->SetActive(true);
}
