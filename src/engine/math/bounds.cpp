/*
 * Rect stores a corner and a size, Bounds a centre and half sizes, so combining two of either goes
 * through minimum and maximum corners and back. A point is tested or added as a box of zero size,
 * so it follows the same edge rule as boxes. The tests expect extents of zero or more.
 */
#include "engine/math/bounds.h"

namespace Engine {

Vec2 Rect::ClosestPoint(Vec2 point) const { return {Clamp(point.x, x, Right()), Clamp(point.y, y, Top())}; }

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer max stops the size from going negative: 0..2 against 5..6 gives a width of 5 - 5 =
    // 0.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const {
    return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

Bounds Bounds::FromSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }

Bounds Bounds::FromRect(const Rect& rect, float z) { return FromSize(ToVec3(rect.Center(), z), ToVec3(rect.Size())); }

Rect Bounds::ToRect() const { return Rect::FromCenter(center, Size()); }

bool Bounds::Contains(Vec3 point) const { return Intersects({point, Vec3(0)}); }

bool Bounds::Contains(Vec2 point) const { return Contains(ToVec3(point, center.z)); }

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

bool Bounds::Intersects2D(const Bounds& other) const {
    return Intersects({WithZ(other.center, center.z), other.extents});
}

Vec3 Bounds::ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }

// A default box is a point at the origin, and that point stays inside as the box grows.
void Bounds::Encapsulate(Vec3 point) { Encapsulate(Bounds{point, Vec3(0)}); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

void Bounds::Expand(float amount) { Expand(Vec3(amount)); }

void Bounds::Expand(Vec3 amount) { extents += amount * 0.5f; }

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Each column times its extent is a moved half edge, and the absolute values add up to the
    // furthest reach. Extents of 1 and 1 turned by 45 degrees reach 0.707 + 0.707 = 1.414.
    const Vec4 reach =
        glm::abs(matrix[0] * extents.x) + glm::abs(matrix[1] * extents.y) + glm::abs(matrix[2] * extents.z);
    return {MultiplyPoint(matrix, center), Vec3(reach)};
}

}  // namespace Engine
