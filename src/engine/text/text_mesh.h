#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// The triangles of a text, outline first.
class TextMesh {
public:
    /// `color` is that of the letters without a colour tag. Reuses the mesh's memory.
    void Build(const TextLayout& layout, const TextStyle& style, Color color);
    void Draw(DrawList& list, const Mat4& matrix, float alpha) const;

private:
    void AddGlyph(const TextLayout::Glyph& glyph, float fattening, Color color);

    std::vector<Vertex> m_vertices;
    std::vector<uint16_t> m_indices;
};

}  // namespace Engine
