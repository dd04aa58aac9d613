/*
 * Builds ready-made animations from the engine's tweens and hands back the handle, so that callers
 * can chain or stop them. The object animations combine scale, hop, spin and tint in one sequence,
 * sharing small helpers for the hop and the tints. The variable animations all go through
 * AnimateVariable, which reads and writes the runtime value of a modular variable.
 */
#include "framework/utilities/tween_extensions.h"

#include "engine/skeleton/skeleton_animation.h"

using namespace Engine;

namespace TweenQYExtensions {
namespace {

constexpr float kPunchSwell = 0.5f;
constexpr int kPunchVibrato = 3;

struct JumpPose {
    Vec3 scale;  ///< times the resting scale
    // Length of the pose, to be multiplied by the caller's `unitTime`.
    float units;
    Ease ease;
};

/// Squash, stretch, squash, settle, rest.
constexpr JumpPose kJumpPoses[] = {
    {{1.14f, 0.7f, 1}, 0.75f, Ease::InSine}, {{0.8f, 1.23f, 1}, 1, Ease::InOutSine},
    {{1.2f, 0.8f, 1}, 1.1f, Ease::InSine},   {{0.9f, 1.1f, 1}, 0.7f, Ease::InOutSine},
    {{1, 1, 1}, 0.5f, Ease::OutSine},
};
// The hop starts shortly before the first squash ends at 0.75 and lasts until 2.7, within the
// third pose, which runs from 1.75 to 2.85. Change the pose lengths and these two together.
constexpr float kTakeOffUnits = 0.7f;
constexpr float kFlightUnits = 2;

constexpr float kAppearHopHeight = 2;
constexpr float kAppearFadeShare = 0.3f;

Tween HopInPlace(Transform& transform, float height, float seconds) {
    // The target is the position at the time of the call, so the object comes down where it stood
    // when the tween was built.
    return Tweens::Jump(transform, transform.Position(), height, 1, seconds).Easing(Ease::InOutSine);
}

// Takes the list by value, so the caller's list is untouched. Null entries are dropped, which lets
// callers pass no main sprite; duplicates stay.
SpriteRenderers Existing(Ref<SpriteRenderer> first, SpriteRenderers others) {
    others.insert(others.begin(), first);
    std::erase(others, nullptr);
    return others;
}

void JoinTints(const Sequence& sequence, const SpriteRenderers& renderers, Color color, float seconds) {
    for (const Ref<SpriteRenderer>& renderer : renderers)
        sequence.Join(Tweens::Tint(renderer, color, seconds).Easing(Ease::InOutSine));
}

template <class Variable, class T>
Tween AnimateVariable(const AssetRef<Variable>& variable, T target, float duration, bool applyToInitialValue) {
    const auto read = [](Variable& subject) -> T { return subject.RuntimeValue(); };
    const auto write = [applyToInitialValue](Variable& subject, T value) {
        // Happens on each step and not just at the end, so a tween stopped halfway leaves the
        // initial value halfway too.
        if (applyToInitialValue) subject.InitialValue = value;
        subject.SetRuntimeValue(value);
    };
    return Tweens::Animate(variable.Weak(), TweenProperty::Of<Variable>(read, write), target, duration);
}

}  // namespace

Tween DOClickedPunch(Tweens::Mover transform, float time) {
    return Tweens::PunchScale(transform, kPunchSwell, time, kPunchVibrato, 0);
}

Sequence DOJumpSequence(Tweens::Mover transform, float unitTime, float jumpForce, bool doOnlyScale) {
    Transform& jumper = *transform.Get();
    // In mid-tween the local scale is not the resting one, and poses built from it would leave the
    // object at a wrong size for good.
    if (Tweens::IsTweening(jumper)) return {};
    const Sequence sequence = Tweens::NewSequence(jumper);
    for (const JumpPose& pose : kJumpPoses) {
        // Every target is worked out now, from the same resting scale. At scale 2 the first pose
        // aims for 2.28 by 1.4, and the last one returns to 2.
        sequence.Append(
            Tweens::Scale(jumper, jumper.LocalScale() * pose.scale, pose.units * unitTime).Easing(pose.ease));
    }
    // Inserted at a fixed time, not appended, so that the hop overlaps the poses without making
    // the sequence longer.
    if (!doOnlyScale) sequence.Insert(kTakeOffUnits * unitTime, HopInPlace(jumper, jumpForce, kFlightUnits * unitTime));
    return sequence;
}

Sequence DOMakeObjectAppear(Tweens::Mover transform, Vec3 targetScale, Ref<SpriteRenderer> spriteRend, float duration,
                            const SpriteRenderers& renderers) {
    Transform& object = *transform.Get();
    // Shrunk before it is activated, so that it does not show at its old size first. Since the
    // scale it had is lost, the caller has to give the final one.
    object.SetLocalScale(0);
    object.SetActive(true);
    const Sequence sequence = Tweens::NewSequence()
                                  .Append(HopInPlace(object, kAppearHopHeight, duration))
                                  .Join(Tweens::RotateBy(object, 360, duration))
                                  .Join(Tweens::Scale(object, targetScale, duration).Easing(Ease::OutBack));
    const SpriteRenderers sprites = Existing(spriteRend, renderers);
    // The tint takes 0.3 of the duration: with 1 s the sprites are white after 0.3 s, while the
    // hop, spin and growth go on. It starts from whatever colour each sprite has.
    JoinTints(sequence, sprites, Colors::kWhite, kAppearFadeShare * duration);
    // The sprites may sit on objects other than the one activated above.
    for (const Ref<SpriteRenderer>& sprite : sprites) sprite->SetActive(true);
    return sequence;
}

// The first argument is ignored. Nothing is deactivated at the end either, so the sprites stay
// active with zero alpha.
Sequence DOMakeObjectDisappear(Tweens::Mover, Ref<SpriteRenderer> spriteRend, float duration,
                               const SpriteRenderers& renderers) {
    const Sequence sequence = Tweens::NewSequence();
    JoinTints(sequence, Existing(spriteRend, renderers), WithAlpha(Colors::kWhite, 0), duration);
    return sequence;
}

Tween DOFade(Ref<VectorRenderer> renderer, float targetAlpha, float duration) {
    return Tweens::Fade(renderer, targetAlpha, duration);
}

Tween DOColor(Ref<VectorRenderer> renderer, Color targetColor, float duration) {
    return Tweens::Tint(renderer, targetColor, duration);
}

Tween DOFloat(const AssetRef<QY::Modular::FloatVariable>& floatVar, float target, float duration,
              bool applyToInitialValue) {
    return AnimateVariable(floatVar, target, duration, applyToInitialValue);
}

Tween DOColor(const AssetRef<QY::Modular::ColorVariable>& colVar, Color targetColor, float duration,
              bool applyToInitialValue) {
    return AnimateVariable(colVar, targetColor, duration, applyToInitialValue);
}

Tween DOFade(const AssetRef<QY::Modular::ColorVariable>& colVar, float targetAlpha, float duration,
             bool applyToInitialValue) {
    // The red, green and blue of the target are read now. If something else changes the colour
    // during the fade, the tween still heads for the old ones.
    return DOColor(colVar, WithAlpha(colVar->RuntimeValue(), targetAlpha), duration, applyToInitialValue);
}

}  // namespace TweenQYExtensions

Tween SkeletonTweenQYExtensions::DOTimeScale(Ref<SkeletonAnimation> skeleton, float target, float duration) {
    return Tweens::Field(skeleton, skeleton->timeScale, target, duration).WithTarget({});
}
