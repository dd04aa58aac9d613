#pragma once

#include <array>

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/modular/variables.h"

/// A sky that runs through three colours, from its top through its middle to its bottom, over `size` round its
/// object, or over its picture's own size. The colours are those of its corners, blended down each half, and read no
/// picture: so the sky needs no program of its own for each pixel, and where its colours are opaque it is drawn
/// unblended.
class SkyGradient : public Engine::Renderer {
public:
    static void Describe(Engine::Type<SkyGradient>& type);

    Engine::Bounds LocalBounds() const override;
    void Draw(Engine::DrawList& list) override;

    void SetColors(Engine::Color top, Engine::Color middle, Engine::Color bottom);
    /// From the colours shown now to these.
    Engine::Tween TweenColors(Engine::Color top, Engine::Color middle, Engine::Color bottom, float seconds);

    /// A white one, without a clear pixel: the sky's size where `size` gives none. Its pixels are not read.
    Engine::AssetRef<Engine::Sprite> sprite;
    Engine::Vec2 size{0};  ///< none: the picture's
    Engine::Color topColor, middleColor, bottomColor;
    /// Shared colours that it follows, if all three are given, in place of its own.
    Engine::AssetRef<QY::Modular::ColorVariable> topVariable, middleVariable, bottomVariable;

private:
    void LateUpdate() override;
    Engine::Vec2 Size() const;

    std::array<Engine::Vertex, 6> m_vertices{};
};
