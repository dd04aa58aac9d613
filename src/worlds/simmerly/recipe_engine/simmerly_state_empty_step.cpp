/*
 * Runs a step whose gameplay is nothing but its own completion, so reaching OnGameplayStarted
 * already starts the countdown of timeBeforeFinish.
 */
#include "worlds/simmerly/recipe_engine/simmerly_state_empty_step.h"

#include "worlds/simmerly/kitchen_objects/simmerly_animations_activators_controller.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyStateEmptyStep::Describe(Type<SimmerlyStateEmptyStep>& type) {
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("waitForAppearAnimationsBeforeEnd", &SimmerlyStateEmptyStep::waitForAppearAnimationsBeforeEnd);
}
ENGINE_REGISTER(SimmerlyStateEmptyStep);

void SimmerlyStateEmptyStep::Appear() {
    if (waitForAppearAnimationsBeforeEnd) return SimmerlyStateStepBaseBehaviour::Appear();
    // The returned length is ignored: with the default 2 s, completion is reported 2 s after the
    // animations begin.
    if (activatorController) activatorController->PlayAppearAnimations();
    CallOnAppeared();
    OnGameplayStarted();
}

}  // namespace SIMMERLY
