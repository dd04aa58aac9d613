#pragma once

#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"
#include "worlds/simmerly/kitchen_objects/simmerly_object_animation_base.h"

namespace SIMMERLY {

/// A draggable whose landing is an animation of its own, such as a bottle that tips and pours.
class SimmerlyDraggableObjWithOnCompleteAnim : public SimmerlyDraggableObject {
public:
    static void Describe(Engine::Type<SimmerlyDraggableObjWithOnCompleteAnim>& type);

    Engine::Sequence DoOnDragCompletedAnimation() override;

    Engine::Ref<SimmerlyObjectAnimationBase> onDragCompletedAnimation;

private:
    void OnAnimationFinished();
};

}  // namespace SIMMERLY
