/*
 * Declares a draggable strainer and the recipe step built around it. The strainer holds its own
 * water sprite and the sink's, a fade time and an event that passes the strainer to its listeners.
 * The step holds references to the strainer, the input bowl, the fluid animation, two cameras and
 * a drag hint for each of the two objects. Its private handlers split the work by moment: drag
 * begun, failed or completed for each object, then the stages of the falling fluid.
 */
#pragma once

#include "components/hints/tutorial_controller_base.h"
#include "framework/modular/references.h"
#include "worlds/simmerly/kitchen_objects/simmerly_animation_drop_fluid.h"
#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"
#include "worlds/simmerly/kitchen_objects/simmerly_physics_ingredients.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"

namespace SIMMERLY {

/// A strainer for the sink: as the pot pours, water runs through it and away, and the food stays.
class SimmerlyStrainer : public SimmerlyDraggableObject {
public:
    using StrainerEvent = Engine::Event<Engine::Ref<SimmerlyStrainer>>;

    static void Describe(Engine::Type<SimmerlyStrainer>& type);

    void AddAndRemoveStrainingWater();

    Engine::Ref<Engine::SpriteRenderer> waterRenderer;
    Engine::Ref<Engine::SpriteRenderer> sinkWater;
    float timeFadeInWaterInsideStrainer = 0.7f;  ///< seconds
    // Passes the strainer itself, so a listener needs no reference of its own to reach it.
    StrainerEvent onWaterStrained;

protected:
    void OnStart() override;
};

/// The child puts the strainer in the sink and pours the pot into it.
class SimmerlyStateStrainWater : public SimmerlyStateStepBaseBehaviour {
public:
    static void Describe(Engine::Type<SimmerlyStateStrainWater>& type);

    QY::Modular::TransformReference bowlInput;
    QY::Modular::TransformReference physicsIngredientsRef;
    Engine::Ref<SimmerlyAnimationDropFluid> dropFluidAnimation;
    Engine::Ref<Engine::Transform> bowlInputTargetPosition;
    Engine::Ref<SimmerlyStrainer> strainer;
    Engine::Ref<Engine::Transform> strainerTargetDragPosition;
    Engine::Ref<Engine::VirtualCamera> moveBowlCvc;
    Engine::Ref<Engine::VirtualCamera> finalAnimationCvc;
    Engine::Ref<TutorialControllerBase> strainerDragTuto;
    Engine::Ref<TutorialControllerBase> inputDragTuto;

protected:
    void OnStart() override;
    void OnGameplayStarted() override;

private:
    // These handlers take no argument, so what they need of the strainer, the input or the fluid
    // has to come from the members.
    void Strainer_onDragBegin();
    void Strainer_onDragFailed();
    void Strainer_onDragCompleted();
    void Input_onDragBegin();
    void Input_onDragFailed();
    void Input_onDragCompleted();
    void Input_onDragCompletedAnimationComplete();
    void DropFluid_OnReadyToFall();
    void DropFluid_OnAnimationCompleted();

    Engine::Ref<SimmerlyDraggableObject> m_simmerlyDraggableInput;
    Engine::Ref<SimmerlyPhysicsIngredients> m_physicsIngredients;
};

}  // namespace SIMMERLY
