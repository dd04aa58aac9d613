#pragma once

#include "engine/render/renderer.h"
#include "engine/text/label.h"

namespace Engine {

/// Draws a text in the world, among the sprites. Its font size is in world units, 1 by default.
///
///     TextRenderer: {text: A, font: andika, fontSize: 3, color: "#ff6b6b", outline: 0.06}
class TextRenderer : public Renderer, public Label {
public:
    static void Describe(Type<TextRenderer>& type);

    TextRenderer() : Label(1) {}

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;

    Color color;
    /// A box round the object's position, to align, wrap and fit in. A side of 0 sets no limit.
    Vec2 size{0};

private:
    Rect TextBox() const override { return Rect::FromCenter(Vec2(0), size); }
};

}  // namespace Engine
