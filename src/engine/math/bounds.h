#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// An upright rectangle, given by its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    float Left() const { return x; }
    float Right() const { return x + width; }
    float Bottom() const { return y; }
    float Top() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {Right(), Top()}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return PointAt({0.5f, 0.5f}); }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 PointAt(Vec2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The left and bottom edges are inside, the right and top ones are not.
    bool Contains(Vec2 point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Top(); }
    /// Touching is not overlapping.
    bool Overlaps(const Rect& other) const {
        return other.Right() > x && other.x < Right() && other.Top() > y && other.y < Top();
    }
    Vec2 ClosestPoint(Vec2 point) const;
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    /// With every edge moved outwards by `margin`.
    Rect Expanded(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An upright box.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  ///< half the size

    static Bounds FromMinMax(Vec3 min, Vec3 max);
    static Bounds FromSize(Vec3 center, Vec3 size);
    static Bounds FromRect(const Rect& rect, float z = 0);

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents + extents; }
    Rect ToRect() const;

    /// The surface counts as inside. The `Vec2` form ignores depth.
    bool Contains(Vec3 point) const;
    bool Contains(Vec2 point) const;
    /// Touching counts. Flat things at different depths meet only in `Intersects2D`.
    bool Intersects(const Bounds& other) const;
    bool Intersects2D(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;

    /// Grows just enough to hold the argument too.
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// Adds `amount` to the size: half of it on each side.
    void Expand(float amount);
    void Expand(Vec3 amount);
    /// The smallest upright box around this one, once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Engine
