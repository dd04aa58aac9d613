/*
 * Replaces the landing jump with a separate animation object and treats that animation's finished
 * event as the end of the landing. The returned sequence is empty, so it cannot be used to wait
 * for the end.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_draggable_obj_with_on_complete_anim.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyDraggableObjWithOnCompleteAnim::Describe(Type<SimmerlyDraggableObjWithOnCompleteAnim>& type) {
    type.Base<SimmerlyDraggableObject>();
    type.Field("onDragCompletedAnimation", &SimmerlyDraggableObjWithOnCompleteAnim::onDragCompletedAnimation)
        .Required();
}
ENGINE_REGISTER(SimmerlyDraggableObjWithOnCompleteAnim);

Sequence SimmerlyDraggableObjWithOnCompleteAnim::DoOnDragCompletedAnimation() {
    // Not OnDragCompleted, which would reset the sorting at once; here the object keeps its drag
    // sorting until the animation has finished.
    CallOnDragCompleted(true);
    if (!onDragCompletedAnimation) {
        // With nothing to play, the end is reported straight away, so whoever waits for it is not
        // left hanging.
        CallOnDragCompletedAnimCompleted();
        return {};
    }
    // One listener however often the object is used, so that each use reports its end once.
    onDragCompletedAnimation->onAnimationFinished.Remove(this,
                                                         &SimmerlyDraggableObjWithOnCompleteAnim::OnAnimationFinished);
    onDragCompletedAnimation->onAnimationFinished.Add(this,
                                                      &SimmerlyDraggableObjWithOnCompleteAnim::OnAnimationFinished);
    onDragCompletedAnimation->PlayAnimation();
    return {};
}

void SimmerlyDraggableObjWithOnCompleteAnim::OnAnimationFinished() {
    // Sorting and picture are restored before listeners hear of the end.
    ResetSortingLayer();
    SetSpriteRendererToIdle();
    CallOnDragCompletedAnimCompleted();
}

}  // namespace SIMMERLY
