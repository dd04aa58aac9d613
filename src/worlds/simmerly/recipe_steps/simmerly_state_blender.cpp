/*
 * Drives a blender step as a state machine: ingredients are dragged in one by one, the lid closes,
 * a button starts the blending, the lid opens and the blender itself is dragged to its target.
 * SetupCurrentStep runs the entry action of each state, and drag events, animation callbacks, the
 * button and the blending timer ask for the next one. OnStepUpdate does work only while blending.
 * Event handlers are added when a phase needs them and removed as it ends, so a late event does
 * not push the machine on twice.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_blender.h"

#include "engine/core/time.h"
#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

// Wait before the lid starts to move, used both for closing and for opening.
constexpr float kLidDelay = 0.8f;  ///< seconds

}  // namespace

void SimmerlyStateBlender::Describe(Type<SimmerlyStateBlender>& type) {
    using Self = SimmerlyStateBlender;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("blender", &Self::blender).Required();
    type.Field("blenderButton", &Self::blenderButton).Required();
    type.Field("contenantAppearAnimation", &Self::contenantAppearAnimation);
    type.Field("inputIngredients", &Self::inputIngredients);
    type.Field("cvcBlend", &Self::cvcBlend).Required();
    type.Field("cvcIngredientAddingAnim", &Self::cvcIngredientAddingAnim);
    type.Field("cvcBlenderToContenant", &Self::cvcBlenderToContenant);
    type.Field("ingredientToBlenderTutorial", &Self::ingredientToBlenderTutorial);
    type.Field("pushButtonTuto", &Self::pushButtonTuto);
    type.Field("blenderToContenantTutorial", &Self::blenderToContenantTutorial);
    type.Field("blenderParticlesPosition", &Self::blenderParticlesPosition);
    type.Field("timeForBlending", &Self::timeForBlending);
    type.Field("targetDragPosition", &Self::targetDragPosition).Required();
    type.Field("blendingCamOrthoSumSize", &Self::blendingCamOrthoSumSize);
    type.Field("currentStep", &Self::currentStep);
}
ENGINE_REGISTER(SimmerlyStateBlender);

// The flag goes straight to StartTutorial: callers pass true for a first showing and false after a
// failed drag. A missing hint is skipped, so hints stay optional.
void SimmerlyStateBlender::Hint(const Ref<TutorialControllerBase>& hint, bool now) {
    if (hint) hint->StartTutorial(now, 0);
}

void SimmerlyStateBlender::OnStart() {
    blender->SetupStart();
    // Read before any blending, because OnStepUpdate overwrites this same camera's size and needs
    // the untouched value as its base.
    m_blendingCamStartOrthoSize = cvcBlend->orthographicSize;
}

void SimmerlyStateBlender::OnStepLaunched() {
    SetupDraggableInputs();
    SetupBlender();
}

// Inputs without a transform or without a draggable component are skipped. With an empty list the
// step is completed with no delay.
void SimmerlyStateBlender::SetupDraggableInputs() {
    if (inputIngredients.empty()) {
        Log::Error("No inputs set! ({})", Path());
        return CompleteStepAsync(0);
    }
    // Walks from last to first, so inputs A, B, C end up in both lists as C, B, A. Don't match
    // indices between these lists and inputIngredients.
    for (size_t i = inputIngredients.size(); i-- > 0;) {
        const auto transform = inputIngredients[i].Transform();
        const auto draggable = transform ? transform->GetComponent<SimmerlyDraggableObject>() : nullptr;
        if (!draggable) continue;
        transform->SetParent(Ref<Transform>(&GetTransform()));
        transform->SetActive(true);
        draggable->SetTargetDragTransform(targetDragPosition);
        draggableObjects.push_back(draggable);
        remainingDraggableObjects.push_back(draggable);
    }
    for (const auto& draggable : draggableObjects) {
        draggable->onDragBegin.Add(this, &SimmerlyStateBlender::SimmerlyIngredient_OnDragBegin);
        draggable->onDragFailed.Add(this, &SimmerlyStateBlender::SimmerlyIngredient_OnDragFailed);
        draggable->onDragCompletedEvent.Add(this, &SimmerlyStateBlender::WaitIngredientAnimation);
        draggable->onDragCompletedAnimationComplete.Add(this,
                                                        &SimmerlyStateBlender::OnIngredientAddedAnimationComplete);
        // The ingredient is made interactable but its touch stays off; SetDraggablesInteractable
        // turns touch on when addIngredients is entered.
        draggable->SetIsInteractable();
        draggable->SetAllowTouch(false);
    }
}

void SimmerlyStateBlender::SetupBlender() {
    blenderButton->OnStateChanged.Add(this, &SimmerlyStateBlender::OnButtonControllerClicked);
    m_blenderDraggable = blender->GetComponent<SimmerlyDraggableObject>();
    if (!m_blenderDraggable) return Log::Error("Please assign draggable component to blender ({})", blender->Path());
    // The blender must stay put while it is being filled and run. SetBlenderMoveToContinent makes
    // it draggable later.
    m_blenderDraggable->SetIsNotInteractable();
}

void SimmerlyStateBlender::OnGameplayStarted() {
    blender->PlayOpenAnimation();
    SetupCurrentStep(BlenderStep::addIngredients);
}

// Goes through the remaining list, so an ingredient that is already in the blender is left alone.
void SimmerlyStateBlender::SetDraggablesInteractable(bool interactable) {
    for (const auto& draggable : remainingDraggableObjects) {
        if (draggable) draggable->SetAllowTouch(interactable);
    }
}

// Stores the state before running its entry action, so code called from that action already sees
// the new currentStep. Apart from OnStepGameplayCompleted, the state changes here.
void SimmerlyStateBlender::SetupCurrentStep(BlenderStep step) {
    currentStep = step;
    switch (step) {
        case BlenderStep::addIngredients:
            if (ingredientToBlenderTutorial) ingredientToBlenderTutorial->StartTutorial(true, 0);
            SetDraggablesInteractable(true);
            break;
        case BlenderStep::closingBlenderAnim:
            PlayCloseBlenderAnimation(kLidDelay);
            break;
        case BlenderStep::blenderActivate:
            BlenderWaitActivation();
            break;
        case BlenderStep::blenderBlending:
            // Until this point the speed is 0; OnStepUpdate multiplies both the timer and the
            // force on the ingredients by it.
            blendingSpeed = 1;
            blender->StartShaking();
            blender->StartSparklingEffect();
            blenderButton->SetAllowed(false);
            if (pushButtonTuto) pushButtonTuto->StopTutorial();
            break;
        case BlenderStep::openBlenderAnim:
            SetupOpenBlenderAnim(kLidDelay);
            break;
        case BlenderStep::moveBlenderToContinent:
            SetBlenderMoveToContinent();
            break;
        case BlenderStep::finished:
            CompleteStepAsync(timeBeforeFinish);
            break;
        // These two states have no entry action: the machine waits here for an animation event to
        // move it on.
        case BlenderStep::playAddingIngredientWait:
        case BlenderStep::disabled:
            break;
    }
}

// Handles a drop that has landed while its animation still runs. The
// onDragCompletedAnimationComplete handler is deliberately left in place, since it carries the
// sequence forward.
void SimmerlyStateBlender::WaitIngredientAnimation(Ref<SimmerlyDraggableObject> draggable) {
    draggable->onDragBegin.Remove(Lifetime(this));
    draggable->onDragFailed.Remove(Lifetime(this));
    draggable->onDragCompletedEvent.Remove(Lifetime(this));
    // Removed before touch is switched off, so that only the ingredients still waiting are locked.
    // They stay locked until the animation ends, which keeps two drops from overlapping.
    std::erase(remainingDraggableObjects, draggable);
    SetupCurrentStep(BlenderStep::playAddingIngredientWait);
    SetDraggablesInteractable(false);
    if (cvcIngredientAddingAnim) CameraRigUtility::MoveToTopAndSetActive(cvcIngredientAddingAnim);
}

void SimmerlyStateBlender::OnIngredientAddedAnimationComplete(Ref<SimmerlyDraggableObject> draggable) {
    draggable->onDragCompletedAnimationComplete.Remove(Lifetime(this));
    CameraRigUtility::MoveToTopAndSetActive(cvc);
    // Ingredients are held static between drops; BlenderWaitActivation makes them dynamic once the
    // lid is closed.
    blender->SetIngredientsBodyType(BodyType::Static);
    // With three ingredients, the first two drops leave 2 and then 1 remaining and return to
    // addIngredients; the third leaves 0 and closes the lid.
    if (!remainingDraggableObjects.empty()) return SetupCurrentStep(BlenderStep::addIngredients);
    SetupCurrentStep(BlenderStep::closingBlenderAnim);
}

void SimmerlyStateBlender::PlayCloseBlenderAnimation(float delay) {
    CallAfter(delay, [this] {
        blender->PlayCloseAnimation().OnComplete(this, &SimmerlyStateBlender::OnCloseBlenderAnimationCompleted);
    });
}

void SimmerlyStateBlender::BlenderWaitActivation() {
    CameraRigUtility::MoveToTopAndSetActive(cvcBlend);
    // The exchange hands over true on the first activation and false on later ones, clearing the
    // flag in the same step.
    Hint(pushButtonTuto, std::exchange(firstBlenderActivation, false));
    blenderButton->SetAllowed(true);
    blender->SetupColorGradients();
    blender->StopShaking(true);
    blender->StopSparklingEffect();
    blender->SetIngredientsBodyType(BodyType::Dynamic);
}

void SimmerlyStateBlender::OnButtonControllerClicked(int index) {
    // Both tests are needed: index 1 is the position that starts blending, and the state test
    // ignores it at other times, such as while ingredients are still being added.
    if (index == 1 && currentStep == BlenderStep::blenderActivate) SetupCurrentStep(BlenderStep::blenderBlending);
}

void SimmerlyStateBlender::OnStepUpdate() {
    if (currentStep != BlenderStep::blenderBlending) return;
    m_timerCount += Time::Delta() * blendingSpeed;
    // With timeForBlending at 5, a timer of 2.5 gives ratio 0.5, and a start size of 5 with a sum
    // of -0.5 gives a camera size of 4.75. The clamp holds the ratio at 1 when the last frame
    // overshoots.
    const float ratio = std::clamp(m_timerCount / timeForBlending, 0.f, 1.f);
    blender->SetRatio(ratio);
    blender->UpdateLiquidEffect();
    blender->UpdatePhysicsIngredientsAlpha();
    blender->AddForceToPhysicsIngredient(blender->blendingIngredientsForce * blendingSpeed);
    cvcBlend->orthographicSize = m_blendingCamStartOrthoSize + blendingCamOrthoSumSize * ratio;
    // Checked after the effects are applied, so the full ratio of 1 reaches the blender and the
    // camera before the state changes. The timer is then cleared so that another blend would start
    // from zero.
    if (m_timerCount <= timeForBlending) return;
    m_timerCount = 0;
    SetupCurrentStep(BlenderStep::openBlenderAnim);
}

void SimmerlyStateBlender::SetupOpenBlenderAnim(float delay) {
    // currentStep is already openBlenderAnim here, so a state change reported by this switch
    // cannot start the blending again.
    blenderButton->SwitchToState(0);
    blenderButton->SetAllowed(false);
    blender->StopShaking(false);
    blender->StopSparklingEffect();
    if (cvcBlenderToContenant) CameraRigUtility::MoveToTopAndSetActive(cvcBlenderToContenant);
    CallAfter(delay, [this] {
        blender->PlayOpenAnimation().OnComplete(this, &SimmerlyStateBlender::OnOpenBlenderAnimationCompleted);
    });
}

void SimmerlyStateBlender::OnCloseBlenderAnimationCompleted() { SetupCurrentStep(BlenderStep::blenderActivate); }

void SimmerlyStateBlender::OnOpenBlenderAnimationCompleted() {
    SetupCurrentStep(BlenderStep::moveBlenderToContinent);
    if (contenantAppearAnimation) contenantAppearAnimation->PlayAnimation();
    PlayPositiveFeedbackAt(blenderParticlesPosition);
    basePositiveFeedbackSound.Play();
}

void SimmerlyStateBlender::SimmerlyIngredient_OnDragBegin() {
    if (ingredientToBlenderTutorial) ingredientToBlenderTutorial->StopTutorial();
}

void SimmerlyStateBlender::SimmerlyIngredient_OnDragFailed() { Hint(ingredientToBlenderTutorial, false); }

void SimmerlyStateBlender::Blender_OnDragBegin() {
    if (blenderToContenantTutorial) blenderToContenantTutorial->StopTutorial();
}

void SimmerlyStateBlender::Blender_OnDragFailed() { Hint(blenderToContenantTutorial, false); }

// The blender gets its drag handlers here and not in SetupBlender, because this is the first state
// in which it may be moved.
void SimmerlyStateBlender::SetBlenderMoveToContinent() {
    Hint(blenderToContenantTutorial, true);
    blender->DesactivatePhysicsIngredients();
    if (!m_blenderDraggable) return;
    m_blenderDraggable->onDragBegin.Add(this, &SimmerlyStateBlender::Blender_OnDragBegin);
    m_blenderDraggable->onDragFailed.Add(this, &SimmerlyStateBlender::Blender_OnDragFailed);
    m_blenderDraggable->onDragCompletedEvent.Add(this, &SimmerlyStateBlender::Blender_OnDragCompleted);
    m_blenderDraggable->onDragCompletedAnimationComplete.Add(this,
                                                             &SimmerlyStateBlender::Blender_OnDragAnimationCompleted);
    m_blenderDraggable->SetIsInteractable();
}

void SimmerlyStateBlender::Blender_OnDragCompleted() {
    m_blenderDraggable->onDragBegin.Remove(Lifetime(this));
    m_blenderDraggable->onDragFailed.Remove(Lifetime(this));
    m_blenderDraggable->onDragCompletedEvent.Remove(Lifetime(this));
    m_blenderDraggable->SetIsNotInteractable();
    // Parks the machine until the drop animation ends. Blender_OnDragAnimationCompleted then
    // enters finished, so the step does not complete in the middle of that animation.
    SetupCurrentStep(BlenderStep::disabled);
}

void SimmerlyStateBlender::Blender_OnDragAnimationCompleted() {
    m_blenderDraggable->onDragCompletedAnimationComplete.Remove(Lifetime(this));
    SetupCurrentStep(BlenderStep::finished);
}

void SimmerlyStateBlender::OnStepGameplayCompleted() {
    // Set directly, as disabled has no entry action to run. It also stops OnStepUpdate from
    // blending any further.
    currentStep = BlenderStep::disabled;
    for (const auto& draggable : draggableObjects) {
        // Uses the full list, since the remaining one no longer holds the ingredients that were
        // dropped.
        if (draggable) draggable->SetIsNotInteractable();
    }
    blenderButton->SetAllowed(false);
}

}  // namespace SIMMERLY
