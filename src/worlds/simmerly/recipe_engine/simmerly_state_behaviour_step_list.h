#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/type.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"

/// The steps of the recipe that is running, in the order in which they run. The recipe controller fills it as the
/// recipe starts, and steps that choose what comes next insert into it.
class SimmerlyStateBehaviourStepListSO : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<SimmerlyStateBehaviourStepListSO>& type);

    std::vector<Engine::Ref<SIMMERLY::SimmerlyStateStepBaseBehaviour>> Steps;
};
