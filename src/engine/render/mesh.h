#pragma once

#include <span>
#include <vector>

#include "engine/core/type.h"
#include "engine/math/bounds.h"
#include "engine/render/vertex.h"

namespace Engine {

/// Flat triangles, at most 65,536 vertices. Made with `MakeAsset<Mesh>()`.
class Mesh : public Asset {
public:
    /// Takes new geometry. Triangles that name a missing vertex are dropped.
    void Set(std::span<const Vertex> vertices, std::span<const uint16_t> indices);
    /// Fills a simple polygon. The texture spans `uvFrame`, or the polygon's own extent if that is empty.
    void SetPolygon(std::span<const Vec2> polygon, Rect uvFrame = {});
    /// Moves the first vertices and keeps the triangles.
    void SetPositions(std::span<const Vec2> positions);

    std::span<const Vertex> Vertices() const { return m_vertices; }
    std::span<const uint16_t> Indices() const { return m_indices; }
    /// As `FindOutline` gives it.
    std::span<const uint16_t> Outline() const;
    const Bounds& GetBounds() const { return m_bounds; }

private:
    void OnShapeChanged();

    std::vector<Vertex> m_vertices;
    std::vector<uint16_t> m_indices;
    mutable std::vector<uint16_t> m_outline;  ///< found when first asked for
    Bounds m_bounds;
};

}  // namespace Engine
