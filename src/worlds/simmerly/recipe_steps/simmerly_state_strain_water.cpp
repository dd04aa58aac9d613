/*
 * Strains cooking water in two drags and a pour. The strainer is dragged to its place first, and
 * its completion is what makes the pot draggable; when the pot has settled, the drop-fluid
 * animation plays. At the ready-to-fall moment the strainer runs its water tweens and the food is
 * handed over to physics, and the end of the animation completes the step. Listeners are added
 * stage by stage and removed as each stage ends, so the order of the handlers is the order of
 * play.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_strain_water.h"

#include "engine/tween/tweens.h"
#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kStrainerWaterDrop = 1.8f;
constexpr float kSinkWaterDrop = 0.6f;

}  // namespace

void SimmerlyStrainer::Describe(Type<SimmerlyStrainer>& type) {
    using Self = SimmerlyStrainer;
    type.Base<SimmerlyDraggableObject>();
    type.Field("waterRenderer", &Self::waterRenderer).Required();
    type.Field("sinkWater", &Self::sinkWater);
    type.Field("timeFadeInWaterInsideStrainer", &Self::timeFadeInWaterInsideStrainer);
}
ENGINE_REGISTER(SimmerlyStrainer);

void SimmerlyStrainer::OnStart() {
    if (!sinkWater) Log::Error("Please assign sinkwater ref ({})", Path());
    // Both waters start transparent, since the straining sequence fades them in.
    waterRenderer->SetAlpha(0);
    if (sinkWater) sinkWater->SetAlpha(0);
}

void SimmerlyStrainer::AddAndRemoveStrainingWater() {
    // The current position is taken as the full water level. The water is dropped 1.8 units below
    // it, rises back to it, and ends 1.8 below again, so the renderer must stand at its full level
    // when this is called.
    const Vec3 water = waterRenderer->GetTransform().Position();
    waterRenderer->GetTransform().SetPosition(water - Vec3(0, kStrainerWaterDrop, 0));
    Sequence strain = Tweens::NewSequence(this)
                          .Insert(0, Tweens::Fade(waterRenderer, 1, timeFadeInWaterInsideStrainer))
                          .Insert(0, Tweens::Move(waterRenderer, water, 1.5f));
    // Draining waits for the slower of the 1.5 second rise and the fade-in. A fade of 2 seconds
    // gives 2, so the strainer starts to empty at 2.4; a fade of 1 second gives 1.5 and a start at
    // 1.9.
    float pauseFrom = std::max(1.5f, timeFadeInWaterInsideStrainer);
    if (sinkWater) {
        // An inactive parent would keep the sink water hidden whatever its alpha.
        if (const auto parent = sinkWater->GetTransform().Parent()) parent->SetActive(true);
        const Vec3 sink = sinkWater->GetTransform().Position();
        sinkWater->GetTransform().SetPosition(sink - Vec3(0, kSinkWaterDrop, 0));
        // The sink lags the strainer by 0.3 seconds and reaches its level at 0.3 + 1.2 = 1.5, the
        // earliest value pauseFrom can have, so its rise is over before its own draining begins.
        strain.Insert(0.3f, Tweens::Fade(sinkWater, 1, 0.9f))
            .Insert(0.3f, Tweens::Move(sinkWater, sink, 1.2f))
            .Insert(pauseFrom + 0.5f, Tweens::Fade(sinkWater, 0, 0.7f))
            .Insert(pauseFrom + 0.5f, Tweens::Move(sinkWater, sink - Vec3(0, kSinkWaterDrop, 0), 0.8f));
    }
    // The strainer begins to drain 0.1 seconds before the sink but takes longer, ending at
    // pauseFrom + 1.9 against pauseFrom + 1.3.
    strain.Insert(pauseFrom + 0.4f, Tweens::Fade(waterRenderer, 0, 1.2f))
        .Insert(pauseFrom + 0.4f, Tweens::Move(waterRenderer, water - Vec3(0, kStrainerWaterDrop, 0), 1.5f))
        .Call(this, [this] { onWaterStrained.Invoke(Ref<SimmerlyStrainer>(this)); });
}

void SimmerlyStateStrainWater::Describe(Type<SimmerlyStateStrainWater>& type) {
    using Self = SimmerlyStateStrainWater;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("bowlInput", &Self::bowlInput);
    type.Field("physicsIngredientsRef", &Self::physicsIngredientsRef);
    type.Field("dropFluidAnimation", &Self::dropFluidAnimation);
    type.Field("bowlInputTargetPosition", &Self::bowlInputTargetPosition).Required();
    type.Field("strainer", &Self::strainer).Required();
    type.Field("strainerTargetDragPosition", &Self::strainerTargetDragPosition).Required();
    type.Field("moveBowlCvc", &Self::moveBowlCvc);
    type.Field("finalAnimationCvc", &Self::finalAnimationCvc);
    type.Field("strainerDragTuto", &Self::strainerDragTuto);
    type.Field("inputDragTuto", &Self::inputDragTuto);
}
ENGINE_REGISTER(SimmerlyStateStrainWater);

void SimmerlyStateStrainWater::OnStart() {
    const auto pot = bowlInput.Transform();
    m_simmerlyDraggableInput = pot ? pot->GetComponent<SimmerlyDraggableObject>() : nullptr;
    if (!m_simmerlyDraggableInput) Log::Error("assign object with draggable component ({})", Path());
    // An assigned animation is kept; otherwise the pot's children are searched, inactive ones
    // included.
    if (!dropFluidAnimation && pot)
        dropFluidAnimation = pot->GetComponentInChildren<SimmerlyAnimationDropFluid>(Inactive::Include);
    if (dropFluidAnimation) dropFluidAnimation->OnStart();
}

void SimmerlyStateStrainWater::OnGameplayStarted() {
    const auto food = physicsIngredientsRef.Transform();
    m_physicsIngredients = food ? food->GetComponent<SimmerlyPhysicsIngredients>() : nullptr;
    if (!m_physicsIngredients) {
        Log::Error("assign object with physics ingredients component ({})", Path());
    } else if (m_simmerlyDraggableInput) {
        // Adds the food's sprites to the pot's draggable, so that it handles them along with its
        // own renderers.
        m_simmerlyDraggableInput->AddRenderersToList(m_physicsIngredients->IngredientSpriteRenderers());
    }
    if (strainerDragTuto) strainerDragTuto->StartTutorial(true, 0);
    // The strainer alone is made interactable here; the pot's turn comes in
    // Strainer_onDragCompleted, which fixes the order of the two drags.
    strainer->SetIsInteractable();
    strainer->SetTargetDragTransform(strainerTargetDragPosition);
    strainer->onDragBegin.Add(this, &SimmerlyStateStrainWater::Strainer_onDragBegin);
    strainer->onDragFailed.Add(this, &SimmerlyStateStrainWater::Strainer_onDragFailed);
    strainer->onDragCompletedEvent.Add(this, &SimmerlyStateStrainWater::Strainer_onDragCompleted);
}

void SimmerlyStateStrainWater::Strainer_onDragBegin() {
    if (strainerDragTuto) strainerDragTuto->StopTutorial();
}

void SimmerlyStateStrainWater::Strainer_onDragFailed() {
    if (strainerDragTuto) strainerDragTuto->StartTutorial(false, 0);
}

void SimmerlyStateStrainWater::Strainer_onDragCompleted() {
    // Removal goes by this step as the owner, so the individual handlers need not be named.
    strainer->onDragBegin.Remove(Lifetime(this));
    strainer->onDragFailed.Remove(Lifetime(this));
    strainer->onDragCompletedEvent.Remove(Lifetime(this));
    if (moveBowlCvc) CameraRigUtility::MoveToTopAndSetActive(moveBowlCvc);
    if (inputDragTuto) inputDragTuto->StartTutorial(true, 0);
    if (!m_simmerlyDraggableInput) return;
    m_simmerlyDraggableInput->SetIsInteractable();
    m_simmerlyDraggableInput->SetTargetDragTransform(bowlInputTargetPosition);
    m_simmerlyDraggableInput->onDragBegin.Add(this, &SimmerlyStateStrainWater::Input_onDragBegin);
    m_simmerlyDraggableInput->onDragFailed.Add(this, &SimmerlyStateStrainWater::Input_onDragFailed);
    m_simmerlyDraggableInput->onDragCompletedEvent.Add(this, &SimmerlyStateStrainWater::Input_onDragCompleted);
    // Listens to the end of the settling animation apart from the drop itself: the camera changes
    // at the drop, the pour waits for the pot to be in place.
    m_simmerlyDraggableInput->onDragCompletedAnimationComplete.Add(
        this, &SimmerlyStateStrainWater::Input_onDragCompletedAnimationComplete);
}

void SimmerlyStateStrainWater::Input_onDragBegin() {
    if (inputDragTuto) inputDragTuto->StopTutorial();
}

void SimmerlyStateStrainWater::Input_onDragFailed() {
    if (inputDragTuto) inputDragTuto->StartTutorial(false, 0);
}

void SimmerlyStateStrainWater::Input_onDragCompleted() {
    if (finalAnimationCvc) CameraRigUtility::MoveToTopAndSetActive(finalAnimationCvc);
    // The animation-complete listener is left on, because it carries the step on to the pour.
    m_simmerlyDraggableInput->onDragCompletedEvent.Remove(Lifetime(this));
    m_simmerlyDraggableInput->onDragBegin.Remove(Lifetime(this));
    m_simmerlyDraggableInput->onDragFailed.Remove(Lifetime(this));
}

void SimmerlyStateStrainWater::Input_onDragCompletedAnimationComplete() {
    m_simmerlyDraggableInput->onDragCompletedAnimationComplete.Remove(Lifetime(this));
    // Without a pour animation there is no ready-to-fall moment, so the step completes here and
    // the strainer's water is skipped.
    if (!dropFluidAnimation) return CompleteStepAsync(timeBeforeFinish);
    // Attached before the animation plays, so an early signal is not missed.
    dropFluidAnimation->onReadyToFall.Add(this, &SimmerlyStateStrainWater::DropFluid_OnReadyToFall);
    dropFluidAnimation->PlayAnimation();
}

void SimmerlyStateStrainWater::DropFluid_OnReadyToFall() {
    dropFluidAnimation->onReadyToFall.Remove(this, &SimmerlyStateStrainWater::DropFluid_OnReadyToFall);
    // The end is listened for from this point on, so the step completes only after the food and
    // water have been released.
    dropFluidAnimation->onAnimationFinished.Add(this, &SimmerlyStateStrainWater::DropFluid_OnAnimationCompleted);
    strainer->AddAndRemoveStrainingWater();
    if (!m_physicsIngredients) return;
    m_physicsIngredients->AssignParentAfterAnim(Ref<Transform>(&strainer->GetTransform()));
    // Dynamic bodies are moved by gravity and collisions, so from here the physics engine drives
    // the food rather than the pot's animation.
    m_physicsIngredients->SetBodyType(BodyType::Dynamic);
}

void SimmerlyStateStrainWater::DropFluid_OnAnimationCompleted() {
    dropFluidAnimation->onAnimationFinished.Remove(this, &SimmerlyStateStrainWater::DropFluid_OnAnimationCompleted);
    PlayPositiveFeedback();
    CompleteStepAsync(timeBeforeFinish);
}

}  // namespace SIMMERLY
