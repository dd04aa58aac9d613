/*
 * Holds triangles and keeps their bounds and outline in step with them. A change of geometry ends
 * in OnShapeChanged, which computes the bounds at once but only empties the outline, so that
 * Outline finds it again when next asked.
 */
#include "engine/render/mesh.h"

#include "engine/math/polygon.h"
#include "engine/render/mesh_outline.h"

namespace Engine {

void Mesh::Set(std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    m_vertices.assign(vertices.begin(), vertices.end());
    m_indices.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto triangle = indices.subspan(i, 3);
        // FindOutline indexes the vertices without a check of its own and relies on this one.
        if (std::ranges::max(triangle) < vertices.size())
            m_indices.insert(m_indices.end(), triangle.begin(), triangle.end());
    }
    OnShapeChanged();
}

void Mesh::SetPolygon(std::span<const Vec2> polygon, Rect uvFrame) {
    if (uvFrame.IsEmpty()) uvFrame = BoundingRect(polygon);
    // A polygon without width or height would otherwise divide by zero below.
    const Vec2 size = glm::max(uvFrame.Size(), kVectorTolerance);
    std::vector<Vertex> vertices;
    for (const Vec2& point : polygon) vertices.push_back({point, (point - uvFrame.Min()) / size});
    const std::vector<int> triangles = Triangulate(polygon);
    Set(vertices, std::vector<uint16_t>(triangles.begin(), triangles.end()));
}

void Mesh::SetPositions(std::span<const Vec2> positions) {
    for (size_t i = 0; i < std::min(positions.size(), m_vertices.size()); ++i) m_vertices[i].position = positions[i];
    OnShapeChanged();
}

std::span<const uint16_t> Mesh::Outline() const {
    // Empty also means "not found yet", so a mesh without any outline is searched on each call.
    if (m_outline.empty()) FindOutline(m_vertices, m_indices, m_outline);
    return m_outline;
}

void Mesh::OnShapeChanged() {
    m_outline.clear();
    m_bounds = Bounds::FromRect(Extent(m_vertices));
}

}  // namespace Engine
