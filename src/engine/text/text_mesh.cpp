/*
 * Turns a text layout into one batch of textured quads and hands it to a draw list. Build refills
 * the vertex and index arrays, and Draw submits them with the glyph atlas's texture and material,
 * so a mesh shows nothing until it is built. The atlas is looked up on each call; the mesh holds
 * no reference to it.
 */
#include "engine/text/text_mesh.h"

#include "engine/core/service.h"
#include "engine/text/detail/glyph_atlas.h"

namespace Engine {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Indices have 16 bits, so AddGlyph drops the quads that go past this: 16383 fit, outline and
// letters together.
constexpr size_t kMostVertices = std::numeric_limits<uint16_t>::max();

}  // namespace

void TextMesh::Build(const TextLayout& layout, const TextStyle& style, Color color) {
    m_vertices.clear();
    m_indices.clear();
    if (style.outline > 0) {
        // All outlines go in before any letter, so that no outline covers a neighbouring letter.
        for (const TextLayout::Glyph& glyph : layout.glyphs) AddGlyph(glyph, style.outline, style.outlineColor);
    }
    for (const TextLayout::Glyph& glyph : layout.glyphs) AddGlyph(glyph, 0, glyph.color.value_or(color));
}

void TextMesh::Draw(DrawList& list, const Mat4& matrix, float alpha) const {
    if (m_indices.empty()) return;
    const GlyphAtlas& atlas = State<GlyphAtlas>();
    list.Add({.vertices = m_vertices, .indices = m_indices, .texture = atlas.GetTexture().Get()}, matrix,
             {.tint = WithAlpha(Colors::kWhite, alpha), .material = atlas.GetMaterial().Get()});
}

void TextMesh::AddGlyph(const TextLayout::Glyph& glyph, float fattening, Color color) {
    const GlyphAtlas::Entry& entry = State<GlyphAtlas>().Find(*glyph.face, glyph.id);
    if (entry.quad.IsEmpty() || m_vertices.size() + std::size(kCorners) > kMostVertices) return;

    const auto [quad, uv] = GlyphAtlas::Fattened(entry, fattening);
    for (uint16_t index : kQuadIndices) m_indices.push_back(static_cast<uint16_t>(m_vertices.size() + index));
    for (Vec2 corner : kCorners) {
        Vec2 ems = quad.PointAt(corner);
        // Shears about the baseline: a corner at y 0.5 shifts by 0.1 em, one at y 0 stays.
        if (glyph.italic) ems.x += ems.y * kItalicSlant;
        m_vertices.push_back({glyph.position + ems * glyph.size, uv.PointAt(corner), ToColor32(color)});
    }
}

}  // namespace Engine
