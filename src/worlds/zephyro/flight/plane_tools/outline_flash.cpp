/*
 * Plays a glowing outline's flash as one sequence of two fades and a turn, and hides the outline
 * when the sequence ends. ToolOutlineFlash fills in the timing that the plane's tools share, and
 * FlashOutline plays whatever timing it is handed.
 */
#include "worlds/zephyro/flight/plane_tools/outline_flash.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kToolFadeSeconds = 0.2f;
constexpr float kToolLitSeconds = 0.8f;
constexpr float kToolTurn = 45;  // degrees
constexpr float kToolTurnSeconds = 1.5f;

}  // namespace

OutlineFlash ToolOutlineFlash(float alpha) {
    // Lit after 0.2 s, it starts to fade at 0.2 + 0.8 = 1 s and is dark at 1.2 s. The turn runs on
    // to 1.5 s, and only then is the outline hidden.
    return {.alpha = alpha,
            .fadeInSeconds = kToolFadeSeconds,
            .fadeInEase = Ease::InSine,
            .fadeOutAt = kToolFadeSeconds + kToolLitSeconds,
            .fadeOutSeconds = kToolFadeSeconds,
            .fadeOutEase = Ease::OutSine,
            .turnDegrees = kToolTurn,
            .turnSeconds = kToolTurnSeconds};
}

Sequence FlashOutline(Behaviour& owner, const Ref<SpriteRenderer>& outline, const OutlineFlash& flash) {
    outline->color.a = 0;
    outline->Owner().SetActive(true);
    if (flash.localScale) outline->GetTransform().SetLocalScale(*flash.localScale);
    const Sequence sequence =
        Tweens::NewSequence(&owner)
            .Insert(0, Tweens::Fade(outline, flash.alpha, flash.fadeInSeconds).Easing(flash.fadeInEase))
            .Insert(flash.fadeOutAt, Tweens::Fade(outline, 0, flash.fadeOutSeconds).Easing(flash.fadeOutEase))
            .Insert(0, Tweens::RotateBy(outline, flash.turnDegrees, flash.turnSeconds));
    sequence.OnComplete(&owner, [outline, scale = flash.localScale] {
        // The outline may have been destroyed while the sequence ran.
        if (!outline) return;
        outline->Owner().SetActive(false);
        if (scale) outline->GetTransform().SetLocalScale(*scale);
    });
    return sequence;
}

}  // namespace ZEPHYRO
