/*
 * The beater is dragged in, hops to the start of its curve and is then driven along it by repeated
 * Mix calls. Mix, SmoothSlow and the exit task share speed and ratioMoving, the place on the curve
 * from 0 to 1, and they move the beater through Advance. Speed changes by a fixed amount per call
 * while the distance uses frame time, so Mix is meant to run once a frame.
 */
#include "worlds/simmerly/recipe_steps/simmerly_beater.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kJumpSeconds = 1.5f;
constexpr float kJumpHeight = 4.5f;
// Has to stay below kJumpSeconds, since the tilt that follows the spin gets the time left over:
// 1.5 - 0.75 = 0.75 s.
constexpr float kSpinSeconds = 0.75f;
constexpr float kSwingDegrees = 15;
// Counted in half waves. A whole number makes the sine zero at both ends of the curve, so the tilt
// does not jump when ratioMoving wraps.
constexpr float kSwingsPerTurn = 3;
constexpr float kHidePathAfter = 0.1f;

}  // namespace

void SimmerlyBeater::Describe(Type<SimmerlyBeater>& type) {
    using Self = SimmerlyBeater;
    type.Base<SimmerlyDraggableObject>();
    type.Field("maskBeater", &Self::maskBeater);
    type.Field("curve", &Self::curve).Required();
    type.Field("sprite", &Self::sprite);
    type.Field("zSortingDuringEffect", &Self::zSortingDuringEffect);
    type.Field("sortingDuringEffect", &Self::sortingDuringEffect);
    type.Field("maxSpeed", &Self::maxSpeed);
    type.Field("acceleration", &Self::acceleration);
    type.Field("decceleration", &Self::decceleration);
    type.Field("friction", &Self::friction);
    type.Field("idleTargetRotation", &Self::idleTargetRotation);
    type.Field("mixingTargetRotation", &Self::mixingTargetRotation);
    type.Field("secondsToShowParticles", &Self::secondsToShowParticles);
    type.Field("sfxOnMixingPunctualSounds", &Self::sfxOnMixingPunctualSounds);
    type.Field("fxOnMixingParticles", &Self::fxOnMixingParticles);
    type.Field("sfxOnDragCompleteAnimCompletedSound", &Self::sfxOnDragCompleteAnimCompletedSound);
}
ENGINE_REGISTER(SimmerlyBeater);

void SimmerlyBeater::OnStart() {
    Tilted().SetLocalEulerAngles({0, 0, idleTargetRotation});
    HideMask();
}

void SimmerlyBeater::InitBeater() {
    SetActive(true);
    // A drag target that was set beforehand wins; the curve is only the fallback.
    if (!TargetDragTransform()) SetTargetDragTransform(Ref<Transform>(&curve->GetTransform()));
    SetIsInteractable();
}

// The hop runs from 0 to 1.5 s, the spin over its first half and the tilt over its second. Spin
// and tilt must not overlap, because without a separate sprite both turn the same transform. The
// hop ends at PointAt(0), where ratioMoving starts, so mixing goes on from there without a jump.
Sequence SimmerlyBeater::DoOnDragCompletedAnimation() {
    CallOnDragCompleted(true);
    SetIsNotInteractable();
    SetSortingLayerHighPriority();
    return Tweens::NewSequence(this)
        .Append(Tweens::Jump(this, curve->PointAt(0), kJumpHeight, 1, kJumpSeconds).Easing(Ease::Linear))
        .Insert(0, Tweens::RotateBy(this, Vec3(0, 0, 360), kSpinSeconds).Easing(Ease::InSine))
        .Insert(kSpinSeconds, Tweens::RotateLocal(Ref<Transform>(&Tilted()), Vec3(0, 0, mixingTargetRotation),
                                                  kJumpSeconds - kSpinSeconds)
                                  .Easing(Ease::OutSine))
        .Call(this, [this] {
            PlayDragCompletedParticlesAt(Ref<Transform>(&GetTransform()));
            OnDoDragCompletedAnimationFinished();
        });
}

void SimmerlyBeater::OnDoDragCompletedAnimationFinished() {
    sfxOnDragCompleteAnimCompletedSound.Play();
    // Done before the completion call, so that sorting layers set by a handler for the mixing are
    // not reset afterwards.
    ResetSortingLayer();
    ShowMask();
    CallOnDragCompletedAnimCompleted();
}

void SimmerlyBeater::SetSortingLayersForMixing() {
    SetSortingLayer(sortingDuringEffect);
    SetSortingOrder(zSortingDuringEffect);
}

// friction scales the pace, so a higher value means faster: at speed 2, friction 0.07 and
// multiplier 1 the ratio grows by 0.14 a second, about 7 seconds a round. Whatever goes beyond 1
// is dropped.
void SimmerlyBeater::Advance(float multiplier) {
    ratioMoving += Time::Delta() * speed * friction * multiplier;
    if (ratioMoving > 1) ratioMoving = 0;
    GetTransform().SetPosition(curve->PointAt(ratioMoving));
}

void SimmerlyBeater::Mix(float speedMultiplier) {
    // From rest, steps of 0.2 reach a maxSpeed of 2 in ten calls. speedMultiplier affects only the
    // distance moved, not the stored speed.
    speed = std::clamp(speed + acceleration, 0.f, maxSpeed);
    Advance(speedMultiplier);
    const float swing = kSwingDegrees * std::sin(ratioMoving * std::numbers::pi_v<float> * kSwingsPerTurn);
    Tilted().SetLocalEulerAngles({0, 0, mixingTargetRotation + swing});
    FxWhileMixing();
}

// The timer runs only while mixing, so a pause does not bring the next burst closer. Particles and
// sounds are each optional.
void SimmerlyBeater::FxWhileMixing() {
    fxOnMixingCountTimer += Time::Delta();
    if (fxOnMixingCountTimer <= secondsToShowParticles) return;
    fxOnMixingCountTimer = 0;
    if (fxOnMixingParticles) {
        fxOnMixingParticles->GetTransform().SetPosition(curve->PointAt(Random::Range(0.f, 1.f)));
        fxOnMixingParticles->Play();
    }
    if (!sfxOnMixingPunctualSounds.empty()) {
        sfxOnMixingPunctualSounds[Random::Index(sfxOnMixingPunctualSounds.size())].Play();
    }
}

void SimmerlyBeater::SmoothSlow() {
    // The floor of 0 is what ends the exit loop. From speed 2, steps of 0.12 take 17 calls.
    speed = std::max(speed - decceleration, 0.f);
    Advance(1);
}

// Needs a decceleration above 0 to finish, and Mix must not be called meanwhile, as it would raise
// the speed again. If the beater is already still, only the short wait remains.
Task<> SimmerlyBeater::OnMixingEndSmoothExitAsync() {
    while (speed > 0) {
        SmoothSlow();
        co_await NextFrame();
    }
    co_await Seconds(kHidePathAfter);
    curve->SetActive(false);
    // As a sibling of the beater, the mask is no longer carried along by its movements.
    if (maskBeater) maskBeater->GetTransform().SetParent(GetTransform().Parent());
}

}  // namespace SIMMERLY
