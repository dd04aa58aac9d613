#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/math/bounds.h"

namespace Engine {

/// What every collider is made of: a circle (one corner), a line (two) or a convex polygon.
struct ConvexPiece {
    static constexpr size_t kMaxCorners = 8;

    static ConvexPiece Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    static ConvexPiece Line(Vec2 from, Vec2 to) { return {{from, to}, 2}; }
    /// A line that is solid only on its left, and knows the points before and after it so that nothing catches there.
    static ConvexPiece Ground(Vec2 before, Vec2 from, Vec2 to, Vec2 after) {
        return {.corners = {from, to}, .count = 2, .neighbours = std::array{before, after}};
    }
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
    std::optional<std::array<Vec2, 2>> neighbours;  ///< of `Ground`
};

}  // namespace Engine
