#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/modular/variables.h"

namespace Engine {
class SkeletonAnimation;
}

/// The ready-made animations that the worlds share. Times are seconds.
namespace TweenQYExtensions {

using SpriteRenderers = std::vector<Engine::Ref<Engine::SpriteRenderer>>;

/// The swell with which a thing answers a tap.
Engine::Tween DOClickedPunch(Engine::Tweens::Mover transform, float time);
/// Squashes, stretches and hops on the spot, for 4.05 times `unitTime`. While the transform is being tweened it does
/// nothing, and the handle tests false.
Engine::Sequence DOJumpSequence(Engine::Tweens::Mover transform, float unitTime, float jumpForce,
                                bool doOnlyScale = false);
/// Activates the object and pops it in from nothing with a hop and a spin, while the sprites turn opaque white.
Engine::Sequence DOMakeObjectAppear(Engine::Tweens::Mover transform, Engine::Vec3 targetScale,
                                    Engine::Ref<Engine::SpriteRenderer> spriteRend, float duration,
                                    const SpriteRenderers& renderers = {});
/// Fades the sprites to transparent white, and leaves the transform alone.
Engine::Sequence DOMakeObjectDisappear(Engine::Tweens::Mover transform, Engine::Ref<Engine::SpriteRenderer> spriteRend,
                                       float duration, const SpriteRenderers& renderers = {});

Engine::Tween DOFade(Engine::Ref<Engine::VectorRenderer> renderer, float targetAlpha, float duration);
Engine::Tween DOColor(Engine::Ref<Engine::VectorRenderer> renderer, Engine::Color targetColor, float duration);

Engine::Tween DOFloat(const Engine::AssetRef<QY::Modular::FloatVariable>& floatVar, float target, float duration,
                      bool applyToInitialValue = false);
Engine::Tween DOColor(const Engine::AssetRef<QY::Modular::ColorVariable>& colVar, Engine::Color targetColor,
                      float duration, bool applyToInitialValue = false);
Engine::Tween DOFade(const Engine::AssetRef<QY::Modular::ColorVariable>& colVar, float targetAlpha, float duration,
                     bool applyToInitialValue = false);

}  // namespace TweenQYExtensions

namespace SkeletonTweenQYExtensions {

/// It has no target, so killing the skeleton's tweens leaves it running.
Engine::Tween DOTimeScale(Engine::Ref<Engine::SkeletonAnimation> skeleton, float target, float duration);

}  // namespace SkeletonTweenQYExtensions

namespace FollowBezierCurveBasicTweenExtention {

/// Writes a curve follower's `position` directly, without the clamping of its setter.
template <class Follower>
Engine::Tween DOFollow(Engine::Ref<Follower> follower, float target, float duration) {
    return Engine::Tweens::Field(follower, follower->position, target, duration);
}

}  // namespace FollowBezierCurveBasicTweenExtention
