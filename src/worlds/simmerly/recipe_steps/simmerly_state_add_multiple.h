#pragma once

#include "components/hints/tutorial_controller_base.h"
#include "engine/tween/ease.h"
#include "framework/modular/references.h"
#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"
#include "worlds/simmerly/recipe_steps/simmerly_counter_ingredients.h"

namespace SIMMERLY {

/// The child puts in several things, one at a time, perhaps from a pile, while a counter counts them. An automatic
/// step puts its one thing in by itself.
class SimmerlyStateAddMultiple : public SimmerlyStateStepBaseBehaviour {
public:
    static void Describe(Engine::Type<SimmerlyStateAddMultiple>& type);

    void AutoPlacementDone() { CompleteStepAsync(timeBeforeFinish); }
    void AllowOthersToDrag(bool allow);
    void CheckIngredientAdded();
    void RemoveAllListeners();

    std::vector<QY::Modular::TransformReference> inputs;
    Engine::Ref<Engine::VirtualCamera> addingIngredientCvc;
    int maxIngredientToAdd = 4;
    Engine::Ref<SimmerlyCounterIngredients> counter;
    bool isAutoStep = false;
    bool isUsingAppearAnim = false;
    Engine::Ref<Engine::Transform> autoPlacement;
    float timeAutoPlacement = 1;  ///< seconds
    Engine::Ease EaseAutoPlacement = Engine::Ease::OutQuad;
    Engine::Ref<TutorialControllerBase> dragIngredientTuto;
    int countIndregientAdded = 0;

protected:
    void OnCreated() override;
    void OnStepLaunched() override;
    void OnGameplayStarted() override;

private:
    std::vector<Engine::Ref<SimmerlyDraggableObject>> Draggables() const;
    void Input_OnDragBegin();
    void Input_OnDragFailed();
    void Input_OnDragCompleted();
};

}  // namespace SIMMERLY
