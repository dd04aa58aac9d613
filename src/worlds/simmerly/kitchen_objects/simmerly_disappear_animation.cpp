/*
 * Works out an exit goal when played, hands it to the base class to tween, and hides the target
 * once that tween or sequence completes. The goal is computed on each play, so it follows wherever
 * the object stands by then.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_disappear_animation.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyDisappearAnimation::Describe(Type<SimmerlyDisappearAnimation>& type) {
    using Self = SimmerlyDisappearAnimation;
    type.Base<SimmerlyAnimationBase>();
    type.Field("setParent", &Self::setParent);
    type.Field("parentToSet", &Self::parentToSet);
    type.Field("desactivateAfterAnim", &Self::desactivateAfterAnim);
    type.Operation("PlayAnimation", [](Self& self) { self.PlayAnimation(); });
}
ENGINE_REGISTER(SimmerlyDisappearAnimation);

void SimmerlyDisappearAnimation::PlayAnimation() {
    Transform& target = Target();
    // Done before the goal is worked out, since a change of parent can change the local position
    // that the goal is built on.
    if (setParent && parentToSet) target.SetParent(parentToSet);
    const bool fromRef = useTransformAsTargetValue && targetValueRef;
    switch (tween) {
        case TweenType::Local_Move:
        case TweenType::Local_Move_X:
        case TweenType::Local_Move_Y:
        case TweenType::Local_Jump:
            // Without a reference the value is an offset: from local (1, 2) a targetValue of (0,
            // -5) gives the goal (1, -3), with z kept.
            m_target = fromRef ? targetValueRef->LocalPosition()
                               : GetTransform().LocalPosition() + Vec3(targetValue.x, targetValue.y, 0);
            break;
        case TweenType::World_Move:
        case TweenType::World_Move_X:
        case TweenType::World_Move_Y:
        case TweenType::World_Jump:
            m_target = fromRef ? targetValueRef->Position()
                               : GetTransform().Position() + Vec3(targetValue.x, targetValue.y, 0);
            break;
        case TweenType::Rotation:
        case TweenType::Rotation_Add:
            // The error is only logged; the tween still goes ahead with targetValue as its goal.
            Log::Error("Exit tween not integrated for rotation ({})", Path());
            m_target = targetValue;
            break;
        default:
            m_target = targetValue;
            break;
    }
    // Cleared so that SetDisabled is attached to what this play starts and not to an older handle.
    // If the base starts neither, the target is not hidden here.
    m_tweener = {};
    m_sequence = {};
    SimmerlyAnimationBase::PlayAnimation(m_target);
    if (m_tweener) {
        m_tweener.OnComplete(this, &SimmerlyDisappearAnimation::SetDisabled);
    } else if (m_sequence) {
        m_sequence.OnComplete(this, &SimmerlyDisappearAnimation::SetDisabled);
    }
}

void SimmerlyDisappearAnimation::SetDisabled() {
    if (desactivateAfterAnim) Target().SetActive(false);
}

}  // namespace SIMMERLY
