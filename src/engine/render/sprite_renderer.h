#pragma once

#include "engine/render/renderer.h"

namespace Engine {

enum class SpriteDrawMode : uint8_t { Simple, Sliced, Tiled };

/// Draws a sprite with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;
    void PrepareAhead() override;

    void SetSprite(AssetRef<Sprite> value) { sprite = std::move(value); }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    AssetRef<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    /// `Sliced` and `Tiled` fill `size`, keeping the sprite's border.
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1};

private:
    Rect Frame() const;
};

}  // namespace Engine
