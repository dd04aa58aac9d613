/*
 * Builds convex pieces and carries them through a matrix and an offset, corner by corner.
 */
#include "engine/physics/convex_piece.h"

#include "engine/math/polygon.h"

namespace Engine {

namespace {

/// The largest singular value, which no turn of the matrix changes.
float LargestStretch(const glm::mat2& m) {
    // A scale of (3, 2) gives (5 + 1) / 2 = 3.
    return (std::hypot(m[0].x + m[1].y, m[0].y - m[1].x) + std::hypot(m[0].x - m[1].y, m[0].y + m[1].x)) / 2;
}

}  // namespace

ConvexPiece ConvexPiece::Box(const Rect& rect) {
    return {{rect.Min(), {rect.Right(), rect.Bottom()}, rect.Max(), {rect.Left(), rect.Top()}}, 4};
}

ConvexPiece ConvexPiece::Polygon(std::span<const Vec2> corners) {
    // Corners beyond `kMaxCorners` are dropped.
    ConvexPiece piece{.count = std::min(corners.size(), kMaxCorners)};
    std::ranges::copy(corners.first(piece.count), piece.corners.begin());
    return piece;
}

ConvexPiece ConvexPiece::Transformed(const glm::mat2& linear, Vec2 offset) const {
    ConvexPiece moved{.count = count, .radius = radius == 0 ? 0 : radius * LargestStretch(linear)};
    for (size_t i = 0; i < count; ++i) moved.corners[i] = linear * corners[i] + offset;
    if (!neighbours) return moved;

    const Vec2 before = linear * neighbours->front() + offset, after = linear * neighbours->back() + offset;
    const Vec2 from = moved.corners[0], to = moved.corners[1];
    // A mirroring matrix has a negative determinant and swaps left and right. The line and its
    // neighbours are then reversed, so that the solid side is mirrored along with the shape.
    return glm::determinant(linear) < 0 ? Ground(after, to, from, before) : Ground(before, from, to, after);
}

Rect ConvexPiece::Extent() const { return BoundingRect(Corners()).Expanded(radius); }

}  // namespace Engine
