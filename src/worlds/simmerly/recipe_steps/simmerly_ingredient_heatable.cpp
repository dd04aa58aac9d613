/*
 * Heats an ingredient for a set time and shows the change by bobbing its pieces or by fading to a
 * cooked picture. The base class runs the clock: StartSimmerly begins it, Update counts and calls
 * the hooks, and the variants override those hooks for their looks. At the end come the finish
 * hook, onSimmerlyFinished, the finishing animation and the finish sound, in that order. Any
 * override of the animation must itself call CallOnSimmerlyFinishedAnimationCompleted, or
 * listeners never hear that it is over.
 */
#include "worlds/simmerly/recipe_steps/simmerly_ingredient_heatable.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kLoopFadeSeconds = 0.8f;
// Seconds the cooked food rests before it jumps.
constexpr float kJumpPause = 2;
constexpr float kJumpPower = 3;

}  // namespace

void SimmerlyIngredientHeatable::Describe(Type<SimmerlyIngredientHeatable>& type) {
    using Self = SimmerlyIngredientHeatable;
    type.Field("fxSimmerlyLoopSound", &Self::fxSimmerlyLoopSound);
    type.Field("fxSimmerlyFinishedSound", &Self::fxSimmerlyFinishedSound);
    type.Field("m_timeToHeat", &Self::m_timeToHeat);
    type.Field("m_isSimmerly", &Self::m_isSimmerly);
    type.Operation("StartSimmerly", &Self::StartSimmerly);
}
ENGINE_REGISTER(SimmerlyIngredientHeatable);

void SimmerlyIngredientHeatable::Start() {
    m_currentSimmerlyTime = 0;
    // Clears a value loaded from the data as well, so heating begins with StartSimmerly and not by
    // itself.
    m_isSimmerly = false;
    OnStart();
}

void SimmerlyIngredientHeatable::StartSimmerly() {
    m_isSimmerly = true;
    simmerlyLoopSound = fxSimmerlyLoopSound.PlayAsLoopSound(0, 1, 0.5f, true);
    simmerlyLoopSound->SetTargetVolume(fxSimmerlyLoopSound.Volume);
    OnStartSimmerlyInternal();
}

void SimmerlyIngredientHeatable::Update() {
    if (!m_isSimmerly) return;
    m_currentSimmerlyTime += Time::Delta();
    // Runs on the last frame too, before the time is checked.
    OnSimmerlyUpdateInternal();
    // Ends on the first frame past the limit, not on it. With 1 second to heat and frames of 0.4,
    // the sum goes 0.4, 0.8, 1.2 and the third frame finishes.
    if (m_currentSimmerlyTime <= m_timeToHeat) return;
    // The clock, the flag and the loop are reset before the hooks and listeners run, so they find
    // the ingredient idle.
    m_currentSimmerlyTime = 0;
    m_isSimmerly = false;
    simmerlyLoopSound->Stop(true, kLoopFadeSeconds);
    simmerlyLoopSound = {};
    OnSimmerlyFinishedInternal();
    onSimmerlyFinished.Invoke(Self());
    DOOnSimmerlyFinishedAnimation();
    fxSimmerlyFinishedSound.Play();
}

// The plain ingredient has no animation, so it reports completion at once, within the same Update
// and before the finish sound. The returned sequence is empty; use the event to learn of the end.
Sequence SimmerlyIngredientHeatable::DOOnSimmerlyFinishedAnimation() {
    CallOnSimmerlyFinishedAnimationCompleted();
    return {};
}

void SimmerlyIngredientHeatable::CallOnSimmerlyFinishedAnimationCompleted() {
    onSimmerlyFinishedAnimationCompleted.Invoke(Self());
}

void SimmerlyIngredientHeatableBoiling::Describe(Type<SimmerlyIngredientHeatableBoiling>& type) {
    using Self = SimmerlyIngredientHeatableBoiling;
    type.Base<SimmerlyIngredientHeatable>();
    type.Field("physicsIngredientsRef", &Self::physicsIngredientsRef);
    type.Field("sineMinMaxFrequency", &Self::sineMinMaxFrequency);
    type.Field("sineMinMaxForce", &Self::sineMinMaxForce);
}
ENGINE_REGISTER(SimmerlyIngredientHeatableBoiling);

void SimmerlyIngredientHeatableBoiling::OnStartSimmerlyInternal() {
    // Emptied first, so heating again doesn't list the same pieces twice.
    m_pieces.clear();
    const Ref<Transform> holder = physicsIngredientsRef.Transform();
    const auto ingredients = holder ? holder->GetComponent<SimmerlyPhysicsIngredients>() : nullptr;
    // Without pieces it still heats, only nothing bobs.
    if (!ingredients) return;
    // Static bodies aren't moved by gravity or collisions, which would otherwise work against the
    // positions set on each update.
    ingredients->SetBodyType(BodyType::Static);
    const auto& bodies = ingredients->IngredientRBs();
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (!bodies[i]) continue;
        Transform& piece = bodies[i]->GetTransform();
        // Each piece gets its own random pace and height, and neighbours start in opposite
        // directions, so the pieces don't move as one block.
        m_pieces.push_back({Ref<Transform>(&piece), piece.Position(), Random::Range(sineMinMaxFrequency),
                            Random::Range(sineMinMaxForce), i % 2 == 0 ? 1.f : -1.f});
    }
}

void SimmerlyIngredientHeatableBoiling::OnSimmerlyUpdateInternal() {
    time += Time::Delta();
    for (const Bobbing& bobbing : m_pieces) {
        if (!bobbing.piece) continue;
        // A full wave takes 2 / frequency seconds. With frequency 1, force 0.5 and direction 1,
        // the piece is 0.5 up at 0.5 seconds, back at its start at 1 and 0.5 down at 1.5.
        const float rise = std::sin(time * kPi * bobbing.frequency) * bobbing.force * bobbing.direction;
        // Measured from the stored start and not from the current position, so the offsets don't
        // add up and the piece can't drift away.
        bobbing.piece->SetPosition(bobbing.start + Vec3(0, 1, 0) * rise);
    }
}

void SimmerlyIngredientHeatableFadingEffect::Describe(Type<SimmerlyIngredientHeatableFadingEffect>& type) {
    using Self = SimmerlyIngredientHeatableFadingEffect;
    type.Base<SimmerlyIngredientHeatable>();
    type.Field("unheatedSpriteRenderer", &Self::unheatedSpriteRenderer).Required();
    type.Field("heatedSpriteRenderer", &Self::heatedSpriteRenderer).Required();
    type.Field("sparkController", &Self::sparkController);
    type.Field("fadeOutUnheatedSprite", &Self::fadeOutUnheatedSprite);
    type.Field("jumpToPositionOnFinished", &Self::jumpToPositionOnFinished);
    type.Field("jumpToPosition", &Self::jumpToPosition);
    type.Field("sfxJumpSound", &Self::sfxJumpSound);
}
ENGINE_REGISTER(SimmerlyIngredientHeatableFadingEffect);

// The cooked picture starts out invisible, so the fade has something to bring in.
void SimmerlyIngredientHeatableFadingEffect::OnStart() { heatedSpriteRenderer->SetAlpha(0); }

void SimmerlyIngredientHeatableFadingEffect::OnStartSimmerlyInternal() {
    heatedSpriteRenderer->SetActive(true);
    // The fade lasts as long as the heating. InSine starts slowly: halfway through, the cooked
    // picture is at about 0.29.
    Tweens::Fade(heatedSpriteRenderer, 1, m_timeToHeat).Easing(Ease::InSine);
    // Without this option the raw picture stays fully visible until OnSimmerlyFinishedInternal
    // hides it in one step.
    if (fadeOutUnheatedSprite) Tweens::Fade(unheatedSpriteRenderer, 0, m_timeToHeat).Easing(Ease::InSine);
    if (sparkController) sparkController->LaunchSparkling();
}

void SimmerlyIngredientHeatableFadingEffect::OnSimmerlyFinishedInternal() {
    unheatedSpriteRenderer->SetAlpha(0);
    unheatedSpriteRenderer->SetActive(false);
}

Sequence SimmerlyIngredientHeatableFadingEffect::DOOnSimmerlyFinishedAnimation() {
    if (sparkController) sparkController->StopSparkling();
    // The jump needs both the option and a target. Without either one, completion is reported
    // straight away so that listeners aren't left waiting.
    if (!jumpToPositionOnFinished || !jumpToPosition) {
        CallOnSimmerlyFinishedAnimationCompleted();
        return {};
    }
    // Two seconds of rest and one of jumping, so completion is reported after 3 seconds. The
    // target is read now, and moving it during the rest doesn't change where the food lands.
    return Tweens::NewSequence(this)
        .Wait(kJumpPause)
        .Call(this, [this] { sfxJumpSound.Play(); })
        .Append(Tweens::Jump(this, jumpToPosition->Position(), kJumpPower, 1, 1).Easing(Ease::Linear))
        .Call(this, &SimmerlyIngredientHeatableFadingEffect::CallOnSimmerlyFinishedAnimationCompleted);
}

void SimmerlyIngredientHeatablePhysicsToSpriteFadingEffect::Describe(
    Type<SimmerlyIngredientHeatablePhysicsToSpriteFadingEffect>& type) {
    using Self = SimmerlyIngredientHeatablePhysicsToSpriteFadingEffect;
    type.Base<SimmerlyIngredientHeatable>();
    type.Field("physicsIngredient", &Self::physicsIngredient).Required();
    type.Field("heatedSpriteRenderer", &Self::heatedSpriteRenderer).Required();
    type.Field("sparkController", &Self::sparkController);
    type.Field("jumpToPositionOnFinished", &Self::jumpToPositionOnFinished);
    type.Field("jumpToPosition", &Self::jumpToPosition);
}
ENGINE_REGISTER(SimmerlyIngredientHeatablePhysicsToSpriteFadingEffect);

void SimmerlyIngredientHeatablePhysicsToSpriteFadingEffect::OnStart() { heatedSpriteRenderer->SetAlpha(0); }

void SimmerlyIngredientHeatablePhysicsToSpriteFadingEffect::OnStartSimmerlyInternal() {
    heatedSpriteRenderer->SetActive(true);
    Tweens::Fade(heatedSpriteRenderer, 1, m_timeToHeat).Easing(Ease::InSine);
    // The raw food is made of loose pieces here, so each piece's renderer gets its own fade, timed
    // like the cooked picture's.
    for (const auto& renderer : physicsIngredient->IngredientSpriteRenderers()) {
        Tweens::Fade(renderer, 0, m_timeToHeat).Easing(Ease::InSine);
    }
    if (sparkController) sparkController->LaunchSparkling();
}

void SimmerlyIngredientHeatablePhysicsToSpriteFadingEffect::OnSimmerlyFinishedInternal() {
    physicsIngredient->UpdateAlpha(0);
    // Switches off the whole group of pieces, leaving the cooked picture in their place.
    physicsIngredient->SetActive(false);
}

Sequence SimmerlyIngredientHeatablePhysicsToSpriteFadingEffect::DOOnSimmerlyFinishedAnimation() {
    if (sparkController) sparkController->StopSparkling();
    if (!jumpToPositionOnFinished || !jumpToPosition) {
        CallOnSimmerlyFinishedAnimationCompleted();
        return {};
    }
    // Like the jump of the fading variant, but without a sound and with a flight of 1.2 seconds,
    // so completion comes after 3.2.
    return Tweens::NewSequence(this)
        .Wait(kJumpPause)
        .Append(Tweens::Jump(this, jumpToPosition->Position(), kJumpPower, 1, 1.2f).Easing(Ease::Linear))
        .Call(this, &SimmerlyIngredientHeatablePhysicsToSpriteFadingEffect::CallOnSimmerlyFinishedAnimationCompleted);
}

}  // namespace SIMMERLY
