#pragma once

#include <span>
#include <vector>

#include "engine/render/sprite_sheet_format.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace Engine {

/// One replacement in a vector picture: whatever is painted `originalColor` is drawn as `newColor`.
struct ColorSubstitution {
    static void Describe(Type<ColorSubstitution>& type);

    Color originalColor;
    Color newColor;
};

/// A picture with a size and a pivot in the world: a part of a texture, and the triangles that show it. Vector art is
/// packed into sprites too. Lengths are world units round the pivot.
class Sprite : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    /// The whole of a texture. `pivot` is in 0..1 from the bottom left.
    static AssetRef<Sprite> Create(AssetRef<Texture> texture, Vec2 pivot = Vec2(0.5f),
                                   float pixelsPerUnit = kDefaultPixelsPerUnit);

    /// For loaders. `sheet` is whatever must stay loaded with the sprite. `layoutPageSize` is the size of the page
    /// that the layout's pixels were measured on, when the page is held smaller than that; zero for the page's own.
    void Assign(AssetRef<Texture> page, PackedSprite layout, AssetRef<Asset> sheet = {}, Vec2 layoutPageSize = Vec2(0));

    /// Has its page decoded ahead of its drawing if the card has let go of it, as its first reading does.
    void AfterFoundLoaded() override;

    /// The page, shared with other sprites.
    const AssetRef<Texture>& GetTexture() const { return m_page; }
    /// This sprite alone, untrimmed, as a repeating texture of its own: for meshes, lines and raw images.
    AssetRef<Texture> AsTexture();
    /// Makes `texture` what `AsTexture` describes.
    void CutOutInto(Texture& texture) const;

    /// The untrimmed picture.
    const Rect& Frame() const { return m_layout.frame; }
    Vec2 Size() const { return {Frame().width, Frame().height}; }
    /// In 0..1 from the frame's bottom left.
    Vec2 Pivot() const { return -Vec2(Frame().x, Frame().y) / Size(); }
    Bounds GetBounds() const;
    /// The part of the frame that has pixels. Draw nothing outside it: the page holds other sprites there.
    const Rect& Trimmed() const { return m_layout.trimmed; }
    /// Left, bottom, right, top.
    const Vec4& Border() const { return m_layout.border; }
    bool IsOpaque() const { return m_layout.opaque; }
    /// Where nothing shows through, in a sprite that is not all opaque, largest first; none if nowhere much.
    std::span<const Rect> OpaqueAreas() const { return m_layout.opaqueAreas; }
    float PixelsPerUnit() const { return float(m_layout.pixels.width) / Trimmed().width; }
    const std::vector<std::vector<Vec2>>& Outlines() const { return m_layout.outlines; }
    const PackedSprite& Layout() const { return m_layout; }
    /// What the layout's pixels are measured against: the page as packed, which may be larger than the one held.
    Vec2 LayoutPageSize() const { return m_layoutPageSize; }

    /// Where a point of the picture is on the page.
    Vec2 UvAt(Vec2 point) const;
    /// The picture at its own size, in white.
    std::span<const Vertex> Vertices() const { return m_vertices; }
    std::span<const uint16_t> Indices() const { return m_indices; }

    /// Appends the picture fitted to `target`, its border kept at `borderScale` times its own size. With a `tileScale`
    /// above zero the middle is repeated at that scale instead of stretched; without `withMiddle` it is left out.
    void AppendSliced(const Rect& target, float borderScale, float tileScale, std::vector<Vertex>& vertices,
                      std::vector<uint16_t>& indices, bool withMiddle = true) const;
    /// Appends where the picture so fitted is opaque (its opaque areas, or all of it if it is all opaque), `tiled`
    /// if its middle repeats.
    void AppendSlicedOpaqueAreas(const Rect& target, float borderScale, bool tiled, std::vector<Rect>& areas,
                                 bool withMiddle = true) const;
    /// The same for the picture stretched whole over `target`.
    void AppendStretchedOpaqueAreas(const Rect& target, std::vector<Rect>& areas) const;

private:
    void AppendOpaqueAreas(const Rect& target, float borderScale, bool sliced, bool tiled,
                           std::vector<Rect>& areas) const;

    AssetRef<Asset> m_sheet;
    AssetRef<Texture> m_page;
    AssetRef<Texture> m_ownTexture;
    PackedSprite m_layout;
    Vec2 m_layoutPageSize{0};
    std::vector<Vertex> m_vertices;
    std::vector<uint16_t> m_indices;
};

}  // namespace Engine
