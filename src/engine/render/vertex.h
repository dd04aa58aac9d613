#pragma once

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

}  // namespace Engine
