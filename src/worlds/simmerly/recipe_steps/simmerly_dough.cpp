/*
 * Moves the dough after the finger inside its drag area, accepts it once it is high enough, and
 * runs the rolling stages. Rolling has two parts that callers trigger separately: OnRolling plays
 * the stretch and NextDoughSprite moves to the next stage, cutting off a stretch that is still
 * running. `isOnEffect` links them, and must be false again before another stretch can begin.
 */
#include "worlds/simmerly/recipe_steps/simmerly_dough.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

/// What a squash cut short leaves the dough at: it is drawn at this scale.
constexpr float kRestingScale = 2;

}  // namespace

void SimmerlyDough::Describe(Type<SimmerlyDough>& type) {
    using Self = SimmerlyDough;
    type.Base<SimmerlyDraggableObject>();
    type.Field("sprites", &Self::sprites);
    type.Field("_rollableData", &Self::_rollableData).Required();
    type.Field("_minScaleZEffect", &Self::_minScaleZEffect);
    type.Field("_maxScaleZEffect", &Self::_maxScaleZEffect);
    type.Field("_distanceBetweenTargetAndStartPos", &Self::_distanceBetweenTargetAndStartPos);
    type.Field("_minYToValidateDrag", &Self::_minYToValidateDrag);
    type.Field("layerOnBake", &Self::layerOnBake);
    type.Field("zOrderOnBake", &Self::zOrderOnBake);
    type.Field("dragArea", &Self::dragArea);
    type.Field("onDoughFinished", &Self::onDoughFinished);
    type.Field("currentIndexSprite", &Self::currentIndexSprite);
    type.Operation("OnRolling", &Self::OnRolling);
    type.Operation("NextDoughSprite", &Self::NextDoughSprite);
}
ENGINE_REGISTER(SimmerlyDough);

Vec3 SimmerlyDough::ClampInsideArea(Vec3 position) const {
    const Vec3 clamped = dragArea.ClampInside(position);
    return {clamped.x, clamped.y, 0};
}

void SimmerlyDough::OnTouchUpdated(Vec3 worldPos) {
    if (!isDragging) return;
    // Damped, so the dough trails the finger; `velocityDamp` carries the speed over from one call
    // to the next.
    const Vec2 now =
        SmoothDamp(Vec2(GetTransform().Position()), Vec2(worldPos), velocityDamp, smoothDampTime, Time::Delta());
    GetTransform().SetPosition(ClampInsideArea(Vec3(now, 0)));
    // Acceptance is judged during the drag, without waiting for release. The height is the clamped
    // one, so `dragArea` has to reach above `_minYToValidateDrag`.
    if (GetTransform().Position().y <= _minYToValidateDrag) return;
    // Ends the drag before the rest, so the next touch update returns at once and the completion
    // runs a single time.
    isDragging = false;
    isOnTarget = true;
    SimmerlyDraggableObject::DoOnDragCompletedAnimation();
    SetIsNotInteractable();
    SetSortingLayer(layerOnBake);
    SetSortingOrder(zOrderOnBake);
}

void SimmerlyDough::OnRolling() {
    if (isOnEffect || !_rollableData) return;
    isOnEffect = true;
    const SimmerlyRollable& roll = _rollableData->Data();
    const Vec3 scale = GetTransform().LocalScale();
    // An even chance picks the axis. At scale 2 with an effect of 0.3, the chosen axis heads for
    // 2.3 and the other is left alone.
    const bool alongX = Random::Range(0.f, 1.f) >= 0.5f;
    rollingTween = (alongX ? Tweens::ScaleX(this, scale.x + roll.rollingScaleEffect, roll.timeRollingEffect)
                           : Tweens::ScaleY(this, scale.y + roll.rollingScaleEffect, roll.timeRollingEffect))
                       .Easing(roll.rollingEaseEffect)
                       .OnComplete(this, [this] { isOnEffect = false; });
}

void SimmerlyDough::NextDoughSprite() {
    if (rollingTween) {
        rollingTween.Kill();
        GetTransform().SetLocalScale(kRestingScale);
        // Cleared by hand: a killed tween may not reach its completion callback, and OnRolling
        // would then stay blocked.
        isOnEffect = false;
    }
    ++currentIndexSprite;
    // With three sprites and a start at index 0, two calls show the second and third sprite and
    // the next one reports the end. An empty list reports it on the first call.
    if (currentIndexSprite >= int(sprites.size())) return onDoughFinished.Invoke();
    if (spriteRenderer) spriteRenderer->SetSprite(sprites[currentIndexSprite]);
}

}  // namespace SIMMERLY
