/*
 * Keeps a box that may follow another transform, and answers containment, clamping and
 * random-point queries on x and y alone.
 */
#include "worlds/simmerly/kitchen_objects/bounds_area.h"

#include <cmath>

#include "engine/math/random.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

// The tolerance grows with the values, as float steps do: 1e-6 up to magnitude 1, but 0.0002 at
// 200.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({1.f, std::abs(a), std::abs(b)}); }

}  // namespace

void BoundsArea::Describe(Type<BoundsArea>& type) {
    type.Field("relatifTo", &BoundsArea::relatifTo);
    type.Field("bounds", &BoundsArea::bounds);
}

// Only the position of relatifTo counts, not its rotation or scale. With it at x = 10, centre 2
// and extent 3, the low edge is 9 and the high one 15.
Vec3 BoundsArea::GetRelativeMinPosition() const {
    const Vec3 origin = relatifTo ? relatifTo->Position() : Vec3(0);
    return origin + bounds.center - bounds.extents;
}

Vec3 BoundsArea::GetRelativeMaxPosition() const {
    const Vec3 origin = relatifTo ? relatifTo->Position() : Vec3(0);
    return origin + bounds.center + bounds.extents;
}

// Edges count as outside, so a point that ClampInside moved onto an edge is not inside.
bool BoundsArea::IsInsideArea(Vec3 position) const {
    const Vec3 low = GetRelativeMinPosition();
    const Vec3 high = GetRelativeMaxPosition();
    const bool inside = position.x > low.x && position.x < high.x && position.y > low.y && position.y < high.y;
    return inside && !Near(position.x, low.x) && !Near(position.x, high.x) && !Near(position.y, low.y) &&
           !Near(position.y, high.y);
}

// Extents must not be negative, since std::clamp needs low <= high.
Vec3 BoundsArea::ClampInside(Vec3 position) const {
    const Vec3 low = GetRelativeMinPosition();
    const Vec3 high = GetRelativeMaxPosition();
    return {std::clamp(position.x, low.x, high.x), std::clamp(position.y, low.y, high.y), position.z};
}

Vec3 BoundsArea::GetRandomPosition() const {
    const Vec3 low = GetRelativeMinPosition();
    const Vec3 high = GetRelativeMaxPosition();
    // z is 0 whatever the depth of the area.
    return {Random::Range(low.x, high.x), Random::Range(low.y, high.y), 0};
}

}  // namespace SIMMERLY
