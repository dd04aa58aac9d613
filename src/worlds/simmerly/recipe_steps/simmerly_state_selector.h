#pragma once

#include "framework/input/touch_interfaces.h"
#include "framework/modular/variables.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_behaviour_step_list.h"
#include "worlds/simmerly/recipe_steps/simmerly_ingredient_selector.h"

namespace SIMMERLY {

/// The child picks what goes in next: the picked ingredient's steps come right after this one, and the choice comes
/// back after them while more picks are wanted.
class SimmerlyStateSelector : public SimmerlyStateStepBaseBehaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<SimmerlyStateSelector>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void LaunchFeedbackSequence();
    void StopFeedbackSequence();
    bool CanInsertStep() const;

    int neededIngredientsToFinish = 0;  ///< picks wanted; at most the number of ingredients, and at least one
    bool desactivateIngredientsOnceFinished = true;
    Engine::AssetRef<QY::Modular::IntVariable> stepsCurrentIndex;
    Engine::AssetRef<SimmerlyStateBehaviourStepListSO> stepsScriptable;
    std::vector<Engine::Ref<SimmerlyIngredientSelector>> ingredients;
    Engine::Event<> onIngredientSelectedEvent;
    int currentIngredientsDone = 0;

protected:
    void OnGameplayStarted() override;
    void OnStepGameplayCompleted() override;
    void OnRemoved() override;

private:
    void InsertIngredientStepsToRecipe(const SimmerlyIngredientSelector& icon);
    void InsertThisStepToRecipe();

    bool m_allFinished = false;
    Engine::Ref<SimmerlyIngredientSelector> m_selectedIngredient;
    Engine::Sequence m_sequence;
};

}  // namespace SIMMERLY
