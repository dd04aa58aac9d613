#pragma once

#include "framework/modular/variables.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_behaviour_step_list.h"

namespace SIMMERLY {

/// Puts one more step into the running recipe, at a place counted from the recipe's start, when an event says so.
class SimmerlyToolsInsertState : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyToolsInsertState>& type);

    void InsertState();
    void InsertStateAt(int index);
    bool CanInsertStep() const;

    Engine::AssetRef<SimmerlyStateBehaviourStepListSO> stepsScriptable;
    /// Without it any place is taken; with it, one at or before the running step is refused.
    Engine::AssetRef<QY::Modular::IntVariable> stepsCurrentIndex;
    Engine::Ref<SimmerlyStateStepBaseBehaviour> stateToInsert;
    int indexToInsertTo = 0;
};

}  // namespace SIMMERLY
