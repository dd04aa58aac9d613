#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "framework/modular/variables.h"

namespace QY::Functions::ColorUtility {

/// Without `clamp`, a `t` outside 0..1 goes beyond the two colours.
Engine::Color GetColorBetweenColors(Engine::Color startColor, Engine::Color endColor, float t, bool clamp);

/// Sets the alpha to 0. Only the image has to exist.
void SetInvisible(Engine::Ref<Engine::SpriteRenderer> spriteRenderer);
void SetInvisible(Engine::Ref<Engine::Graphic> image);
void SetInvisible(const Engine::AssetRef<Modular::ColorVariable>& colorVar);

}  // namespace QY::Functions::ColorUtility
