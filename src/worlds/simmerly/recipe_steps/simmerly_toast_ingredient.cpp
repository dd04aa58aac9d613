/*
 * Takes a draggable slice through toasting with tweens: it tips and jumps into the toaster, a
 * browned picture fades in over the plain one, and two jumps bring it out and back to the dish.
 * The drop, the browning and the return are separate calls. The return lands at
 * startOnDishPosition, so SetDishStartPosition has to be called while the slice is still on its
 * dish; the default is the world origin.
 */
#include "worlds/simmerly/recipe_steps/simmerly_toast_ingredient.h"

#include "engine/tween/tweens.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kTipSeconds = 0.5f;
constexpr float kDropSeconds = 1;
constexpr float kDropPower = 5;
constexpr float kPopUnitSeconds = 0.33f;
constexpr float kPopForce = 5;
constexpr float kPopLiftAt = 0.6f;  ///< seconds into the pop at which it comes in front
constexpr float kReturnWait = 0.5f;
constexpr float kReturnPower = 3;
constexpr float kReturnSpin = -450;  ///< degrees: from lying in the toaster, one and a quarter turns round to flat

}  // namespace

void SimmerlyToastIngredient::Describe(Type<SimmerlyToastIngredient>& type) {
    using Self = SimmerlyToastIngredient;
    type.Base<SimmerlyDraggableObject>();
    type.Field("toastedRenderer", &Self::toastedRenderer).Required();
    type.Field("endingParentTransform", &Self::endingParentTransform);
    type.Field("jumpSound", &Self::jumpSound);
    type.Field("toasterStartPosition", &Self::toasterStartPosition);
}
ENGINE_REGISTER(SimmerlyToastIngredient);

void SimmerlyToastIngredient::OnStart() {
    toastedRenderer->SetAlpha(0);
    toastedRenderer->SetActive(false);
}

Sequence SimmerlyToastIngredient::DoOnDragCompletedAnimation() {
    Ref<Transform> landing = toasterStartPosition;
    if (!landing) {
        Log::Error("Please assign toaster start position! ({})", Path());
        landing = TargetDragTransform();
    }
    CallOnDragCompleted(true);
    // With neither a start position nor a drag target, the slice jumps on the spot.
    const Vec3 goal = landing ? landing->Position() : GetTransform().Position();
    return Tweens::NewSequence(this)
        .Append(Tweens::Rotate(this, Vec3(0, 0, 90), kTipSeconds).Easing(Ease::OutBack))
        .Join(Tweens::Jump(this, goal, kDropPower, 1, kDropSeconds).Easing(Ease::Linear))
        .CallAt(kTipSeconds, this, [this] { ResetSortingLayer(); })
        .Call(this, &SimmerlyToastIngredient::CallOnDragCompletedAnimCompleted);
}

Tween SimmerlyToastIngredient::DOToastIngredient(float time, float delay) {
    if (spriteRenderer) toastedRenderer->order = spriteRenderer->order + 1;
    // Alpha is cleared before the renderer is switched on, so the browned picture never flashes up
    // at full strength.
    toastedRenderer->SetAlpha(0);
    toastedRenderer->SetActive(true);
    return Tweens::Fade(toastedRenderer, 1, time).Delay(delay);
}

void SimmerlyToastIngredient::DOJumpReturnToDish(float firstJumpDelay, float secondJumpDuration,
                                                 float secondJumpDelay) {
    if (endingParentTransform) GetTransform().SetParent(endingParentTransform);
    // A delay below zero is taken as none.
    CallAfter(std::max(firstJumpDelay, 0.f), [this, secondJumpDuration, secondJumpDelay] {
        const Sequence pop = TweenQYExtensions::DOJumpSequence(this, kPopUnitSeconds, kPopForce);
        // This timer runs beside the pop and isn't part of it, so the slice still comes in front
        // when there is no pop sequence.
        CallAfter(kPopLiftAt, [this] {
            SetSortingLayerHighPriority();
            if (toastedRenderer && spriteRenderer) toastedRenderer->sortingLayer = spriteRenderer->sortingLayer;
        });
        // Without a sequence nothing would ever complete, so the second jump is started directly.
        if (!pop) return OnFirstJumpCompleted(secondJumpDuration, secondJumpDelay);
        pop.OnComplete(this, [this, secondJumpDuration, secondJumpDelay] {
            OnFirstJumpCompleted(secondJumpDuration, secondJumpDelay);
        });
    });
}

void SimmerlyToastIngredient::OnFirstJumpCompleted(float secondJumpDuration, float secondJumpDelay) {
    // kReturnWait is added before the clamp: a delay of -0.2 still waits 0.3 s, and one of -0.8
    // waits none.
    CallAfter(std::max(secondJumpDelay + kReturnWait, 0.f), [this, secondJumpDuration] {
        PlayJumpSound();
        Tweens::NewSequence(this)
            .Append(Tweens::Jump(this, startOnDishPosition, kReturnPower, 1, secondJumpDuration).Easing(Ease::InSine))
            .Join(Tweens::RotateByWorld(this, Vec3(0, 0, kReturnSpin), secondJumpDuration).Easing(Ease::InOutSine))
            .Call(this, [this] {
                // The reset comes first, because the browned picture copies the layer that the
                // plain one has afterwards.
                ResetSortingLayer();
                if (toastedRenderer && spriteRenderer) toastedRenderer->sortingLayer = spriteRenderer->sortingLayer;
            });
    });
}

}  // namespace SIMMERLY
