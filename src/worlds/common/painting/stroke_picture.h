#pragma once

#include <span>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace VBSCRIVEL {

/// Finished strokes, drawn once into a picture of what the camera sees and shown in their place, so that a painting
/// costs the same to draw however many strokes it has. The picture lies in the space of the strokes' parent and follows
/// it wherever it goes, as the strokes would.
class StrokePicture : public Engine::Renderer {
public:
    static void Describe(Engine::Type<StrokePicture>& type);

    void SetSpace(Engine::Ref<Engine::Transform> strokesParent) { m_space = std::move(strokesParent); }

    /// Whether `Add` would lose something: there is no picture yet, or the screen has changed its size since it was
    /// made.
    bool NeedsRepaint() const;
    /// Paints these over the picture, in this order. False, painting nothing, when it needs `Repaint` first.
    bool Add(std::span<Engine::Renderer* const> strokes);
    /// Starts the picture afresh, from what the camera now sees, and paints these. False when no camera shows them.
    bool Repaint(std::span<Engine::Renderer* const> strokes);

    Engine::Bounds LocalBounds() const override;
    Engine::Bounds WorldBounds() const override;
    void Draw(Engine::DrawList& list) override;

private:
    /// From the strokes' space into the picture's clip space.
    Engine::Mat4 SpaceToPicture() const;

    Engine::Ref<Engine::Transform> m_space;
    Engine::AssetRef<Engine::Texture> m_picture;
    Engine::Rect m_rect;  ///< in the strokes' space
    Engine::Vec2 m_screenSize{0};
};

}  // namespace VBSCRIVEL
