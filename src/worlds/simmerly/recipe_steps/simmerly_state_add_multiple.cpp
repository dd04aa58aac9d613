/*
 * Runs a step in which up to `maxIngredientToAdd` things are dragged in, one at a time.
 * `OnGameplayStarted` wires the inputs; a drag then blocks the others, a drop moves the camera and
 * the shown counter, and the end of the landing goes to `CheckIngredientAdded`, which frees the
 * others or completes the step. An automatic step skips the dragging and completes by itself, at
 * once or after moving its first input.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_add_multiple.h"

#include "engine/tween/tweens.h"
#include "framework/utilities/camera_rig_utility.h"
#include "worlds/simmerly/recipe_steps/simmerly_multiple_ingredients_to_add_selector.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyStateAddMultiple::Describe(Type<SimmerlyStateAddMultiple>& type) {
    using Self = SimmerlyStateAddMultiple;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("inputs", &Self::inputs);
    type.Field("addingIngredientCvc", &Self::addingIngredientCvc);
    type.Field("maxIngredientToAdd", &Self::maxIngredientToAdd);
    type.Field("counter", &Self::counter);
    type.Field("isAutoStep", &Self::isAutoStep);
    type.Field("isUsingAppearAnim", &Self::isUsingAppearAnim);
    type.Field("autoPlacement", &Self::autoPlacement);
    type.Field("timeAutoPlacement", &Self::timeAutoPlacement);
    type.Field("EaseAutoPlacement", &Self::EaseAutoPlacement);
    type.Field("dragIngredientTuto", &Self::dragIngredientTuto);
    type.Field("countIndregientAdded", &Self::countIndregientAdded);
}
ENGINE_REGISTER(SimmerlyStateAddMultiple);

void SimmerlyStateAddMultiple::OnCreated() {
    // Unlike other steps, it looks for no camera below it and hides nothing: its camera is set in the scene.
    if (isAutoStep && inputs.size() > 1) Log::Error("{0}, is auto step, only one input is suported", Path());
}

void SimmerlyStateAddMultiple::OnStepLaunched() {
    if (!counter) return;
    counter->ResetCount();
    // The counter shows the same number that `CheckIngredientAdded` uses to end the step.
    counter->SetCountNumberText(maxIngredientToAdd);
}

// Looks the inputs up afresh on each call, from last to first. Those without a transform or a
// draggable are left out silently, as `OnGameplayStarted` has already logged them.
std::vector<Ref<SimmerlyDraggableObject>> SimmerlyStateAddMultiple::Draggables() const {
    std::vector<Ref<SimmerlyDraggableObject>> found;
    for (size_t i = inputs.size(); i-- > 0;) {
        const auto transform = inputs[i].Transform();
        const auto draggable = transform ? transform->GetComponent<SimmerlyDraggableObject>() : nullptr;
        if (draggable) found.push_back(draggable);
    }
    return found;
}

void SimmerlyStateAddMultiple::OnGameplayStarted() {
    if (dragIngredientTuto) dragIngredientTuto->StartTutorial(true, 0);
    // Without a camera of its own for the adding, the step's camera serves for both.
    if (!addingIngredientCvc) addingIngredientCvc = cvc;
    for (size_t i = inputs.size(); i-- > 0;) {
        const auto transform = inputs[i].Transform();
        const auto draggable = transform ? transform->GetComponent<SimmerlyDraggableObject>() : nullptr;
        if (!draggable) {
            Log::Error("trying to add ingredient without draggable component: {} ({})", inputs[i].Name(), Path());
            // One unusable input doesn't keep the rest from being wired.
            continue;
        }
        // An automatic step gets no listeners and nothing to touch, which is why
        // `RemoveAllListeners` has nothing to do for it.
        if (!isAutoStep) {
            draggable->SetIsInteractable();
            draggable->onDragBegin.Add(this, &SimmerlyStateAddMultiple::Input_OnDragBegin);
            draggable->onDragFailed.Add(this, &SimmerlyStateAddMultiple::Input_OnDragFailed);
            draggable->onDragCompletedEvent.Add(this, &SimmerlyStateAddMultiple::Input_OnDragCompleted);
            // The count that ends the step hangs on the end of the landing, not on the drop, so
            // the step doesn't finish while something is still on its way in.
            draggable->onDragCompletedAnimationComplete.Add(this, &SimmerlyStateAddMultiple::CheckIngredientAdded);
        }
        if (const auto pile = draggable.As<SimmerlyMultipleIngredientsToAddSelector>())
            pile->SetupNextDraggableObject();
    }
    if (!isAutoStep) return;

    // The hint was started above for both kinds of step, but here there is nothing to drag.
    if (dragIngredientTuto) dragIngredientTuto->StopTutorial();
    if (isUsingAppearAnim) return CompleteStepAsync(timeBeforeFinish);
    const auto first = inputs.empty() ? Ref<Transform>() : inputs.front().Transform();
    // With no input or no place to put it there would be no tween to wait for, so the step
    // completes directly instead of hanging.
    if (!first || !autoPlacement) return CompleteStepAsync(timeBeforeFinish);
    Tweens::Move(first, autoPlacement->Position(), timeAutoPlacement)
        .Easing(EaseAutoPlacement)
        .OnComplete(this, &SimmerlyStateAddMultiple::AutoPlacementDone);
}

void SimmerlyStateAddMultiple::Input_OnDragBegin() {
    if (dragIngredientTuto) dragIngredientTuto->StopTutorial();
    // The one being dragged is skipped, so this stops a second thing from being taken along with
    // it.
    AllowOthersToDrag(false);
}

void SimmerlyStateAddMultiple::Input_OnDragFailed() { AllowOthersToDrag(true); }

void SimmerlyStateAddMultiple::Input_OnDragCompleted() {
    if (addingIngredientCvc) CameraRigUtility::MoveToTopAndSetActive(addingIngredientCvc);
    // The shown number rises at the drop, ahead of `countIndregientAdded`: it may say 2 while the
    // first thing alone has been counted as landed.
    if (counter) counter->SumOne();
}

void SimmerlyStateAddMultiple::AllowOthersToDrag(bool allow) {
    for (const auto& draggable : Draggables()) {
        // One already in place stays there: waking it would let it be counted again.
        if (draggable->IsDragging() || draggable->IsOnTarget()) continue;
        // A pile has a block of its own, so it isn't switched through `SetAllowTouch` like a
        // single thing.
        if (const auto pile = draggable.As<SimmerlyMultipleIngredientsToAddSelector>()) {
            if (allow) {
                pile->SetIsInteractable();
            } else {
                pile->BlockOthersTouch();
            }
            continue;
        }
        // Only touch is switched; the listeners stay on for the next turn.
        draggable->SetAllowTouch(allow);
    }
}

// With a maximum of 4, the first three landings bring back the step's camera, the hint and the
// other things; the fourth ends the step.
void SimmerlyStateAddMultiple::CheckIngredientAdded() {
    ++countIndregientAdded;
    if (countIndregientAdded < maxIngredientToAdd) {
        CameraRigUtility::MoveToTopAndSetActive(cvc);
        if (dragIngredientTuto) dragIngredientTuto->StartTutorial(false, 0);
        AllowOthersToDrag(true);
        return;
    }
    CompleteStepAsync(timeBeforeFinish);
    // From here on nothing that is dragged can raise the count or complete the step again.
    RemoveAllListeners();
    PlayPositiveFeedback();
    if (dragIngredientTuto) dragIngredientTuto->StopTutorial();
}

void SimmerlyStateAddMultiple::RemoveAllListeners() {
    if (isAutoStep) return;
    for (const auto& draggable : Draggables()) {
        // Removal goes by owner, so this step's listeners go and those of others on the same event
        // stay.
        draggable->onDragBegin.Remove(Lifetime(this));
        draggable->onDragFailed.Remove(Lifetime(this));
        draggable->onDragCompletedEvent.Remove(Lifetime(this));
        draggable->onDragCompletedAnimationComplete.Remove(Lifetime(this));
    }
}

}  // namespace SIMMERLY
