/*
 * Drives the blender from calls made by its owner: lid tweens, shaking, sounds, the pieces'
 * physics and the rising liquid. SetupStart has to come first, because it records the lid's and
 * the pivot's resting places that later animations return to. Colours are collected one by one and
 * take effect when SetupColorGradients turns them into gradients. During blending the shared
 * `ratio` leads everything visible: UpdateLiquidEffect reads it for the liquid, and
 * UpdatePhysicsIngredientsAlpha reads its complement for the pieces.
 */
#include "worlds/simmerly/recipe_steps/simmerly_device_blender.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kLidSeconds = 1;
constexpr float kBobUnits = -0.15f;
constexpr float kBobSeconds = 0.1f;
constexpr float kBackSeconds = 0.1f;
constexpr float kUnturnSeconds = 0.2f;
constexpr float kLoopFadeSeconds = 0.8f;

/// One colour gives a plain gradient; several are spread evenly; none leaves the gradient as it was.
void Rebuild(Gradient& gradient, const std::vector<Color>& colors, size_t count) {
    // A `count` larger than the list is cut down to it, so the loop below cannot read past the end
    // of `colors`.
    count = std::min(count, colors.size());
    if (count == 0) return;
    std::vector<Gradient::Stop> stops;
    for (size_t i = 0; i < count; ++i) {
        // Three colours land at 0, 0.5 and 1. A single colour is taken apart from the rest, since
        // `count - 1` would make the division 0 by 0.
        const float time = count == 1 ? 0 : float(i) / float(count - 1);
        Log::Info("Setting keys {0} in position {1}", i, time);
        stops.push_back({time, colors[i]});
    }
    // The same colour at both ends keeps the gradient flat over the whole range.
    if (count == 1) stops.push_back({1, colors[0]});
    gradient = Gradient(stops);
}

}  // namespace

void SimmerlyDeviceBlender::Describe(Type<SimmerlyDeviceBlender>& type) {
    using Self = SimmerlyDeviceBlender;
    type.Field("blenderShakePivotTransform", &Self::blenderShakePivotTransform);
    type.Field("sparklingParticlesController", &Self::sparklingParticlesController);
    type.Field("blendingIngredientsForce", &Self::blendingIngredientsForce);
    type.Field("shakeEffectParams", &Self::shakeEffectParams);
    // The lid and its outside place are used below without a null check, hence required; the
    // renderers, positions and controller are tested before use.
    type.Field("capTransform", &Self::capTransform).Required();
    type.Field("capOutPositioner", &Self::capOutPositioner).Required();
    type.Field("capOpenJumpForce", &Self::capOpenJumpForce);
    type.Field("capCloseJumpForce", &Self::capCloseJumpForce);
    type.Field("topSpriteRenderer", &Self::topSpriteRenderer);
    type.Field("topEffectStartPos", &Self::topEffectStartPos);
    type.Field("topEffectEndPos", &Self::topEffectEndPos);
    type.Field("topScaleAnimationCurve", &Self::topScaleAnimationCurve);
    type.Field("bottomSpriteRenderer", &Self::bottomSpriteRenderer);
    type.Field("cutOffController", &Self::cutOffController);
    type.Field("cutoffAnimationCurve", &Self::cutoffAnimationCurve);
    type.Field("sfxBlenderActivateSound", &Self::sfxBlenderActivateSound);
    type.Field("sfxBlenderDesactivateSound", &Self::sfxBlenderDesactivateSound);
    type.Field("sfxBlenderLoopSound", &Self::sfxBlenderLoopSound);
    type.Field("bottomColorGradient", &Self::bottomColorGradient);
    type.Field("topColorGradient", &Self::topColorGradient);
}
ENGINE_REGISTER(SimmerlyDeviceBlender);

void SimmerlyDeviceBlender::SetupStart() {
    if (topSpriteRenderer) topSpriteRenderer->GetTransform().SetLocalScale(1);
    // This is local to the parent the lid has now, and PlayCloseAnimation reuses it under the
    // pivot, so the two agree when the lid starts as a child of the pivot.
    capClosedLocalPosition = capTransform->LocalPosition();
    // The pivot is known before any shaking, so that stopping a shake that never began puts it nowhere strange.
    if (!blenderShakePivotTransform) blenderShakePivotTransform = Ref<Transform>(&GetTransform());
    startPivotPosition = blenderShakePivotTransform->LocalPosition();
    m_startPivotPositionSet = true;
    ratio = 0;
    UpdateLiquidEffect();
    // Has to follow UpdateLiquidEffect, which may have just given the surface its gradient colour.
    // The surface stays transparent until a later UpdateLiquidEffect colours it from a gradient
    // that is not empty.
    if (topSpriteRenderer) topSpriteRenderer->SetColor({1, 1, 1, 0});
}

void SimmerlyDeviceBlender::UpdateLiquidEffect() {
    if (cutOffController) {
        // Without a curve the cutoff follows the ratio directly, so a ratio of 0.4 gives a cutoff
        // of 0.4.
        cutOffController->cutoff = cutoffAnimationCurve.IsEmpty() ? ratio : cutoffAnimationCurve.Evaluate(ratio);
    }
    if (topSpriteRenderer && !topColorGradient.IsEmpty()) topSpriteRenderer->SetColor(topColorGradient.Evaluate(ratio));
    if (bottomSpriteRenderer && !bottomColorGradient.IsEmpty()) {
        bottomSpriteRenderer->SetColor(bottomColorGradient.Evaluate(ratio));
    }
    if (!topSpriteRenderer) return;
    if (topEffectStartPos && topEffectEndPos) {
        const Vec3 from = topEffectStartPos->Position();
        // Straight line between the two markers in world space: at ratio 0.25 the surface has gone
        // a quarter of the way. The markers are read afresh at each call, so it keeps up with a
        // blender that moves.
        topSpriteRenderer->GetTransform().SetPosition(from + (topEffectEndPos->Position() - from) * ratio);
    }
    // The curve changes the width alone, for a jar that is not equally wide at every height; y and
    // z are set to 1.
    const float width = topScaleAnimationCurve.IsEmpty() ? 1 : topScaleAnimationCurve.Evaluate(ratio);
    topSpriteRenderer->GetTransform().SetLocalScale({width, 1, 1});
}

void SimmerlyDeviceBlender::SetupColorGradients() {
    if (topColors.size() != bottomColors.size()) Log::Error("Bottom and top colors count should be equal ({})", Path());
    Rebuild(bottomColorGradient, bottomColors, bottomColors.size());
    // The top list is also measured by the bottom count, so surplus top colours are dropped. With
    // two bottom and three top colours, the first two top colours span the gradient. A mismatch is
    // logged, but both gradients are still built.
    Rebuild(topColorGradient, topColors, bottomColors.size());
}

Sequence SimmerlyDeviceBlender::PlayCloseAnimation() {
    // The lid becomes a child of the pivot before the jump, because the goal is a local position;
    // from then on it also shakes along with the jar.
    capTransform->SetParent(blenderShakePivotTransform ? blenderShakePivotTransform : Ref<Transform>(&GetTransform()));
    return Tweens::NewSequence(this).Append(
        Tweens::JumpLocal(capTransform, capClosedLocalPosition, capCloseJumpForce, 1, kLidSeconds));
}

Sequence SimmerlyDeviceBlender::PlayOpenAnimation() {
    // Taken off the pivot, the lid no longer follows the shaking. The jump goes to a world
    // position read once, at this call.
    capTransform->SetParent(capOutPositioner);
    return Tweens::NewSequence(this).Append(
        Tweens::Jump(capTransform, capOutPositioner->Position(), capOpenJumpForce, 1, kLidSeconds));
}

// Guards the four methods that go through the pieces. An empty list logs an error and ends the
// call; a null entry in a filled list is skipped without a message.
bool SimmerlyDeviceBlender::HasPieces() const {
    if (!insideIngredients.empty()) return true;
    Log::Error("ingredients null ({})", Path());
    return false;
}

void SimmerlyDeviceBlender::SetIngredientsBodyType(BodyType type) {
    if (!HasPieces()) return;
    for (const auto& pieces : insideIngredients) {
        if (pieces) pieces->SetBodyType(type);
    }
}

void SimmerlyDeviceBlender::AddForceToPhysicsIngredient(float multiplier) {
    if (!HasPieces()) return;
    for (const auto& pieces : insideIngredients) {
        if (pieces) pieces->AddForce(multiplier);
    }
}

void SimmerlyDeviceBlender::UpdatePhysicsIngredientsAlpha() {
    if (!HasPieces()) return;
    for (const auto& pieces : insideIngredients) {
        // The pieces fade as the liquid rises: ratio 0.25 leaves them at 0.75, ratio 1 makes them
        // fully transparent.
        if (pieces) pieces->UpdateAlpha(1 - ratio);
    }
}

void SimmerlyDeviceBlender::DesactivatePhysicsIngredients() {
    if (!HasPieces()) return;
    for (const auto& pieces : insideIngredients) {
        if (pieces) pieces->SetActive(false);
    }
}

void SimmerlyDeviceBlender::StartShaking() {
    if (!blenderShakePivotTransform) blenderShakePivotTransform = Ref<Transform>(&GetTransform());
    // The resting place is taken here only if SetupStart has not done so. Reading it again on a
    // later start could catch the pivot halfway through its way back, and the blender would drift.
    if (!std::exchange(m_startPivotPositionSet, true)) startPivotPosition = blenderShakePivotTransform->LocalPosition();
    // An endless shake around z. It does not fade out, as otherwise every one-second loop would
    // die down and start again with a jolt.
    shakingTweener = Tweens::ShakeRotation(
                         blenderShakePivotTransform, Vec3(0, 0, shakeEffectParams.x), 1,
                         {.vibrato = int(shakeEffectParams.y), .randomness = shakeEffectParams.z, .fadeOut = false})
                         .Easing(Ease::InOutCirc)
                         .Loops(-1);
    shakingTweener2 = Tweens::MoveLocalY(blenderShakePivotTransform, kBobUnits, kBobSeconds)
                          .Relative()
                          .Easing(Ease::InOutCirc)
                          .PingPong();
    // A hum from an earlier start is faded out before its handle is overwritten, since afterwards
    // it could not be reached from here.
    m_blendingLoopSound->Stop(true, kLoopFadeSeconds);
    m_blendingLoopSound = sfxBlenderLoopSound.PlayAsLoopSound(0, 1, 0.5f, true);
    m_blendingLoopSound->SetTargetVolume(sfxBlenderLoopSound.Volume);
    sfxBlenderActivateSound.Play();
}

void SimmerlyDeviceBlender::StopShaking(bool isAutomatic) {
    // Both loops are endless and would fight the tweens that bring the pivot back, so they are
    // killed first.
    shakingTweener.Kill();
    shakingTweener2.Kill();
    if (blenderShakePivotTransform) {
        Tweens::MoveLocal(blenderShakePivotTransform, startPivotPosition, kBackSeconds).Easing(Ease::InOutCirc);
        // Position returns to the recorded value, rotation to zero: the pivot is taken to rest
        // unturned.
        Tweens::RotateLocal(blenderShakePivotTransform, Vec3(0), kUnturnSeconds).Easing(Ease::InOutCirc);
    }
    m_blendingLoopSound->Stop(true, kLoopFadeSeconds);
    m_blendingLoopSound = {};
    // An automatic stop fades the hum but leaves out the switch-off sound.
    if (!isAutomatic) sfxBlenderDesactivateSound.Play();
}

}  // namespace SIMMERLY
