#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Draws vector art whose replaceable colours can be swapped, every frame if need be.
class VectorRenderer : public Renderer {
public:
    static void Describe(Type<VectorRenderer>& type);

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;

    AssetRef<Sprite> sprite;
    Color color;
    /// A colour that the art does not declare replaceable is ignored, and so is alpha.
    std::vector<ColorSubstitution> substitutions;
};

}  // namespace Engine
