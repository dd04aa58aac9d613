#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// A texture on a canvas: a download, a capture, a video, or a pattern that scrolls. Plain colour without one.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    /// Gives the rectangle one unit for each pixel shown.
    void SetNativeSize();

    std::optional<Vec2> NaturalSize() const override;
    bool IsPlainRectangle() const override { return !texture; }

    AssetRef<Texture> texture;
    /// The part of the texture that is shown. Outside 0..1 it repeats, if the texture does.
    Rect uvRect{0, 0, 1, 1};

private:
    void BuildMesh(GraphicMesh& mesh) override;
    bool IsMeshStale() const override { return m_builtTexture != texture.GetHandle() || m_builtUv != uvRect; }

    Handle m_builtTexture;
    Rect m_builtUv;
};

}  // namespace Engine
