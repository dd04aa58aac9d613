#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Engine {

/// One straight piece of a closed outline, in texels.
struct OutlineEdge {
    Vec2 start, end;
};

/// For each texel, how far its centre lies inside a shape: half way is on the edge. Blending such texels keeps the
/// edge sharp at any size, and a lower threshold gives an outline.
struct DistanceField {
    /// The distance in texels at which the values reach 0 and 1, and the margin left round the shape.
    static constexpr int kSpread = 10;

    /// Contours may overlap; their edges should be no longer than a few texels.
    static DistanceField Of(const std::vector<OutlineEdge>& outline);

    Vec2Int origin;  ///< the lower left corner, in the outline's space
    Vec2Int size;
    std::vector<float> texels;  ///< bottom row first
};

}  // namespace Engine
