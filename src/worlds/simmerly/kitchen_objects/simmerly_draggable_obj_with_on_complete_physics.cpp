/*
 * Lands a container by moving it over its goal, tipping it and only then letting its pieces fall
 * under physics. The pieces are held static from the start, and one sequence runs the wait, move,
 * turn, release and final wait in that order. The end of the landing is reported after the last
 * wait.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_draggable_obj_with_on_complete_physics.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyDraggableObjWithOnCompletePhysics::Describe(Type<SimmerlyDraggableObjWithOnCompletePhysics>& type) {
    using Self = SimmerlyDraggableObjWithOnCompletePhysics;
    type.Base<SimmerlyDraggableObject>();
    type.Field("containerTransform", &Self::containerTransform).Required();
    type.Field("containerTransformAnimationPosition", &Self::containerTransformAnimationPosition).Required();
    type.Field("ingredients", &Self::ingredients);
    type.Field("delay", &Self::delay);
    type.Field("containerToPosTime", &Self::containerToPosTime);
    type.Field("containerTargetRotation", &Self::containerTargetRotation);
    type.Field("containerRotationTime", &Self::containerRotationTime);
    type.Field("waitFallingPhysicsTime", &Self::waitFallingPhysicsTime);
    type.Field("desactivatePhysicsAfterAnim", &Self::desactivatePhysicsAfterAnim);
}
ENGINE_REGISTER(SimmerlyDraggableObjWithOnCompletePhysics);

// An assigned reference wins; otherwise the first one found below, inactive ones included, is kept
// for later calls. A failed search is tried again at the next call.
bool SimmerlyDraggableObjWithOnCompletePhysics::FindIngredients() {
    if (!ingredients) ingredients = GetComponentInChildren<SimmerlyPhysicsIngredients>(Inactive::Include);
    return bool(ingredients);
}

void SimmerlyDraggableObjWithOnCompletePhysics::OnStart() {
    if (FindIngredients()) {
        // Static bodies do not fall, so the pieces stay put while the container is idle or
        // dragged.
        ingredients->SetBodyType(BodyType::Static);
    } else {
        Log::Error("{}: physics ingredients not assigned", Name());
    }
}

Sequence SimmerlyDraggableObjWithOnCompletePhysics::DoOnDragCompletedAnimation() {
    CallOnDragCompleted(true);
    if (FindIngredients()) ingredients->AssignToModularTransform();
    // The goal position is read now, as the sequence is built, so moving that transform during the
    // delay changes nothing. With the default times the pieces are released after 0 + 1 + 0.5 =
    // 1.5 seconds and the end is reported at 2.5.
    return Tweens::NewSequence(this)
        .Wait(delay)
        .Append(Tweens::Move(containerTransform, containerTransformAnimationPosition->Position(), containerToPosTime)
                    .Easing(Ease::InOutCirc))
        .Append(Tweens::Rotate(containerTransform, Vec3(0, 0, containerTargetRotation), containerRotationTime,
                               Tweens::Turn::Beyond360)
                    .Easing(Ease::InOutSine))
        .Call(this,
              [this] {
                  // After the turn, because pieces released sooner would drop before the container
                  // has tipped. The drag sorting is also held until this moment.
                  if (ingredients) ingredients->ActivatePhysics();
                  ResetSortingLayer();
              })
        .Wait(waitFallingPhysicsTime)
        .Call(this, [this] {
            // Freezes the pieces where they came to rest, before anyone is told that the landing
            // is over.
            if (desactivatePhysicsAfterAnim && ingredients) ingredients->SetBodyType(BodyType::Static);
            // EndDrag has already played these particles once as the drag ended; this second burst
            // plays only when a positioner is set.
            PlayDragCompletedParticlesAt(sfxOnDragCompletedParticlesPositioner);
            CallOnDragCompletedAnimCompleted();
        });
}

}  // namespace SIMMERLY
