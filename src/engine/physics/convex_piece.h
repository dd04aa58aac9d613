#pragma once

#include <array>
#include <span>

#include "engine/math/bounds.h"

namespace Engine {

/// What every collider is made of: a circle (one corner), a line (two) or a convex polygon.
struct ConvexPiece {
    static constexpr size_t kMaxCorners = 8;

    static ConvexPiece Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    static ConvexPiece Line(Vec2 from, Vec2 to) { return {{from, to}, 2}; }
    static ConvexPiece Box(const Rect& rect);
    /// Of at most `kMaxCorners`, in either winding.
    static ConvexPiece Polygon(std::span<const Vec2> corners);

    std::span<const Vec2> Corners() const { return {corners.data(), count}; }
    /// A circle stays one: it grows by the largest stretch of `linear`.
    ConvexPiece Transformed(const glm::mat2& linear, Vec2 offset) const;
    Rect Extent() const;

    std::array<Vec2, kMaxCorners> corners;
    size_t count = 0;
    float radius = 0;
};

}  // namespace Engine
