#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace Engine {
class Behaviour;
class SpriteRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// How a glowing outline flashes: it lights up from nothing, goes out again, and turns about z all the while, added to
/// its rotation. Hidden when it has done.
struct OutlineFlash {
    float alpha = 1;  ///< lit
    float fadeInSeconds = 0;
    Engine::Ease fadeInEase = Engine::Ease::InOutSine;
    float fadeOutAt = 0;  ///< seconds from the start
    float fadeOutSeconds = 0;
    Engine::Ease fadeOutEase = Engine::Ease::InOutSine;
    float turnDegrees = 0;
    float turnSeconds = 0;
    std::optional<Engine::Vec3> localScale;  ///< it flashes at, and is left at, that scale
};

/// The flash of a plane's tool as it swings out, lit at `alpha`.
OutlineFlash ToolOutlineFlash(float alpha);

/// Shows the outline and plays the flash on a sequence of `owner`, to which calls can still be added.
Engine::Sequence FlashOutline(Engine::Behaviour& owner, const Engine::Ref<Engine::SpriteRenderer>& outline,
                              const OutlineFlash& flash);

}  // namespace ZEPHYRO
