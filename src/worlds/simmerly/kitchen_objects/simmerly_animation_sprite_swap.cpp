/*
 * Steps through groups of sprites, fading one out while the next is already showing behind it.
 * OnStart leaves just the first group on, and PlayAsync then walks the list in order and reports
 * the end. The order of spriteRenderers is thus the order of the levels.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_animation_sprite_swap.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kLastFadeSeconds = 0.2f;

}  // namespace

void SpriteRenderersArray::Describe(Type<SpriteRenderersArray>& type) {
    type.Field("spriteRenderers", &SpriteRenderersArray::spriteRenderers);
}

void SpriteRenderersArray::SetActive(bool active) const {
    for (const auto& renderer : spriteRenderers) {
        if (renderer) renderer->SetActive(active);
    }
}

void SpriteRenderersArray::DOFade(float target, float duration, Ease ease) const {
    for (const auto& renderer : spriteRenderers) {
        if (renderer) Tweens::Fade(renderer, target, duration).Easing(ease);
    }
}

void SimmerlyAnimationSpriteSwap::Describe(Type<SimmerlyAnimationSpriteSwap>& type) {
    using Self = SimmerlyAnimationSpriteSwap;
    type.Base<SimmerlyObjectAnimationBase>();
    type.Field("spriteRenderers", &Self::spriteRenderers);
    type.Field("delay", &Self::delay);
    type.Field("timeLiquidFill", &Self::timeLiquidFill);
    type.Field("setupActiveAtStart", &Self::setupActiveAtStart);
    type.Field("disableFluidAtEnd", &Self::disableFluidAtEnd);
}
ENGINE_REGISTER(SimmerlyAnimationSpriteSwap);

void SimmerlyAnimationSpriteSwap::OnStart() {
    if (spriteRenderers.empty()) return Log::Error("No fluid sprites assigned ({})", Path());
    if (!setupActiveAtStart) return;
    // All groups go off before the first comes on, so a renderer that the first shares with a
    // later group stays visible.
    for (size_t i = spriteRenderers.size(); i-- > 0;) spriteRenderers[i].SetActive(false);
    spriteRenderers.front().SetActive(true);
}

Task<> SimmerlyAnimationSpriteSwap::PlayAsync() {
    if (delay > 0) co_await Seconds(delay);
    const size_t groups = spriteRenderers.size();
    if (groups > 0) {
        // Shares the time out by level: four levels in 0.8 s give steps of 0.2 s, or 0.16 s when
        // the last one is to go as well.
        const float step = timeLiquidFill / float(disableFluidAtEnd ? groups + 1 : groups);
        // Stops one short of the end, as each step needs a next group; a single group makes no
        // step. Writing it as i + 1 avoids an unsigned wrap at zero.
        for (size_t i = 0; i + 1 < groups; ++i) {
            spriteRenderers[i].DOFade(0, step, Ease::Linear);
            spriteRenderers[i + 1].SetActive(true);
            co_await Seconds(step);
        }
        // This fade is not awaited, so the end is reported as it begins.
        if (disableFluidAtEnd) spriteRenderers.back().DOFade(0, kLastFadeSeconds, Ease::Linear);
    }
    CallOnAnimationFinished();
}

}  // namespace SIMMERLY
