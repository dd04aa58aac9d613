/*
 * Tests whether a point lies in an upright rectangle given by its centre and full width and
 * height.
 */
#include "worlds/cognara/core/area.h"

using namespace Engine;

void Area::Describe(Type<Area>& type) {
    type.Field("displayGizmos", &Area::displayGizmos);
    type.Field("centerToTransform", &Area::centerToTransform);
    type.Field("center", &Area::center);
    type.Field("size", &Area::size);
    type.Field("gizmosColor", &Area::gizmosColor);
}
ENGINE_REGISTER(Area);

bool Area::Contains(Vec3 point) {
    // Stored in the field, so Center() gives the place as of the latest test.
    if (centerToTransform) center = GetTransform().Position();
    const Vec2 half = Vec2(size) * 0.5f;
    return point.x >= center.x - half.x && point.x <= center.x + half.x && point.y >= center.y - half.y &&
           point.y <= center.y + half.y;
}
