/*
 * Collects triangles in pieces that share a texture or sprite, and hands each non-empty piece to
 * the draw list. Additions go to the last piece in use; a different texture, or too many vertices
 * for 16-bit indices, starts another. Clear sets the count of used pieces to zero but leaves the
 * pieces themselves in place for the next build. Each change takes a new version, which is passed
 * along with the drawing.
 */
#include "engine/ui/graphic_mesh.h"

#include <limits>

namespace Engine {

void GraphicMesh::AddQuad(const Rect& rect, const Rect& uv, Color32 color) {
    const auto corner = [&](float x, float y) { return Vertex{rect.PointAt({x, y}), uv.PointAt({x, y}), color}; };
    const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    AddTriangles(corners, kQuadIndices);
}

void GraphicMesh::AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    // With 65,533 vertices in the piece, a quad would make 65,537, above 65,535, so it goes into a
    // new piece with the same texture and sprite.
    if (Current().vertices.size() + vertices.size() > std::numeric_limits<uint16_t>::max()) {
        StartPiece(Current().texture, Current().sprite);
    }
    Piece& piece = Current();
    // Indices are shifted by the vertices already there, so this must run before the insertion
    // below: after one quad, index 2 of the next becomes 6.
    for (const uint16_t index : indices) piece.indices.push_back(uint16_t(piece.vertices.size() + index));
    piece.vertices.insert(piece.vertices.end(), vertices.begin(), vertices.end());
}

GraphicMesh::Piece& GraphicMesh::Current() {
    // The caller may write through the returned reference, so even asking for the piece counts as
    // a change.
    m_version = NewTrianglesVersion();
    if (m_used == 0) StartPiece({}, {});
    return m_pieces[m_used - 1];
}

void GraphicMesh::Clear() {
    m_version = NewTrianglesVersion();
    // Emptying the vectors keeps their capacity, while resetting the texture and sprite lets go of
    // the assets.
    for (Piece& piece : m_pieces) {
        piece.texture = nullptr;
        piece.sprite = nullptr;
        piece.vertices.clear();
        piece.indices.clear();
        piece.opaqueAreas.clear();
    }
    m_used = 0;
}

void GraphicMesh::Draw(DrawList& list, const Mat4& matrix, const Paint& paint, const Rect& frame) const {
    for (const Piece& piece : Pieces()) {
        if (piece.indices.empty()) continue;
        list.Add({.vertices = piece.vertices,
                  .indices = piece.indices,
                  .texture = piece.texture.Get(),
                  .sprite = piece.sprite.Get(),
                  .frame = frame,
                  .opaqueAreas = piece.opaqueAreas,
                  .version = m_version},
                 matrix, paint);
    }
}

void GraphicMesh::Use(const AssetRef<Texture>& texture, const AssetRef<Sprite>& sprite) {
    if (m_used > 0 && Current().texture.Get() == texture.Get() && Current().sprite.Get() == sprite.Get()) return;
    StartPiece(texture, sprite);
}

// Both references are taken by value because callers pass members of a piece, and growing m_pieces
// can move the pieces. For the same reason a Piece& obtained earlier must not be used after this.
void GraphicMesh::StartPiece(AssetRef<Texture> texture, AssetRef<Sprite> sprite) {
    m_version = NewTrianglesVersion();
    if (m_used == m_pieces.size()) m_pieces.emplace_back();
    Piece& piece = m_pieces[m_used++];
    piece.texture = std::move(texture);
    piece.sprite = std::move(sprite);
}

}  // namespace Engine
