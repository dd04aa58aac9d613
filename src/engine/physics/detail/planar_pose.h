#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A transform as physics sees it: a rigid placement in the plane, and what is left over for the shapes to bear.
struct PlanarPose {
    /// Also arms the transform's watchers again. A transform that is not finite has no pose.
    static std::optional<PlanarPose> Of(const Transform& transform);

    Vec2 position{0};
    float angle = 0;       ///< radians, as seen on the screen
    glm::mat2 stretch{0};  ///< scale, mirroring and shear, applied before the angle
};

/// Gives a transform that position and angle, keeping its z, its scale and any turn out of the plane.
void PlaceInPlane(Transform& transform, Vec2 position, float angle);

/// A map from one object's plane into another's.
struct PlanarMap {
    /// From `transform` into the space of `ancestor`; null is the world. Made of local placements alone, so that it is
    /// exact however far out, and however small, the ancestor is.
    static PlanarMap Upwards(const Transform& transform, const Transform* ancestor);

    Vec2 operator()(Vec2 point) const { return linear * point + offset; }

    glm::mat2 linear{1};
    Vec2 offset{0};
};

/// A point of `source`'s space in that of `target`; nothing while `target` is squeezed flat against it.
std::optional<Vec2> PointIn(const Transform& target, const Transform& source, Vec2 point);

/// Equal but for rounding.
bool SameStretch(const glm::mat2& a, const glm::mat2& b);

/// How many objects are above it.
int DepthOf(const Transform& transform);

}  // namespace Engine
