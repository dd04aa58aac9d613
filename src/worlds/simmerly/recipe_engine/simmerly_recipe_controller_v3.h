#pragma once

#include "framework/modular/variables.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_behaviour_step_list.h"
#include "worlds/simmerly/recipe_engine/simmerly_steps_transition_controller.h"

namespace SIMMERLY {

/// Runs a recipe: its steps one after another, in the order of the live list, bringing the camera to each. After the
/// last it goes back to the recipe menu.
class SimmerlyRecipeControllerV3 : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyRecipeControllerV3>& type);

    void StartRecipe();
    void EndRecipe();
    void LaunchNextStep();

    Engine::AssetRef<QY::Modular::IntVariable> stepsCurrentIndex;
    Engine::AssetRef<SimmerlyStateBehaviourStepListSO> stepsScriptable;
    Engine::Ref<SimmerlyStepsTransitionController> transitionController;
    std::vector<Engine::Ref<SimmerlyStateStepBaseBehaviour>> startingSteps;
    Engine::Ref<SimmerlyStateStepBaseBehaviour> currentStep;
    Engine::Ref<SimmerlyStateStepBaseBehaviour> lastStep;
    Engine::Ref<Engine::VirtualCamera> initialCvc;
    bool isFadeTransition = false;

private:
    void Start() override { StartTask(BeginAsync()); }
    void OnDestroy() override;

    Engine::Task<> BeginAsync();
    Engine::Task<> LaunchCurrentStepAsync();
    Engine::Task<> PlaceCamAsync();
    void BehaviourStep_OnCompleted(Engine::Ref<SimmerlyStateStepBaseBehaviour> step);
    int Index() const { return stepsCurrentIndex->value(); }
};

}  // namespace SIMMERLY
