/*
 * Declares a recipe step that works on a single draggable object. OnStart assigns that object, and
 * the private handlers are there to answer the stages of its drag: begun, failed, completed and
 * animation over.
 */
#pragma once

#include "components/hints/tutorial_controller_base.h"
#include "framework/modular/references.h"
#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"

namespace SIMMERLY {

/// The child puts one thing where it goes.
class SimmerlyStateAddSingle : public SimmerlyStateStepBaseBehaviour {
public:
    static void Describe(Engine::Type<SimmerlyStateAddSingle>& type);

    void AssignSimmerlyObject();

    bool useDynamicTransform = false;
    QY::Modular::TransformReference objectToAddDynamic;
    Engine::Ref<SimmerlyDraggableObject> objectToAdd;
    Engine::Ref<Engine::VirtualCamera> addingIngredientCvc;
    Engine::Ref<TutorialControllerBase> dragTutorial;
    Engine::Ref<Engine::Transform> particlesPositioner;
    bool assignTargetPosition = false;
    Engine::Ref<Engine::Transform> targetDragPosition;

protected:
    // AssignSimmerlyObject is public as well, so the assignment can be repeated from outside after
    // this first call.
    void OnStart() override { AssignSimmerlyObject(); }
    void OnGameplayStarted() override;

private:
    void Object_OnDragBegin();
    void Object_OnDragFailed();
    void Object_OnDragCompleted();
    void Object_OnAnimationComplete();

    // Private working reference, kept separate from the public objectToAdd and objectToAddDynamic
    // that are set from outside.
    Engine::Ref<SimmerlyDraggableObject> m_simmerlyObject;
};

}  // namespace SIMMERLY
