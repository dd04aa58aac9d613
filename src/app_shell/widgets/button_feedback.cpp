/*
 * Gives buttons their tap feedback and lets data drive their state. A click, or a call from data,
 * reaches DOPlaySequence, which stops the idle pulse and starts the sequence built by
 * DOPlayJumpSequence. Pulse and jump both write the scale of the same target, so they must not run
 * together. The two smaller components need no setup in code: one locks and unlocks a button, the
 * other raises an event on press.
 */
#include "app_shell/widgets/button_feedback.h"

#include "engine/ui/button.h"
#include "framework/core/constants.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace {

struct Squash {
    Vec2 scale;   ///< of the resting one
    float units;  ///< of `animationUnit`
    Ease ease;
};

// Played in this order. The last entry must stay at {1, 1}, as it is what brings the target back
// to its resting scale.
constexpr Squash kSquashes[] = {{{1.14f, 0.7f}, 0.75f, Ease::InSine},
                                {{0.8f, 1.23f}, 1, Ease::InOutSine},
                                {{1.2f, 0.8f}, 1.1f, Ease::InSine},
                                {{0.9f, 1.1f}, 0.7f, Ease::InOutSine},
                                {{1, 1}, 0.5f, Ease::OutSine}};
// The flight starts just before the first squash ends at 0.75 units and lands at 2.7, within the
// third squash. With a unit of 0.28 s that is from 0.196 s to 0.756 s.
constexpr float kTakeOffUnits = 0.7f, kFlightUnits = 2;
constexpr float kPulseSeconds = 0.33f;

}  // namespace

void ButtonJumpAnimation::Describe(Type<ButtonJumpAnimation>& type) {
    using Self = ButtonJumpAnimation;
    type.Field("useButton", &Self::useButton);
    type.Field("button", &Self::button);
    type.Field("target", &Self::target);
    type.Field("registerButtonClickedOnStart", &Self::registerButtonClickedOnStart);
    type.Field("dontTweenIfLoadingScene", &Self::dontTweenIfLoadingScene);
    type.Field("doOnlyScale", &Self::doOnlyScale);
    type.Field("jumpForce", &Self::jumpForce);
    type.Field("animationUnit", &Self::animationUnit);
    type.Field("doConstantScale", &Self::doConstantScale);
    type.Field("constantScaleTarget", &Self::constantScaleTarget);
    type.Operation("DOPlaySequence", &Self::DOPlaySequence);
}
ENGINE_REGISTER(ButtonJumpAnimation);

void ButtonJumpAnimation::Start() {
    // With useButton and registerButtonClickedOnStart both on, a Button must be assigned or sit on
    // this object, since the next line uses it unchecked.
    if (useButton && !button) button = GetComponent<Button>();
    if (useButton && registerButtonClickedOnStart) button->onClick.Add(this, &ButtonJumpAnimation::DOPlaySequence);
    if (!target) target = GetTransform();
    if (doConstantScale) {
        m_tweener = Tweens::Scale(target, constantScaleTarget, kPulseSeconds)
                        .With(QY::Constants::TweenParams::TweenInOutSineLoopingYoyoParams);
    }
}

void ButtonJumpAnimation::DOPlaySequence() {
    const auto scenes = QY::ScenesManager::Instance();
    // Where there is no scenes manager, the jump is not held back.
    if (m_sequence || (dontTweenIfLoadingScene && scenes && scenes->IsFadingOut())) return;
    m_tweener.Kill();
    m_sequence = DOPlayJumpSequence(target ? target : GetTransform(), animationUnit, !doOnlyScale, jumpForce);
}

// Only DOPlaySequence guards against overlap. Anyone calling this directly must let an earlier run
// finish, because the resting scale is read from the target as it is now.
Sequence ButtonJumpAnimation::DOPlayJumpSequence(Ref<Transform> target, float animationUnit, bool jump,
                                                 float jumpForce) {
    // The x scale stands for all three axes, so the target should be scaled evenly. From a rest of
    // 2, the first squash goes to (2.28, 1.4, 2).
    const float rest = target->LocalScale().x;
    Sequence sequence = Tweens::NewSequence();
    for (const Squash& squash : kSquashes) {
        sequence.Append(
            Tweens::Scale(target, Vec3(squash.scale, 1) * rest, squash.units * animationUnit).Easing(squash.ease));
    }
    if (jump) {
        // Inserted rather than appended, so that it runs alongside the squashes. It lands at the
        // position the target has now.
        sequence.Insert(kTakeOffUnits * animationUnit,
                        Tweens::Jump(target, target->Position(), jumpForce, 1, kFlightUnits * animationUnit)
                            .Easing(Ease::InOutSine));
    }
    return sequence;
}

void ButtonTools::Describe(Type<ButtonTools>& type) {
    type.Operation("SetInteractable", &ButtonTools::SetInteractable);
    type.Operation("SetInteractableAfterTime", &ButtonTools::SetInteractableAfterTime);
    type.Operation("SetNOTInteractableAfterTime", &ButtonTools::SetNOTInteractableAfterTime);
}
ENGINE_REGISTER(ButtonTools);

// The object must have a Button. It is looked up on each call, which for the timed variants means
// when the time is up.
void ButtonTools::SetInteractable(bool interactable) { GetComponent<Button>()->interactable = interactable; }

void ButtonEventOnPointerDown::Describe(Type<ButtonEventOnPointerDown>& type) {
    type.Field("eventToLaunch", &ButtonEventOnPointerDown::eventToLaunch);
}
ENGINE_REGISTER(ButtonEventOnPointerDown);
