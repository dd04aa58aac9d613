#pragma once

#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"
#include "worlds/simmerly/kitchen_objects/simmerly_physics_ingredients.h"

namespace SIMMERLY {

/// A bowl or board of loose pieces: dropped on its target it moves over it and tips, and the pieces fall out.
class SimmerlyDraggableObjWithOnCompletePhysics : public SimmerlyDraggableObject {
public:
    static void Describe(Engine::Type<SimmerlyDraggableObjWithOnCompletePhysics>& type);

    Engine::Sequence DoOnDragCompletedAnimation() override;

    Engine::Ref<Engine::Transform> containerTransform;
    Engine::Ref<Engine::Transform> containerTransformAnimationPosition;
    Engine::Ref<SimmerlyPhysicsIngredients> ingredients;  ///< by default the first below it
    // Seconds.
    float delay = 0;
    float containerToPosTime = 1;
    float containerTargetRotation = 0;  ///< degrees
    float containerRotationTime = 0.5f;
    float waitFallingPhysicsTime = 1;
    bool desactivatePhysicsAfterAnim = false;

protected:
    void OnStart() override;

private:
    bool FindIngredients();
};

}  // namespace SIMMERLY
