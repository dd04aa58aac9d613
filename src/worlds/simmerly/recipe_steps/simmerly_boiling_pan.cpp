/*
 * StartBoiling and StopBoiling only choose a direction; Update then moves elapsedBoilingTime up or
 * down and derives the pace of the bubble sprites from it, while CrossFade blends the still and
 * the boiling renderer. From cold, m_delaying is set and the same clock first counts out
 * boilDelay, after which it restarts as the measure of heat. Once the water has cooled, Update
 * goes idle and sets the delay up again.
 */
#include "worlds/simmerly/recipe_steps/simmerly_boiling_pan.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kFadeDelay = 0.01f;
constexpr float kLoopFadeSeconds = 0.8f;

}  // namespace

void SimmerlyBoilingPan::Describe(Type<SimmerlyBoilingPan>& type) {
    using Self = SimmerlyBoilingPan;
    type.Field("idleWaterRenderer", &Self::idleWaterRenderer);
    type.Field("boilingWaterRenderer", &Self::boilingWaterRenderer);
    type.Field("boilingSprites", &Self::boilingSprites);
    type.Field("minMaxSwapFrequency", &Self::minMaxSwapFrequency);
    type.Field("boilDelay", &Self::boilDelay);
    type.Field("timeToGetBoiledWater", &Self::timeToGetBoiledWater);
    type.Field("cooldownSpeedMultiplier", &Self::cooldownSpeedMultiplier);
    type.Field("fxSimmerlySound", &Self::fxSimmerlySound);
    type.Field("m_boiling", &Self::m_boiling);
    type.Operation("StartBoiling", &Self::StartBoiling);
    type.Operation("StopBoiling", &Self::StopBoiling);
}
ENGINE_REGISTER(SimmerlyBoilingPan);

void SimmerlyBoilingPan::Start() {
    if (!idleWaterRenderer || !boilingWaterRenderer || boilingSprites.empty()) {
        return Log::Error("missing components boiling pan ({})", Path());
    }
    // Kept because Update puts this sprite into the boiling renderer once the water is cold.
    m_idleWaterSprite = idleWaterRenderer->sprite;
    boilingWaterRenderer->SetSprite(boilingSprites[0]);
    // Starts transparent, so that the first cross-fade has something to fade in.
    boilingWaterRenderer->SetColor({1, 1, 1, 0});
}

void SimmerlyBoilingPan::StartBoiling() {
    // The stove says that it is on twice; the second time changes nothing.
    if (m_boiling) return;
    // When the pan is lit again while still cooling, the heat also restarts from 0 and the bubbles
    // begin slowly.
    elapsedBoilingTime = 0;
    m_boiling = m_animating = true;
    if (fxSimmerlySound.IsValid()) {
        fxSimmerlyLoopSound = fxSimmerlySound.PlayAsLoopSound(0, 1, 0.5f, true);
        fxSimmerlyLoopSound->SetTargetVolume(fxSimmerlySound.Volume);
    }
    // From cold, Update starts the fade after boilDelay. A pan that is still cooling has no delay
    // pending, so it fades at once.
    if (!m_delaying) CrossFade(true);
}

void SimmerlyBoilingPan::StopBoiling() {
    if (!m_boiling) return;
    m_boiling = false;
    m_animating = true;
    fxSimmerlyLoopSound->Stop(true, kLoopFadeSeconds);
    fxSimmerlyLoopSound = {};
    CrossFade(false);
}

void SimmerlyBoilingPan::CrossFade(bool toBoiling) {
    if (!idleWaterRenderer || !boilingWaterRenderer) return;
    // Lighting or stopping can come in the middle of a fade, and the old tweens would pull the
    // alphas the other way.
    idleWaterTween.Kill();
    boilingWaterTween.Kill();
    (toBoiling ? boilingWaterRenderer : idleWaterRenderer)->SetActive(true);
    // Both directions use the cooling time: 3 / 1.25 = 2.4 s. Heating the bubbles up to full pace
    // takes the whole 3 s. The multiplier must not be 0.
    const float seconds = timeToGetBoiledWater / cooldownSpeedMultiplier;
    idleWaterTween = Tweens::Fade(idleWaterRenderer, toBoiling ? 0.f : 1.f, seconds).Delay(kFadeDelay);
    boilingWaterTween = Tweens::Fade(boilingWaterRenderer, toBoiling ? 1.f : 0.f, seconds).Delay(kFadeDelay);
}

void SimmerlyBoilingPan::Update() {
    if (!m_animating) return;
    if (boilingSprites.empty()) return Log::Error("boil renderers not assigned! ({})", Path());
    if (m_delaying) {
        elapsedBoilingTime += Time::Delta();
        if (elapsedBoilingTime < boilDelay) return;
        CrossFade(true);
        elapsedBoilingTime = 0;
        m_delaying = false;
        return;
    }
    const float change = m_boiling ? Time::Delta() : -Time::Delta() * cooldownSpeedMultiplier;
    elapsedBoilingTime = std::clamp(elapsedBoilingTime + change, 0.f, timeToGetBoiledWater);
    // A heating time of 0 counts as fully hot and avoids dividing by zero.
    const float heat = timeToGetBoiledWater > 0 ? elapsedBoilingTime / timeToGetBoiledWater : 1;
    // x is the hot interval and y the cold one: with 0.1 and 0.4, a heat of 0 gives 0.4 s a
    // sprite, 0.5 gives 0.25 s and 1 gives 0.1 s.
    swapFrequency = minMaxSwapFrequency.y + (minMaxSwapFrequency.x - minMaxSwapFrequency.y) * heat;
    // The clock can also stand at 0 while boiling, for instance with a heating time of 0, so the
    // flag is needed to tell cold from just lit.
    if (elapsedBoilingTime <= 0 && !m_boiling) {
        elapsedTimeSwap = 0;
        if (boilingWaterRenderer && m_idleWaterSprite) boilingWaterRenderer->SetSprite(m_idleWaterSprite);
        m_animating = false;
        m_delaying = true;
        return;
    }
    elapsedTimeSwap += Time::Delta();
    if (elapsedTimeSwap < swapFrequency) return;
    elapsedTimeSwap = 0;
    if (boilingWaterRenderer) boilingWaterRenderer->SetSprite(boilingSprites[currentIndexBoil]);
    // Wraps round: with three sprites the index runs 0, 1, 2, 0.
    currentIndexBoil = (currentIndexBoil + 1) % int(boilingSprites.size());
}

void SimmerlyBoilingPan::OnDestroy() {
    // The fades act on the renderers, so they are stopped here rather than left to run on without
    // the pan.
    idleWaterTween.Kill();
    boilingWaterTween.Kill();
}

}  // namespace SIMMERLY
