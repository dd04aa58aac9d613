/*
 * Keeps the index of a knob's place, turns the pointer towards the matching mark and reports the
 * change, whether it came from a tap or from a direct call.
 */
#include "worlds/simmerly/recipe_steps/simmerly_three_states_button_controller.h"

#include <cmath>

using namespace Engine;

namespace SIMMERLY {

void SimmerlyThreeStatesButtonController::Describe(Type<SimmerlyThreeStatesButtonController>& type) {
    using Self = SimmerlyThreeStatesButtonController;
    type.Field("startingStateIndex", &Self::startingStateIndex);
    type.Field("lookAtTransform", &Self::lookAtTransform);
    type.Field("lookDirections", &Self::lookDirections);
    type.Field("OnStateChanged", &Self::OnStateChanged);
    type.Field("currentStateIndex", &Self::currentStateIndex);
    type.Operation("SwitchToState", &Self::SwitchToState);
    type.Operation("SwitchToNextState", &Self::SwitchToNextState);
}
ENGINE_REGISTER(SimmerlyThreeStatesButtonController);

// Sets the pointer without raising OnStateChanged, so listeners must read the starting place
// themselves.
void SimmerlyThreeStatesButtonController::Wake() {
    currentStateIndex = startingStateIndex;
    LookAt(currentStateIndex);
}

void SimmerlyThreeStatesButtonController::SwitchToState(int index) {
    currentStateIndex = index;
    LookAt(index);
    OnStateChanged.Invoke(index);
}

void SimmerlyThreeStatesButtonController::LookAt(int index) {
    // A bad index or missing mark skips the turn only; SwitchToState has stored the index and
    // still raises the event.
    if (!lookAtTransform || index < 0 || index >= int(lookDirections.size()) || !lookDirections[index]) return;
    // The pointer turns in the plane of the screen to face its mark.
    const Vec2 toward = Vec2(lookDirections[index]->Position() - lookAtTransform->Position());
    // Coinciding points give no direction, so the old rotation stays.
    if (toward == Vec2(0)) return;
    // A mark straight above gives 90 - 90 = 0 and one to the right gives -90, so the pointer must
    // be drawn facing up.
    lookAtTransform->SetEulerAngles({0, 0, glm::degrees(std::atan2(toward.y, toward.x)) - 90});
}

// The tap counts as handled even when touch is not allowed.
bool SimmerlyThreeStatesButtonController::OnTapOnObject(Vec3) {
    if (AllowTouch()) SwitchToNextState();
    return true;
}

}  // namespace SIMMERLY
