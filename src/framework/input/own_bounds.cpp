/*
 * Places a box by adding its centre to the position it follows, and tests x and y strictly, so a
 * box with no width or height contains nothing.
 */
#include "framework/input/own_bounds.h"

using namespace Engine;

namespace QY {

void OwnBounds::Describe(Type<OwnBounds>& type) {
    type.Field("Center", &OwnBounds::Center);
    type.Field("bounds", &OwnBounds::bounds);
}

Vec3 OwnBounds::GetWorldCenter() const { return (Center ? Center->Position() : Vec3(0)) + bounds.center; }

bool OwnBounds::IsInsideBounds(const Transform& transform) const {
    const Vec3 position = transform.Position(), min = GetMinBoundsPosition(), max = GetMaxBoundsPosition();
    return min.x < position.x && position.x < max.x && min.y < position.y && position.y < max.y;
}

}  // namespace QY
