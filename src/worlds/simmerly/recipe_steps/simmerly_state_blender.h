/*
 * Declares the blender step: its states, the scene objects it is set up with and the bookkeeping
 * that carries it from one state to the next. Private handlers turn drag, button and animation
 * events into calls to SetupCurrentStep. currentStep is the shared state that decides whether a
 * button press or a frame update has an effect.
 */
#pragma once

#include "components/hints/tutorial_controller_base.h"
#include "framework/modular/references.h"
#include "worlds/simmerly/kitchen_objects/simmerly_appear_animation.h"
#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"
#include "worlds/simmerly/recipe_steps/simmerly_device_blender.h"
#include "worlds/simmerly/recipe_steps/simmerly_three_states_button_controller.h"

namespace SIMMERLY {

/// The child puts the fruit into the blender, turns its knob, and pours what it made into the glass.
class SimmerlyStateBlender : public SimmerlyStateStepBaseBehaviour {
public:
    // Listed in running order, except that addIngredients and playAddingIngredientWait alternate,
    // once for each ingredient. The disabled state is the idle one: it is the default, the wait
    // during the blender's drop animation, and the state after gameplay ends.
    enum class BlenderStep {
        addIngredients,
        playAddingIngredientWait,
        closingBlenderAnim,
        blenderActivate,
        blenderBlending,
        openBlenderAnim,
        moveBlenderToContinent,
        finished,
        disabled
    };

    static void Describe(Engine::Type<SimmerlyStateBlender>& type);

    // Runs the entry action even when the given state is already the current one.
    void SetupCurrentStep(BlenderStep step);

    Engine::Ref<SimmerlyDeviceBlender> blender;
    Engine::Ref<SimmerlyThreeStatesButtonController> blenderButton;
    Engine::Ref<SimmerlyAppearAnimation> contenantAppearAnimation;
    std::vector<QY::Modular::TransformReference> inputIngredients;
    Engine::Ref<Engine::VirtualCamera> cvcBlend;
    Engine::Ref<Engine::VirtualCamera> cvcIngredientAddingAnim;
    Engine::Ref<Engine::VirtualCamera> cvcBlenderToContenant;
    Engine::Ref<TutorialControllerBase> ingredientToBlenderTutorial;
    Engine::Ref<TutorialControllerBase> pushButtonTuto;
    Engine::Ref<TutorialControllerBase> blenderToContenantTutorial;
    Engine::Ref<Engine::Transform> blenderParticlesPosition;
    float timeForBlending = 5;  ///< seconds
    Engine::Ref<Engine::Transform> targetDragPosition;
    // Added to the camera's start size in proportion to blending progress; a negative value zooms
    // in. A start size of 5 ends at 4.5.
    float blendingCamOrthoSumSize = -0.5f;
    BlenderStep currentStep = BlenderStep::disabled;

protected:
    void OnStart() override;
    void OnStepLaunched() override;
    void OnGameplayStarted() override;
    void OnStepUpdate() override;
    void OnStepGameplayCompleted() override;

private:
    void SetupDraggableInputs();
    void SetupBlender();
    void OnButtonControllerClicked(int index);
    void SetDraggablesInteractable(bool interactable);
    void WaitIngredientAnimation(Engine::Ref<SimmerlyDraggableObject> draggable);
    void OnIngredientAddedAnimationComplete(Engine::Ref<SimmerlyDraggableObject> draggable);
    void PlayCloseBlenderAnimation(float delay);
    void BlenderWaitActivation();
    void SetupOpenBlenderAnim(float delay);
    void SetBlenderMoveToContinent();
    void Blender_OnDragCompleted();
    void Blender_OnDragAnimationCompleted();
    void Hint(const Engine::Ref<TutorialControllerBase>& hint, bool now);
    void OnCloseBlenderAnimationCompleted();
    void OnOpenBlenderAnimationCompleted();
    void SimmerlyIngredient_OnDragBegin();
    void SimmerlyIngredient_OnDragFailed();
    void Blender_OnDragBegin();
    void Blender_OnDragFailed();

    // Holds the usable ingredients for the whole step, so that all of them can be locked at the
    // end.
    std::vector<Engine::Ref<SimmerlyDraggableObject>> draggableObjects;
    // Shrinks with each successful drop; when it is empty, the lid closes.
    std::vector<Engine::Ref<SimmerlyDraggableObject>> remainingDraggableObjects;
    // Found on the blender in SetupBlender, and null if the blender has no such component.
    Engine::Ref<SimmerlyDraggableObject> m_blenderDraggable;
    bool firstBlenderActivation = true;
    float blendingSpeed = 0;
    // Blending time so far, scaled by blendingSpeed and compared with timeForBlending.
    float m_timerCount = 0;
    // Replaced in OnStart by the real size of cvcBlend.
    float m_blendingCamStartOrthoSize = 5;
};

}  // namespace SIMMERLY
