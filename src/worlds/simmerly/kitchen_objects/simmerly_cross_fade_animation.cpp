/*
 * Starts a fade on the sprites below two parents, to alpha 0 under one and to 1 under the other,
 * with the same timing for both. The call returns while the tweens run and reports no end.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_cross_fade_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

// Each renderer gets its own tween with the same delay, so they start together rather than one
// after another. A parent that is not set is skipped, which allows a one-sided fade.
void FadeBelow(const Ref<Transform>& parent, float alpha, float duration, float delay) {
    if (!parent) return;
    for (const auto& renderer : parent->GetComponentsInChildren<SpriteRenderer>())
        Tweens::Fade(renderer, alpha, duration).Delay(delay);
}

}  // namespace

void SimmerlyCrossFadeAnimation::Describe(Type<SimmerlyCrossFadeAnimation>& type) {
    using Self = SimmerlyCrossFadeAnimation;
    type.Field("disappearParent", &Self::disappearParent);
    type.Field("appearParent", &Self::appearParent);
    type.Field("animDefaultDuration", &Self::animDefaultDuration);
    type.Field("animDefaultDelay", &Self::animDefaultDelay);
    type.Operation("PlayAnimation", [](Self& self) { self.PlayAnimation(); });
}
ENGINE_REGISTER(SimmerlyCrossFadeAnimation);

void SimmerlyCrossFadeAnimation::PlayAnimation(float duration, float delay) {
    // Every cross-fade says so in the log; it is normal play, so only as a trace.
    Log::Info("PLAY CROSFFADE ({})", Path());
    FadeBelow(disappearParent, 0, duration, delay);
    FadeBelow(appearParent, 1, duration, delay);
}

}  // namespace SIMMERLY
