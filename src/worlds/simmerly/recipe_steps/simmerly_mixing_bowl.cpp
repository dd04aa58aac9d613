/*
 * Drives a bowl's animator speed, loop sound, batter sprites and liquid colours. UpSpeedAnimator
 * and DownSpeedAnimator move one shared ramp clock by a frame's time, and WriteSpeed turns that
 * clock into the animator's speed. Mixing begins when the caller says so through SetIsMixing,
 * while DownSpeedAnimator ends it by itself once the bowl is nearly still. UpdateMixingProgression
 * stands apart from the ramp and goes by the elapsed time it is given.
 */
#include "worlds/simmerly/recipe_steps/simmerly_mixing_bowl.h"

#include "engine/core/time.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kStillSpeed = 0.1f;
constexpr float kLoopFadeSeconds = 0.8f;

}  // namespace

void SimmerlyMixingBowl::Describe(Type<SimmerlyMixingBowl>& type) {
    using Self = SimmerlyMixingBowl;
    type.Field("animatorTimeMaxSpeed", &Self::animatorTimeMaxSpeed);
    type.Field("animatorMixing", &Self::animatorMixing).Required();
    type.Field("animatorIdleStateName", &Self::animatorIdleStateName);
    type.Field("animatorSpeedName", &Self::animatorSpeedName);
    type.Field("animatorActionBoolName", &Self::animatorActionBoolName);
    type.Field("animationTimeCurve", &Self::animationTimeCurve);
    type.Field("fxOnMixingSound", &Self::fxOnMixingSound);
    type.Field("_baseMixingVisual", &Self::_baseMixingVisual);
    type.Field("_spritesBase", &Self::_spritesBase);
    type.Field("completeMixingProgressionRatio", &Self::completeMixingProgressionRatio);
    type.Field("_mixingTopRenderer", &Self::_mixingTopRenderer);
    type.Field("_mixingBottomRenderer", &Self::_mixingBottomRenderer);
    type.Field("_gradientEffectTop", &Self::_gradientEffectTop);
    type.Field("_gradientEffectBottom", &Self::_gradientEffectBottom);
    type.Field("idleTopLiquidSprite", &Self::idleTopLiquidSprite);
    type.Field("counting", &Self::counting);
}
ENGINE_REGISTER(SimmerlyMixingBowl);

void SimmerlyMixingBowl::EnableAnimator(bool enabled) {
    animatorMixing->SetEnabled(enabled);
    if (!enabled && idleTopLiquidSprite && _mixingTopRenderer) _mixingTopRenderer->SetSprite(idleTopLiquidSprite);
}

void SimmerlyMixingBowl::SetIsMixing(bool mixing) {
    m_mixing = mixing;
    if (animatorMixing->HasParameter(animatorActionBoolName.Value())) {
        animatorMixing->SetBool(animatorActionBoolName.Value(), mixing);
    }
    if (mixing) {
        // The handle also tells that the loop is playing: a repeated start keeps it and only asks
        // for full volume.
        if (!m_mixingLoopSound) m_mixingLoopSound = fxOnMixingSound.PlayAsLoopSound(0, 1, 0.5f, true);
        m_mixingLoopSound->SetTargetVolume(1);
    } else {
        m_mixingLoopSound->Stop(true, kLoopFadeSeconds);
        m_mixingLoopSound = {};
    }
}

void SimmerlyMixingBowl::UpdateMixingProgression(float elapsedTime, float duration, float) {
    const int stages = int(_spritesBase.size());
    const float whole = completeMixingProgressionRatio * duration;
    if (stages > 0 && _baseMixingVisual && elapsedTime <= whole && counting < stages) {
        // Stages are spread evenly over `whole`: with 4 sprites, a duration of 10 and a ratio of
        // 0.5, they fall due just after 0, 1.25, 2.5 and 3.75. One call moves on by one sprite at
        // most.
        if (elapsedTime > whole * float(counting) / float(stages)) {
            _baseMixingVisual->SetSprite(_spritesBase[counting]);
            ++counting;
        }
    }
    // The colours run over the full duration, not the ratio's share of it; a zero duration counts
    // as finished and avoids the division.
    const float t = duration > 0 ? std::clamp(elapsedTime / duration, 0.f, 1.f) : 1.f;
    if (_mixingTopRenderer && !_gradientEffectTop.IsEmpty())
        _mixingTopRenderer->SetColor(_gradientEffectTop.Evaluate(t));
    if (_mixingBottomRenderer && !_gradientEffectBottom.IsEmpty()) {
        _mixingBottomRenderer->SetColor(_gradientEffectBottom.Evaluate(t));
    }
}

void SimmerlyMixingBowl::WriteSpeed(float multiplier) {
    const float ramp = animatorTimeMaxSpeed > 0 ? animationTime / animatorTimeMaxSpeed : 1;
    // Without curve keys the ramp is used as it is: 0.2 of 0.4 seconds gives 0.5. The clamp comes
    // before the multiplier, so a multiplier of 3 still lifts that to 1.5.
    const float shaped = animationTimeCurve.Keys().empty() ? ramp : animationTimeCurve.Evaluate(ramp);
    animationSpeed = std::clamp(shaped, 0.f, 1.f) * multiplier;
    if (animatorMixing->HasParameter(animatorSpeedName.Value())) {
        animatorMixing->SetFloat(animatorSpeedName.Value(), animationSpeed);
    }
}

void SimmerlyMixingBowl::UpSpeedAnimator(float multiplier) {
    animationTime = std::min(animationTime + Time::Delta(), animatorTimeMaxSpeed);
    WriteSpeed(multiplier);
}

void SimmerlyMixingBowl::DownSpeedAnimator(float multiplier) {
    animationTime = std::max(animationTime - Time::Delta(), 0.f);
    WriteSpeed(multiplier);
    // With no curve, a multiplier of 1 and 0.4 seconds to full speed, this is reached with 0.04
    // seconds left on the clock. Testing m_mixing lets the stop happen once, not again on later
    // frames.
    if (animationSpeed <= kStillSpeed && m_mixing) SetIsMixing(false);
}

bool SimmerlyMixingBowl::GetIsInIdleAnimation() {
    // A switched-off animator counts as idle, so code that waits for idle isn't held up by it.
    return !animatorMixing->Enabled() || animatorMixing->StateName() == animatorIdleStateName.Value();
}

}  // namespace SIMMERLY
