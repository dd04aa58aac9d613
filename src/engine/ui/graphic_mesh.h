#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

/// The triangles of a graphic in its local space, in pieces of one texture each. Its memory is kept between builds.
class GraphicMesh {
public:
    struct Piece {
        AssetRef<Texture> texture;
        AssetRef<Sprite> sprite;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        /// Where the sprite's picture is opaque, if it is known (see `Triangles::opaqueAreas`).
        std::vector<Rect> opaqueAreas;
    };

    /// For what is added next. With neither, the triangles are plain colour.
    void SetTexture(const AssetRef<Texture>& texture) { Use(texture, {}); }
    void SetSprite(const AssetRef<Sprite>& sprite) { Use({}, sprite); }

    void AddQuad(const Rect& rect, const Rect& uv, Color32 color = {});
    /// `indices` count from the first of these vertices.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices);
    /// The piece that is being added to, for code that appends to its lists: which counts as a change.
    Piece& Current();

    void Clear();
    std::span<const Piece> Pieces() const { return {m_pieces.data(), m_used}; }
    /// `frame` is the rectangle that shaders' gradients and reveals run across.
    void Draw(DrawList& list, const Mat4& matrix, const Paint& paint, const Rect& frame) const;

private:
    void Use(const AssetRef<Texture>& texture, const AssetRef<Sprite>& sprite);
    void StartPiece(AssetRef<Texture> texture, AssetRef<Sprite> sprite);

    std::vector<Piece> m_pieces;
    size_t m_used = 0;
    /// Taken anew at each change, for the drawings that it adds.
    uint64_t m_version = NewTrianglesVersion();
};

}  // namespace Engine
