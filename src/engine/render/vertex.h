#pragma once

#include <span>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

/// A corner of a triangle, in the local space of whatever draws it.
struct Vertex {
    Vec2 position{0};
    /// (0, 0) is the texture's bottom left.
    Vec2 uv{0};
    /// Not premultiplied.
    Color32 color;
};

/// The two triangles of four corners that go round a quad.
inline constexpr uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

/// The rectangle round the vertices.
inline Rect Extent(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    Vec2 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Rect::FromMinMax(low, high);
}

}  // namespace Engine
