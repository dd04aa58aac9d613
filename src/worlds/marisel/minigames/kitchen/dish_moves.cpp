/*
 * Moves a finished dish through its showing with free functions that keep no state. `Ready` resets
 * the dish while it is hidden, `ShowAfter` reveals it, and then either `Eat` or `Discard` sends it
 * off. The last two start tweens and return at once, so a caller learns of the end through the
 * callbacks, which may be empty.
 */
#include "worlds/marisel/minigames/kitchen/dish_moves.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "worlds/marisel/minigames/looks/scale_object_depending_on_ratio.h"

using namespace Engine;

namespace WX::DishMoves {
namespace {

constexpr float kEatSpinSeconds = 1, kEatSeconds = 0.5f, kEatenScale = 0.1f;
constexpr float kShadeGoneSeconds = 0.66f, kShadeGoneAfterEating = 1;
// Slide and spin share a delay; the slide's extra 0.01 s makes it end at 1.51 s against 1.5 s, so
// the end callback waits for the full turn.
constexpr float kDiscardDelay = 0.5f, kDiscardSpinSeconds = 1, kDiscardSeconds = 1.01f, kDiscardX = -30;

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

void Ready(Behaviour& dish, Transform& served, Vec3 localPosition, Vec3 localScale,
           const Ref<ScaleObjectDependingOnRatio>& ratio, const Ref<Transform>& decoration,
           const Ref<SpriteRenderer>& shade) {
    served.Owner().SetActive(false);
    served.SetLocalScale(localScale);
    // Comes after the plain scale, which would otherwise overwrite the ratio's adjustment.
    if (ratio) ratio->SetScale();
    served.SetLocalPosition(localPosition);
    if (decoration) decoration->Owner().SetActive(false);
    if (shade) {
        shade->color.a = 0;
        shade->Owner().SetActive(true);
    }
    dish.Owner().SetActive(true);
    dish.GetTransform().SetPosition(Vec3(0));
}

// The references are taken by value because the routine outlives the call, and tested after the
// wait because either object may be gone by then.
Routine ShowAfter(float seconds, Ref<Transform> served, Ref<Transform> decoration) {
    co_await Seconds(seconds);
    if (served) served->Owner().SetActive(true);
    if (decoration) decoration->Owner().SetActive(true);
}

void Eat(Behaviour& owner, const Ref<Transform>& served, const Ref<SpriteRenderer>& shade, const Ref<Transform>& mouth,
         std::function<void()> onEnd) {
    Tweens::RotateBy(served, Vec3(0, 0, 360), kEatSpinSeconds).Easing(Ease::InQuad);
    if (mouth) Tweens::Move(served, mouth->Position(), kEatSeconds);
    Tweens::Scale(served, Vec3(kEatenScale), kEatSeconds).OnComplete(&owner, [served] {
        if (served) served->Owner().SetActive(false);
    });
    // With no shade there is no fade to wait for, so `onEnd` runs at once, while the dish is still
    // moving; otherwise it runs after 1 + 0.66 s.
    if (!shade) return Run(onEnd);
    Tweens::Fade(shade, 0, kShadeGoneSeconds)
        .Delay(kShadeGoneAfterEating)
        .Easing(Ease::InOutSine)
        .OnComplete(&owner, [onEnd = std::move(onEnd)] { Run(onEnd); });
}

void Discard(Behaviour& owner, const Ref<Transform>& served, const Ref<SpriteRenderer>& shade,
             std::function<void()> onStart, std::function<void()> onEnd) {
    if (shade) Tweens::Fade(shade, 0, kShadeGoneSeconds).Easing(Ease::InOutSine);
    Tweens::RotateBy(served, Vec3(0, 0, 360), kDiscardSpinSeconds).Delay(kDiscardDelay).Easing(Ease::InOutSine);
    Tweens::MoveLocalX(served, kDiscardX, kDiscardSeconds)
        .Delay(kDiscardDelay)
        .Easing(Ease::InOutSine)
        .OnStart(&owner, [onStart = std::move(onStart)] { Run(onStart); })
        .OnComplete(&owner, [onEnd = std::move(onEnd)] { Run(onEnd); });
}

}  // namespace WX::DishMoves
