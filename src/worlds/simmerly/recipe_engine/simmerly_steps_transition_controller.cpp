/*
 * Fades a full-screen image in and out around a camera cut. FadeInAsync leaves the screen covered,
 * so the cut belongs between its end and the call of FadeOutAsync, which ends in Hide again.
 */
#include "worlds/simmerly/recipe_engine/simmerly_steps_transition_controller.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyStepsTransitionController::Describe(Type<SimmerlyStepsTransitionController>& type) {
    using Self = SimmerlyStepsTransitionController;
    type.Field("canvas", &Self::canvas).Required();
    type.Field("image", &Self::image).Required();
    type.Field("timeToFadeIn", &Self::timeToFadeIn);
    type.Field("timeToFadeOut", &Self::timeToFadeOut);
    type.Field("waitTimeAfterFadeIn", &Self::waitTimeAfterFadeIn);
    type.Field("delayBeforeFadeOut", &Self::delayBeforeFadeOut);
    type.Field("easeFadeIn", &Self::easeFadeIn);
    type.Field("easeFadeOut", &Self::easeFadeOut);
}
ENGINE_REGISTER(SimmerlyStepsTransitionController);

void SimmerlyStepsTransitionController::Hide() {
    // A fade still running would go on writing the alpha that is cleared below.
    Tweens::Kill(image);
    canvas->SetActive(false);
    image->SetActive(true);
    image->color.a = 0;
}

Task<> SimmerlyStepsTransitionController::FadeInAsync() {
    Hide();
    canvas->SetActive(true);
    Tweens::Fade(image, 1, timeToFadeIn).Easing(easeFadeIn);
    // The waits follow the fields, not the tween: by default 1 s of fading and 1 s covered, 2 s in
    // all.
    co_await Seconds(timeToFadeIn);
    co_await Seconds(waitTimeAfterFadeIn);
}

Task<> SimmerlyStepsTransitionController::FadeOutAsync() {
    Tweens::Fade(image, 0, timeToFadeOut).Easing(easeFadeOut).Delay(delayBeforeFadeOut);
    // Includes the tween's delay, by default 1.5 s, so that Hide does not cut the fade short.
    co_await Seconds(timeToFadeOut + delayBeforeFadeOut);
    Hide();
}

}  // namespace SIMMERLY
