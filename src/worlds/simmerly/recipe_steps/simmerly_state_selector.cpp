/*
 * Lets the player tap one ingredient icon at a time and rewrites the running recipe to match. A
 * tap inserts the icon's steps right after the current index and, while more picks are wanted,
 * this same step after them. Until the tap, a looping pulse draws attention to the icons still on
 * offer. The step list and the index are shared assets, so the inserts change what runs next.
 * OnRemoved then either readies the step for its return or closes the icons left over.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_selector.h"

#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kFirstPause = 1;
constexpr float kLastPause = 2;

}  // namespace

void SimmerlyStateSelector::Describe(Type<SimmerlyStateSelector>& type) {
    using Self = SimmerlyStateSelector;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("neededIngredientsToFinish", &Self::neededIngredientsToFinish);
    type.Field("desactivateIngredientsOnceFinished", &Self::desactivateIngredientsOnceFinished);
    type.Field("stepsCurrentIndex", &Self::stepsCurrentIndex).Required();
    type.Field("stepsScriptable", &Self::stepsScriptable).Required();
    type.Field("ingredients", &Self::ingredients).Required();
    type.Field("onIngredientSelectedEvent", &Self::onIngredientSelectedEvent);
    type.Field("currentIngredientsDone", &Self::currentIngredientsDone);
}
ENGINE_REGISTER(SimmerlyStateSelector);

void SimmerlyStateSelector::OnGameplayStarted() {
    Listen(true);
    // True when the index lies past the last step: with 4 steps, index 3 goes on and index 4
    // completes at once.
    if (int(stepsScriptable->Steps.size()) < stepsCurrentIndex->value() + 1) {
        Log::Error("END ({})", Path());
        return CompleteStepAsync(timeBeforeFinish);
    }
    // Asking for more picks than there are icons could not be met, so the count is capped.
    neededIngredientsToFinish = std::min(neededIngredientsToFinish, int(ingredients.size()));
    LaunchFeedbackSequence();
}

void SimmerlyStateSelector::LaunchFeedbackSequence() {
    StopFeedbackSequence();
    m_sequence = Tweens::NewSequence(this).Wait(kFirstPause);
    for (const auto& icon : ingredients) {
        if (!icon || icon->IsFinished()) continue;
        for (int i = 0; i < 2; ++i)
            m_sequence.Append(icon->DOPushScaleFeedbackDown()).Append(icon->DOPushScaleFeedbackUp());
    }
    // Loops without end, so StopFeedbackSequence has to kill it.
    m_sequence.Wait(kLastPause).Loops(-1);
}

void SimmerlyStateSelector::StopFeedbackSequence() {
    m_sequence.Kill();
    m_sequence = {};
    // A killed pulse can leave an icon half pushed, so the scale is put back.
    for (const auto& icon : ingredients) {
        if (icon && !icon->IsFinished()) icon->ResetScale();
    }
}

void SimmerlyStateSelector::OnTouchBegan(Vec3 worldPos) {
    if (isFinished) return;
    Ref<SimmerlyIngredientSelector> picked;
    for (const auto& icon : ingredients) {
        if (icon && !icon->IsFinished() && icon->Contains(worldPos)) {
            picked = icon;
            break;
        }
    }
    if (!picked) return;
    m_selectedIngredient = picked;
    picked->OnClicked();
    ++currentIngredientsDone;
    // Both inserts go to index + 1, so the one made last comes first. With S at index 2 in A B S
    // D, this gives A B S S D, and picking steps x y then gives A B S x y S D.
    if (currentIngredientsDone < neededIngredientsToFinish) {
        InsertThisStepToRecipe();
    } else {
        m_allFinished = true;
    }
    InsertIngredientStepsToRecipe(*picked);
    // Picked once, it is not offered again when the choice comes back.
    picked->SetIsFinished(true);
    basePositiveFeedbackSound.Play();
    PlayPositiveFeedbackAt(Ref<Transform>(&picked->GetTransform()));
    onIngredientSelectedEvent.Invoke();
    CompleteStepAsync(timeBeforeFinish);
}

bool SimmerlyStateSelector::CanInsertStep() const {
    if (int(stepsScriptable->Steps.size()) >= stepsCurrentIndex->value()) return true;
    Log::Error("Current Index is bigger than recipe number of steps! ({})", Path());
    return false;
}

void SimmerlyStateSelector::InsertThisStepToRecipe() {
    if (!CanInsertStep()) return;
    auto& steps = stepsScriptable->Steps;
    const size_t at = std::min(size_t(stepsCurrentIndex->value() + 1), steps.size());
    // Inserts a reference to this very object, not a copy, so currentIngredientsDone carries over
    // to the next round.
    steps.insert(steps.begin() + at, Ref<SimmerlyStateStepBaseBehaviour>(this));
}

void SimmerlyStateSelector::InsertIngredientStepsToRecipe(const SimmerlyIngredientSelector& icon) {
    if (!CanInsertStep()) return;
    auto& steps = stepsScriptable->Steps;
    const size_t at = std::min(size_t(stepsCurrentIndex->value() + 1), steps.size());
    steps.insert(steps.begin() + at, icon.Steps().begin(), icon.Steps().end());
}

void SimmerlyStateSelector::OnStepGameplayCompleted() {
    Listen(false);
    StopFeedbackSequence();
}

void SimmerlyStateSelector::OnRemoved() {
    // The picked icon's object goes in either case; desactivateIngredientsOnceFinished concerns
    // just the icons that were not picked.
    if (m_selectedIngredient) Destroy(Ref<SceneObject>(&m_selectedIngredient->Owner()));
    if (!m_allFinished) {
        // Ready for the next pick.
        isFinished = false;
        return;
    }
    for (const auto& icon : ingredients) {
        if (!icon || icon == m_selectedIngredient) continue;
        icon->SetIsFinished(true);
        if (desactivateIngredientsOnceFinished) Destroy(Ref<SceneObject>(&icon->Owner()));
    }
}

}  // namespace SIMMERLY
