/*
 * Animates liquid rising and sinking in a container, and runs a tap with its water, buttons and
 * sounds. The liquid keeps two flags, one for the level it has or is heading for and one for a
 * running animation, and FillWater and UnfillWater refuse to start unless both fit. Each ends by
 * snapping the liquid to its final place and telling the listeners. The tap keeps an on/off flag
 * and a handle to its looping sound, so repeated calls do no harm.
 */
#include "worlds/simmerly/recipe_steps/simmerly_fill_liquid.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kFadeShare = 1.f / 3;
constexpr float kEmptyFadeSeconds = 0.8f;
constexpr float kEmptyMoveSeconds = 0.9f;
constexpr float kEmptyPause = 1;
constexpr float kLoopFadeSeconds = 0.8f;

}  // namespace

void SimmerlyFillLiquid::Describe(Type<SimmerlyFillLiquid>& type) {
    using Self = SimmerlyFillLiquid;
    type.Field("liquidRenderer", &Self::liquidRenderer).Required();
    type.Field("liquidUnfilledPositioner", &Self::liquidUnfilledPositioner).Required();
    type.Field("liquidFilledPositioner", &Self::liquidFilledPositioner).Required();
    type.Field("timeToFillBoil", &Self::timeToFillBoil);
    type.Field("startDelay", &Self::startDelay);
    type.Field("m_isFilled", &Self::m_isFilled);
    type.Operation("FillWater", &Self::FillWater);
    type.Operation("UnfillWater", &Self::UnfillWater);
}
ENGINE_REGISTER(SimmerlyFillLiquid);

void SimmerlyFillLiquid::SetIsFilledWater(bool isFilled) {
    m_isFilled = isFilled;
    if (isFilled) {
        liquidRenderer->GetTransform().SetPosition(liquidFilledPositioner->Position());
    } else {
        liquidRenderer->GetTransform().SetPosition(liquidUnfilledPositioner->Position());
        // Emptying hides the liquid; the fade in FillWater brings it back.
        liquidRenderer->SetAlpha(0);
    }
}

void SimmerlyFillLiquid::FillWater() {
    if (m_isFilled || m_playingAnim) return;
    m_isFilled = m_playingAnim = true;
    // With a delay of 0.5 and a fill time of 1, the liquid fades in from 0.5 to 0.83 while it
    // rises from 0.5 to 1.5. The last callback follows at 1.5.
    Tweens::NewSequence(this)
        .Wait(startDelay)
        .Append(Tweens::Fade(liquidRenderer, 1, timeToFillBoil * kFadeShare))
        .Insert(startDelay, Tweens::Move(liquidRenderer, liquidFilledPositioner->Position(), timeToFillBoil))
        .CallAt(timeToFillBoil * 0.5f, this, [this] { onLiquidHalfFilled.Invoke(Self()); })
        .Call(this, [this] {
            // The flag is cleared before the event goes out, so a listener may call UnfillWater
            // straight away.
            SetAnimCompleted();
            SetIsFilledWater(true);
            onLiquidFilled.Invoke(Self());
        });
}

void SimmerlyFillLiquid::UnfillWater() {
    if (!m_isFilled || m_playingAnim) return;
    m_isFilled = false;
    m_playingAnim = true;
    // Fade and move start together and the longer one takes 0.9 seconds. With the pause,
    // onLiquidUnfilled comes 1.9 seconds after the call.
    Tweens::NewSequence(this)
        .Append(Tweens::Fade(liquidRenderer, 0, kEmptyFadeSeconds))
        .Join(Tweens::Move(liquidRenderer, liquidUnfilledPositioner->Position(), kEmptyMoveSeconds))
        .Wait(kEmptyPause)
        .Call(this, [this] {
            SetAnimCompleted();
            SetIsFilledWater(false);
            onLiquidUnfilled.Invoke(Self());
        });
}

void SimmerlySinker::Describe(Type<SimmerlySinker>& type) {
    using Self = SimmerlySinker;
    type.Field("clickCollider", &Self::clickCollider).Required();
    type.Field("rendererButtonOn", &Self::rendererButtonOn);
    type.Field("rendererButtonOff", &Self::rendererButtonOff);
    type.Field("waterParticle", &Self::waterParticle);
    type.Field("fxTurnOnSound", &Self::fxTurnOnSound);
    type.Field("fxTurnOffSound", &Self::fxTurnOffSound);
    type.Field("fxWaterFallSound", &Self::fxWaterFallSound);
    type.Field("turnedOn", &Self::turnedOn);
}
ENGINE_REGISTER(SimmerlySinker);

void SimmerlySinker::TurnOn() {
    if (turnedOn) return;
    turnedOn = true;
    if (waterParticle) waterParticle->Play();
    fxTurnOnSound.Play();
    if (rendererButtonOn) rendererButtonOn->SetActive(true);
    if (rendererButtonOff) rendererButtonOff->SetActive(false);
    if (m_loopSound) return;
    m_loopSound = fxWaterFallSound.PlayAsLoopSound(0, 1, 0.5f, true);
    m_loopSound->SetTargetVolume(fxWaterFallSound.Volume);
}

void SimmerlySinker::TurnOff() {
    if (!turnedOn) return;
    turnedOn = false;
    if (waterParticle) waterParticle->Stop();
    fxTurnOffSound.Play();
    if (rendererButtonOn) rendererButtonOn->SetActive(false);
    if (rendererButtonOff) rendererButtonOff->SetActive(true);
    m_loopSound->Stop(true, kLoopFadeSeconds);
    // Dropping the handle lets the next TurnOn start a new loop, as it starts one just when none
    // is held.
    m_loopSound = {};
}

// A second call while the water runs doesn't extend it. With calls of 3 seconds at 0 and at 2, the
// water stops at 3, and the second TurnOff at 5 finds the tap already off.
Task<> SimmerlySinker::TurnOnSecondsAsync(float seconds) {
    TurnOn();
    co_await Seconds(seconds);
    TurnOff();
}

bool SimmerlySinker::CheckClicked(Vec3 touchPos) const {
    // Tests the flat box around the collider, not its exact shape, so a touch in the corner beside
    // a round collider counts as well.
    return clickCollider && clickCollider->WorldBounds().ToRect().Contains(Vec2(touchPos));
}

}  // namespace SIMMERLY
