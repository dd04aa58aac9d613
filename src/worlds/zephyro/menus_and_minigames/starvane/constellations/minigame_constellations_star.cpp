/*
 * Gives one star its looks: hidden, resting, pulsing, selected or used, each made of a scale tween
 * on the sprite's transform and a tint on the sprite. Wake must run first, because every scale is
 * worked out from the size it records. Select, Use and DODeselect stop the running tweens before
 * starting their own, which is also what ends an endless Pulse.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/constellations/minigame_constellations_star.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

void MinigameConstellationsStar::Describe(Type<MinigameConstellationsStar>& type) {
    using Self = MinigameConstellationsStar;
    type.Field("selectedScaleMultiplier", &Self::selectedScaleMultiplier);
    type.Field("tweenDuration", &Self::tweenDuration);
    type.Field("deselectedColor", &Self::deselectedColor);
    type.Field("selectedColor", &Self::selectedColor);
    type.Field("usedColor", &Self::usedColor);
    type.Field("sfxStarAppears", &Self::sfxStarAppears);
    type.Field("sfxStarSelected", &Self::sfxStarSelected);
    type.Field("sprite", &Self::sprite).Required();
    type.Field("numberField", &Self::numberField);
    type.Field("touchCollider", &Self::touchCollider).Required();
    type.Field("OnAppearEnd", &Self::OnAppearEnd);
}
ENGINE_REGISTER(MinigameConstellationsStar);

void MinigameConstellationsStar::Wake() {
    spriteTransform = sprite->GetTransform();
    // Read before the scale is zeroed, or the star would stay at zero size for good.
    baseScale = spriteTransform->LocalScale();
    spriteTransform->SetLocalScale(Vec3(0));
}

// Tints run on the sprite and scales on its transform, so both have to be stopped.
void MinigameConstellationsStar::KillLooks() {
    Tweens::Kill(sprite);
    Tweens::Kill(spriteTransform);
}

Tween MinigameConstellationsStar::ScaleTo(float multiplier) {
    // Multiplies the recorded size, not the present one, so repeated calls do not add up: a base
    // of 2 at 1.5 gives 3 each time.
    return Tweens::Scale(spriteTransform, baseScale * multiplier, tweenDuration).Easing(Ease::InOutSine);
}

void MinigameConstellationsStar::Pulse(float delay, int loops) {
    Tweens::NewSequence(spriteTransform)
        .Append(ScaleTo(selectedScaleMultiplier))
        .Append(ScaleTo(1).Loops(loops, Loop::Yoyo))
        .Delay(delay);
    Tweens::Tint(sprite, selectedColor, tweenDuration);
}

void MinigameConstellationsStar::MakeAppear(float delay, float soundPitch) {
    // Going to rest doubles as the entrance, since the star grows from zero to its base size. The
    // sound waits for the delay along with the scale.
    DODeselect(delay)
        .OnStart(this, [this, soundPitch] { sfxStarAppears.Play()->SetPitch(soundPitch); })
        .OnComplete(this, [this] { OnAppearEnd.Invoke(); });
}

void MinigameConstellationsStar::Select() {
    KillLooks();
    ScaleTo(selectedScaleMultiplier);
    Tweens::Tint(sprite, selectedColor, tweenDuration);
    if (!sfxStarSelected.empty()) Random::Pick(sfxStarSelected).Play();
}

// The star keeps the selected size and differs by its colour only.
void MinigameConstellationsStar::Use(float delay) {
    KillLooks();
    ScaleTo(selectedScaleMultiplier).Delay(delay);
    Tweens::Tint(sprite, usedColor, tweenDuration);
}

Tween MinigameConstellationsStar::DODeselect(float delay) {
    KillLooks();
    Tweens::Tint(sprite, deselectedColor, tweenDuration);
    // The delay holds back the scale only; the tint starts at once. The scale tween is returned so
    // that MakeAppear can hook its start and end.
    return ScaleTo(1).Delay(delay);
}
