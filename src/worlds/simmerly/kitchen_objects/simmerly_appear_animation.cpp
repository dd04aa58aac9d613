/*
 * Remembers where the target belongs, puts it out of view, and later tweens it back to that place.
 * Initialize does the first two steps once, from Start or from whichever call needs the places
 * sooner, and PlayAnimation runs it again as a guard before it aims a tween. The local and the
 * world place are both kept, since the tween type decides which of them the base class is given as
 * its goal.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_appear_animation.h"

#include "engine/render/sprite_renderer.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyAppearAnimation::Describe(Type<SimmerlyAppearAnimation>& type) {
    using Self = SimmerlyAppearAnimation;
    type.Base<SimmerlyAnimationBase>();
    type.Field("desactivateOnCreated", &Self::desactivateOnCreated);
    type.Field("replayEachTime", &Self::replayEachTime);
    type.Field("moveOutOnCreated", &Self::moveOutOnCreated);
    type.Field("setParentAfterAnim", &Self::setParentAfterAnim);
    type.Field("parentAfterAnim", &Self::parentAfterAnim);
    type.Field("countTimeAppearAnimation", &Self::countTimeAppearAnimation);
    type.Operation("PlayAnimation", [](Self& self) { self.PlayAnimation(); });
}
ENGINE_REGISTER(SimmerlyAppearAnimation);

// The flag matters: a second run would read the moved-out position and store that as the place to
// come back to.
void SimmerlyAppearAnimation::Initialize() {
    if (m_initialized) return;
    Transform& target = Target();
    if (useTransformAsTargetValue && !targetValueRef) Log::Error("Target ref is null for {}", Path());
    const Transform& place = useTransformAsTargetValue && targetValueRef ? *targetValueRef : target;
    // Read before anything moves. A target at x 2 with World_Move_X and a targetValue.x of 5 is
    // put at 7, and the stored 2 is what it returns to.
    m_localTargetPosition = place.LocalPosition();
    m_worldTargetPosition = place.Position();

    if (moveOutOnCreated && !useTransformAsTargetValue) {
        Vec3 out = m_worldTargetPosition;
        switch (tween) {
            case TweenType::Local_Move:
            case TweenType::Local_Jump:
            case TweenType::World_Move:
            case TweenType::World_Jump:
                out += Vec3(targetValue.x, targetValue.y, 0);
                break;
            case TweenType::Local_Move_X:
            case TweenType::World_Move_X:
                out.x += targetValue.x;
                break;
            case TweenType::Local_Move_Y:
            case TweenType::World_Move_Y:
                out.y += targetValue.y;
                break;
            case TweenType::Fade:
                // A fade hides by alpha alone, so `out` stays the present position. Inactive
                // children are included, or they would show at full alpha once activated.
                for (const Ref<SpriteRenderer>& renderer :
                     target.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
                    renderer->SetAlpha(0);
                }
                break;
            default:
                break;
        }
        target.SetPosition(out);
    }
    if (desactivateOnCreated) target.SetActive(false);
    m_initialized = true;
}

// Without replayEachTime only the first call does anything.
void SimmerlyAppearAnimation::PlayAnimation() {
    if (!replayEachTime && m_played) return;
    m_played = true;
    Initialize();
    // Handles from an earlier play are dropped, so that the checks below find only what this play
    // started.
    m_tweener = {};
    m_sequence = {};
    switch (tween) {
        case TweenType::Local_Move:
        case TweenType::Local_Move_X:
        case TweenType::Local_Move_Y:
        case TweenType::Local_Jump:
            SimmerlyAnimationBase::PlayAnimation(m_localTargetPosition);
            break;
        case TweenType::World_Move:
        case TweenType::World_Move_X:
        case TweenType::World_Move_Y:
        case TweenType::World_Jump:
            SimmerlyAnimationBase::PlayAnimation(m_worldTargetPosition);
            break;
        case TweenType::Rotation:
        case TweenType::Rotation_Add:
            SimmerlyAnimationBase::PlayAnimation(targetValue);
            break;
        case TweenType::Fade:
            PlayFadeAnimation();
            break;
        case TweenType::None:
        case TweenType::Scale:
            break;
    }
    if (!setParentAfterAnim) return;
    // The new parent waits for the end of the tween or sequence. When neither was started, as with
    // None or Scale, it is set at once.
    if (m_tweener) {
        m_tweener.OnComplete(this, &SimmerlyAppearAnimation::SetParent);
    } else if (m_sequence) {
        m_sequence.OnComplete(this, &SimmerlyAppearAnimation::SetParent);
    } else {
        SetParent();
    }
}

// Of the fields declared in this class only desactivateOnCreated is taken over, and only from
// another appear animation.
void SimmerlyAppearAnimation::CopyFrom(const SimmerlyAnimationBase& other) {
    SimmerlyAnimationBase::CopyFrom(other);
    if (const auto* appear = dynamic_cast<const SimmerlyAppearAnimation*>(&other)) {
        desactivateOnCreated = appear->desactivateOnCreated;
    }
}

void SimmerlyAppearAnimation::SetParent() {
    if (parentAfterAnim) Target().SetParent(parentAfterAnim);
}

}  // namespace SIMMERLY
