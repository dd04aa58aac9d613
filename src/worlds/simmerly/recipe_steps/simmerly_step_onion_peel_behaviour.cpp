/*
 * Peels an ingredient one layer for each tap. A tap starts a pause, and if it lands close enough
 * the current layer is thrown off and m_currentIndex moves on. OnStepUpdate runs the pause down,
 * and taps are ignored until it reaches zero. The tap that takes the last layer completes the
 * step.
 */
#include "worlds/simmerly/recipe_steps/simmerly_step_onion_peel_behaviour.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

namespace {

constexpr Vec2 kSideways{1, 5};  ///< world units a layer lands away from the ingredient

}  // namespace

void SimmerlyStepOnionPeelBehaviour::Describe(Type<SimmerlyStepOnionPeelBehaviour>& type) {
    using Self = SimmerlyStepOnionPeelBehaviour;
    type.Base<SIMMERLY::SimmerlyStateStepBaseBehaviour>();
    type.Field("ingredientParent", &Self::ingredientParent).Required();
    type.Field("sfxPeelSounds", &Self::sfxPeelSounds);
    type.Field("peels", &Self::peels).Required();
    type.Field("removeIngredientAtEnd", &Self::removeIngredientAtEnd);
    type.Field("minDistanceToConsiderTouch", &Self::minDistanceToConsiderTouch);
    type.Field("deformTweenUnitTime", &Self::deformTweenUnitTime);
    type.Field("falldownTimer", &Self::falldownTimer);
    type.Field("jumpTime", &Self::jumpTime);
    type.Field("jumpForce", &Self::jumpForce);
    type.Field("jumpYExitSumPos", &Self::jumpYExitSumPos);
    type.Field("minMaxJumpRotation", &Self::minMaxJumpRotation);
    type.Field("tutorial", &Self::tutorial);
    type.Field("m_currentIndex", &Self::m_currentIndex);
}
ENGINE_REGISTER(SimmerlyStepOnionPeelBehaviour);

void SimmerlyStepOnionPeelBehaviour::OnGameplayStarted() {
    if (tutorial) tutorial->StartTutorial(true, 0);
    Listen(true);
    m_timer = 0;
    m_currentIndex = 0;
}

void SimmerlyStepOnionPeelBehaviour::OnStepUpdate() { m_timer = std::max(m_timer - Time::Delta(), 0.f); }

void SimmerlyStepOnionPeelBehaviour::OnTouchBegan(Vec3 worldPos) {
    if (isFinished || m_timer > 0) return;
    // A tap that misses still starts the pause.
    m_timer = falldownTimer;
    // Only the distance across the screen plane counts; a tap exactly at the limit is a miss.
    if (Distance(Vec2(worldPos), Vec2(ingredientParent->Position())) >= minDistanceToConsiderTouch) return;
    // Taps after the last layer stop here, so they can't complete the step again.
    if (m_currentIndex >= int(peels.size())) return;
    if (tutorial) tutorial->StopTutorial();
    if (!sfxPeelSounds.empty()) sfxPeelSounds[Random::Index(sfxPeelSounds.size())].Play();
    const Ref<Transform> layer = peels[m_currentIndex];
    // An empty entry throws nothing and gives no feedback, but still uses up its turn.
    if (layer) ThrowOff(layer);
    ++m_currentIndex;
    if (m_currentIndex < int(peels.size())) {
        if (layer) PlayPositiveFeedbackAt(layer->Position());
        if (tutorial) tutorial->StartTutorial(false, 0);
        return;
    }
    CompleteStepAsync(timeBeforeFinish);
}

void SimmerlyStepOnionPeelBehaviour::ThrowOff(const Ref<Transform>& layer) {
    // Detached so that the squash of the ingredient, or hiding it in OnRemoved, leaves the falling
    // layer alone.
    layer->SetParent(nullptr);
    const auto renderer = layer->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    if (renderer) {
        renderer->sortingLayer = SortingLayer::Foreground;
        // The layer stays opaque for the first half of its jump and fades in the second: with 1.5
        // seconds, both halves are 0.75.
        Tweens::Fade(renderer, 0, jumpTime / 2).Delay(jumpTime / 2);
    } else {
        Log::Error("NO RENDERER FOUND ({})", Path());
    }
    const Vec3 at = layer->Position();
    // A layer left of the ingredient's centre flies left, any other flies right, so it never
    // crosses the ingredient.
    const float away = at.x < ingredientParent->Position().x ? -1.f : 1.f;
    const Vec3 landing{at.x + away * Random::Range(kSideways), at.y + jumpYExitSumPos, at.z};
    Tweens::Jump(layer, landing, jumpForce, 1, jumpTime);
    float turn = Random::Range(minMaxJumpRotation);
    if (std::fmod(turn, 2.f) == 0) turn = -turn;
    Tweens::RotateBy(layer, Vec3(0, 0, turn), jumpTime);
    // A squash that is still running is left to finish, because a second one on top would start
    // from a deformed shape.
    if (!Tweens::IsTweening(ingredientParent)) {
        TweenQYExtensions::DOJumpSequence(ingredientParent, deformTweenUnitTime, 0, true);
    }
}

void SimmerlyStepOnionPeelBehaviour::OnRemoved() {
    if (removeIngredientAtEnd) ingredientParent->SetActive(false);
}
