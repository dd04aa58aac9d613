/*
 * Runs a step in two parts: the pan is dragged to targetDrag, then a tap on the sinker starts the
 * fill. Control passes from event to event: a completed drag starts the camera move, the end of
 * that move turns touch listening on, an accepted tap calls TurnOnWater, and onLiquidFilled
 * completes the step. The pan's two components are looked up through _input on demand and cached.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_add_water.h"

#include "framework/input/touch_manager.h"
#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyStateAddWater::Describe(Type<SimmerlyStateAddWater>& type) {
    using Self = SimmerlyStateAddWater;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("_input", &Self::_input);
    type.Field("turnOnWaterCvc", &Self::turnOnWaterCvc).Required();
    type.Field("sinker", &Self::sinker);
    type.Field("targetDrag", &Self::targetDrag).Required();
    type.Field("sinkerTimeTurnedOn", &Self::sinkerTimeTurnedOn);
    type.Field("dragTuto", &Self::dragTuto);
    type.Field("clickTuto", &Self::clickTuto);
}
ENGINE_REGISTER(SimmerlyStateAddWater);

// Falls back to the step's own position while _input has no transform.
Vec3 SimmerlyStateAddWater::PositionInput() const {
    const auto pan = _input.Transform();
    return pan ? pan->Position() : GetTransform().Position();
}

// A failed lookup leaves the cache null, so the next call tries again. A found component is kept
// from then on, so SetInput has to come before the first successful lookup. TryGetDraggablePan
// follows the same rule.
bool SimmerlyStateAddWater::TryGetFillController() {
    if (!m_liquidFillController) {
        const auto pan = _input.Transform();
        m_liquidFillController = pan ? pan->GetComponent<SimmerlyFillLiquid>() : nullptr;
    }
    return bool(m_liquidFillController);
}

bool SimmerlyStateAddWater::TryGetDraggablePan() {
    if (!m_draggablePan) {
        const auto pan = _input.Transform();
        m_draggablePan = pan ? pan->GetComponent<SimmerlyDraggableObject>() : nullptr;
    }
    return bool(m_draggablePan);
}

void SimmerlyStateAddWater::OnCreated() {
    SimmerlyStateStepBaseBehaviour::OnCreated();
    if (TryGetFillController()) {
        m_liquidFillController->SetIsFilledWater(false);
    } else {
        Log::Error("fill controller missing ({})", Path());
    }
    // An assigned sinker wins; the search among the children is only the fallback.
    if (!sinker) sinker = GetComponentInChildren<SimmerlySinker>();
    if (sinker) sinker->TurnOff();
}

void SimmerlyStateAddWater::OnGameplayStarted() {
    if (!TryGetDraggablePan()) return Log::Error("boiling component missing ({})", Path());
    m_draggablePan->SetTargetDragTransform(targetDrag);
    m_draggablePan->onDragBegin.Add(this, [this] {
        if (dragTuto) dragTuto->StopTutorial();
    });
    m_draggablePan->onDragCompletedEvent.Add(this, &SimmerlyStateAddWater::Pan_OnDragCompleted);
    m_draggablePan->onDragFailed.Add(this, [this] {
        if (dragTuto) dragTuto->StartTutorial(false, 0);
    });
    m_draggablePan->SetActive(true);
    m_draggablePan->SetIsInteractable();
    if (dragTuto) dragTuto->StartTutorial(true, 0);
}

void SimmerlyStateAddWater::Pan_OnDragCompleted() {
    // Two of these handlers are lambdas that cannot be named again, so removal goes by
    // Lifetime(this) instead of by method.
    m_draggablePan->onDragBegin.Remove(Lifetime(this));
    m_draggablePan->onDragCompletedEvent.Remove(Lifetime(this));
    m_draggablePan->onDragFailed.Remove(Lifetime(this));
    PlayPositiveFeedback();
    m_draggablePan->SetIsNotInteractable();
    StartTask(SetModeWaitTurnOnWater());
}

Task<> SimmerlyStateAddWater::SetModeWaitTurnOnWater() {
    // Listening starts after the awaited camera move, so the tap is expected only once the view
    // has arrived.
    co_await CameraRigUtility::MoveToTopAndSetActiveAsync(turnOnWaterCvc);
    Listen(true);
    if (clickTuto) clickTuto->StartTutorial(true, 0);
}

void SimmerlyStateAddWater::OnTouchBegan(Vec3 worldPos) {
    // A fill controller that does not allow animation makes the tap count for nothing. A missing
    // one lets the tap through, and TurnOnWater then looks it up again or logs the error.
    if (m_liquidFillController && !m_liquidFillController->AllowAnimation()) return;
    if (!sinker || !sinker->CheckClicked(worldPos)) return;
    TurnOnWater();
}

void SimmerlyStateAddWater::TurnOnWater() {
    // Touch goes off before anything else, so that a second tap does not add the fill handler
    // again or restart the water.
    SetAllowTouch(false);
    if (clickTuto) clickTuto->StopTutorial();
    if (sinker) sinker->TurnOnSeconds(sinkerTimeTurnedOn);
    if (!TryGetFillController()) return Log::Error("No boiling pan attached ({})", Path());
    // Subscribed before FillWater, so that even a fill that ends at once is heard.
    m_liquidFillController->onLiquidFilled.Add(this, &SimmerlyStateAddWater::Liquid_OnFilled);
    m_liquidFillController->FillWater();
}

void SimmerlyStateAddWater::Liquid_OnFilled() {
    PlayPositiveFeedback();
    m_liquidFillController->onLiquidFilled.Remove(this, &SimmerlyStateAddWater::Liquid_OnFilled);
    CompleteStepAsync(timeBeforeFinish);
}

}  // namespace SIMMERLY
