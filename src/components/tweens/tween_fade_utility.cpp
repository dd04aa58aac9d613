/*
 * Fades lists of images or sprite renderers towards one alpha through a shared template. `FadeIn`
 * and `FadeOut` in the base class pass their configured alpha and duration to the virtual `Fade`,
 * and each derived class hands its own list to `FadeAll`. Only the two derived classes are
 * registered, since the base has a pure virtual method and cannot be made.
 */
#include "components/tweens/tween_fade_utility.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

template <Colored T>
void FadeAll(const std::vector<Ref<T>>& subjects, float alpha, float seconds) {
    for (const Ref<T>& subject : subjects) {
        // An empty reference is passed over, so one unset entry does not keep the rest from
        // fading.
        if (subject) Tweens::Fade(subject, alpha, seconds);
    }
}

}  // namespace

void TweenFadeUtility::Describe(Type<TweenFadeUtility>& type) {
    type.Field("fadeInEndValue", &TweenFadeUtility::fadeInEndValue);
    type.Field("fadeInDuration", &TweenFadeUtility::fadeInDuration);
    type.Field("fadeOutEndValue", &TweenFadeUtility::fadeOutEndValue);
    type.Field("fadeOutDuration", &TweenFadeUtility::fadeOutDuration);
    type.Operation("Fade", &TweenFadeUtility::Fade);
    type.Operation("FadeIn", &TweenFadeUtility::FadeIn);
    type.Operation("FadeOut", &TweenFadeUtility::FadeOut);
}

void TweenFadeImageUtility::Describe(Type<TweenFadeImageUtility>& type) {
    type.Base<TweenFadeUtility>();
    type.Field("images", &TweenFadeImageUtility::images);
}
ENGINE_REGISTER(TweenFadeImageUtility);

void TweenFadeImageUtility::Fade(float endValue, float duration) { FadeAll(images, endValue, duration); }

void TweenFadeSpriteRendererUtility::Describe(Type<TweenFadeSpriteRendererUtility>& type) {
    type.Base<TweenFadeUtility>();
    type.Field("sprites", &TweenFadeSpriteRendererUtility::sprites);
    type.Field("fadeOutAtStart", &TweenFadeSpriteRendererUtility::fadeOutAtStart);
}
ENGINE_REGISTER(TweenFadeSpriteRendererUtility);

void TweenFadeSpriteRendererUtility::Fade(float endValue, float duration) { FadeAll(sprites, endValue, duration); }

void TweenFadeSpriteRendererUtility::Start() {
    // The duration is 0 here whatever `fadeInDuration` says.
    if (fadeOutAtStart) Fade(fadeInEndValue, 0);
}
