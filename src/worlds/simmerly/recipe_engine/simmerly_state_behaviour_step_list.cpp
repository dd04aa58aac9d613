/*
 * Registers the asset type; its Describe names no field, so Steps stays undescribed.
 */
#include "worlds/simmerly/recipe_engine/simmerly_state_behaviour_step_list.h"

using namespace Engine;

void SimmerlyStateBehaviourStepListSO::Describe(Type<SimmerlyStateBehaviourStepListSO>&) {}
ENGINE_REGISTER(SimmerlyStateBehaviourStepListSO);
