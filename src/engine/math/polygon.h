#pragma once

#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector.h"

namespace Engine {

/// Positive when the outline runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);

/// The smallest rectangle around the points; empty at the origin when there are none.
Rect BoundingRect(std::span<const Vec2> points);

/// Cuts a polygon of either winding into anticlockwise triangles: three indices into `outline` for each.
/// An outline that crosses itself gets a rough cover, never an error.
std::vector<int> Triangulate(std::span<const Vec2> outline);

/// Cuts a polygon into few convex, anticlockwise ones of at most `maxCorners` corners each.
std::vector<std::vector<Vec2>> SplitIntoConvex(std::span<const Vec2> outline, size_t maxCorners);

}  // namespace Engine
