/*
 * Runs a step in which one thing is dragged to its place. `AssignSimmerlyObject` picks the object,
 * `OnGameplayStarted` wires it and makes it draggable, and the step then follows its events: the
 * hint goes and comes with the drag, the drop brings camera and praise, and the end of the landing
 * completes the step. Each listener for the drag is taken off when it has served.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_add_single.h"

#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyStateAddSingle::Describe(Type<SimmerlyStateAddSingle>& type) {
    using Self = SimmerlyStateAddSingle;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("useDynamicTransform", &Self::useDynamicTransform);
    type.Field("objectToAddDynamic", &Self::objectToAddDynamic);
    type.Field("objectToAdd", &Self::objectToAdd);
    type.Field("addingIngredientCvc", &Self::addingIngredientCvc);
    type.Field("dragTutorial", &Self::dragTutorial);
    type.Field("particlesPositioner", &Self::particlesPositioner);
    type.Field("assignTargetPosition", &Self::assignTargetPosition);
    type.Field("targetDragPosition", &Self::targetDragPosition);
}
ENGINE_REGISTER(SimmerlyStateAddSingle);

// The flag alone chooses the source; an empty dynamic reference doesn't fall back to
// `objectToAdd`. The result is kept in `m_simmerlyObject`, which the handlers use without a check
// because they are added only when it is set.
void SimmerlyStateAddSingle::AssignSimmerlyObject() {
    if (useDynamicTransform) {
        const auto transform = objectToAddDynamic.Transform();
        m_simmerlyObject = transform ? transform->GetComponent<SimmerlyDraggableObject>() : nullptr;
    } else {
        m_simmerlyObject = objectToAdd;
    }
    if (!m_simmerlyObject) Log::Error("No simmerly object in state add ({})", Path());
}

void SimmerlyStateAddSingle::OnGameplayStarted() {
    AssignSimmerlyObject();
    if (!m_simmerlyObject) return Log::Error("Next input ingredient has not the proper components ({})", Path());
    // Needs both the flag and a target; otherwise the object keeps the target it has. It is set
    // before the object can be taken, so the first drag already heads there.
    if (assignTargetPosition && targetDragPosition) m_simmerlyObject->SetTargetDragTransform(targetDragPosition);
    m_simmerlyObject->onDragBegin.Add(this, &SimmerlyStateAddSingle::Object_OnDragBegin);
    m_simmerlyObject->onDragFailed.Add(this, &SimmerlyStateAddSingle::Object_OnDragFailed);
    m_simmerlyObject->onDragCompletedEvent.Add(this, &SimmerlyStateAddSingle::Object_OnDragCompleted);
    m_simmerlyObject->onDragCompletedAnimationComplete.Add(this, &SimmerlyStateAddSingle::Object_OnAnimationComplete);
    // Comes after the listeners, so that no drag can begin unheard.
    m_simmerlyObject->SetIsInteractable();
    if (dragTutorial) dragTutorial->StartTutorial(true, 0);
}

void SimmerlyStateAddSingle::Object_OnDragBegin() {
    if (dragTutorial) dragTutorial->StopTutorial();
}

void SimmerlyStateAddSingle::Object_OnDragFailed() {
    // The thing has yet to be put in, so the hint returns for another try.
    if (dragTutorial) dragTutorial->StartTutorial(false, 0);
}

// The drag is over, so its three listeners go. The one for the end of the animation must stay, as
// it is what completes the step.
void SimmerlyStateAddSingle::Object_OnDragCompleted() {
    m_simmerlyObject->onDragBegin.Remove(this, &SimmerlyStateAddSingle::Object_OnDragBegin);
    m_simmerlyObject->onDragFailed.Remove(this, &SimmerlyStateAddSingle::Object_OnDragFailed);
    m_simmerlyObject->onDragCompletedEvent.Remove(this, &SimmerlyStateAddSingle::Object_OnDragCompleted);
    if (addingIngredientCvc) CameraRigUtility::MoveToTopAndSetActive(addingIngredientCvc);
    if (dragTutorial) dragTutorial->StopTutorial();
    PlayPositiveFeedbackAt(particlesPositioner);
}

// For a pasta box this comes only once the pieces have fallen and the box has closed, so the step
// lasts as long as the landing does.
void SimmerlyStateAddSingle::Object_OnAnimationComplete() {
    m_simmerlyObject->onDragCompletedAnimationComplete.Remove(this,
                                                              &SimmerlyStateAddSingle::Object_OnAnimationComplete);
    CompleteStepAsync(timeBeforeFinish);
}

}  // namespace SIMMERLY
