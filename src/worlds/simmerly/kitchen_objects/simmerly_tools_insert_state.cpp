/*
 * Adds one step to the shared step list, which a recipe may be playing at that moment.
 * InsertStateAt stores its index and goes on to InsertState, which touches the list only after
 * CanInsertStep has accepted the position. A refusal is logged and leaves the list as it was.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_tools_insert_state.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyToolsInsertState::Describe(Type<SimmerlyToolsInsertState>& type) {
    using Self = SimmerlyToolsInsertState;
    type.Field("stepsScriptable", &Self::stepsScriptable).Required();
    type.Field("stepsCurrentIndex", &Self::stepsCurrentIndex);
    type.Field("stateToInsert", &Self::stateToInsert).Required();
    type.Field("indexToInsertTo", &Self::indexToInsertTo);
    type.Operation("InsertState", &Self::InsertState);
    type.Operation("InsertStateAt", &Self::InsertStateAt);
}
ENGINE_REGISTER(SimmerlyToolsInsertState);

bool SimmerlyToolsInsertState::CanInsertStep() const {
    const int count = int(stepsScriptable->Steps.size());
    // A step slipped in at or before the running one would push that one along, and the recipe would stop on it.
    const bool beforeRunning = stepsCurrentIndex && indexToInsertTo <= stepsCurrentIndex->value();
    // An index equal to the count is allowed and appends. With 5 steps and step 2 running, 3 to 5
    // are accepted, 2 and 6 refused.
    if (indexToInsertTo < 0 || count < indexToInsertTo || beforeRunning) {
        Log::Error("Current Index is bigger than recipe number of steps! ({})", Path());
        return false;
    }
    return true;
}

void SimmerlyToolsInsertState::InsertState() {
    if (!CanInsertStep()) return;
    auto& steps = stepsScriptable->Steps;
    steps.insert(steps.begin() + indexToInsertTo, stateToInsert);
}

void SimmerlyToolsInsertState::InsertStateAt(int index) {
    // Stays stored even when refused, so a later plain InsertState tries this index again.
    indexToInsertTo = index;
    InsertState();
}

}  // namespace SIMMERLY
