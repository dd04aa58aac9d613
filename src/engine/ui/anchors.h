#pragma once

#include "engine/core/codec.h"

namespace Engine {

/// The part of its parent that a rectangle is fastened to, in 0..1 from the parent's bottom left.
///
/// In data: a point `[x, y]`, a span `[minX, minY, maxX, maxY]`, or a name: center, left, right, top, bottom, top-left,
/// top-right, bottom-left, bottom-right; stretch; stretch-x and stretch-y (through the middle); stretch-top,
/// stretch-bottom, stretch-left and stretch-right (along that edge).
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    bool operator==(const Anchors&) const = default;
};
ENGINE_DECLARE_CODEC(Anchors);

/// A point of a rectangle in 0..1 from its bottom left. In data: `[x, y]`, or a name such as top-left.
struct RectPoint {
    Vec2 fraction{0.5f};
};
ENGINE_DECLARE_CODEC(RectPoint);

/// Distances inwards from a rectangle's edges. In data: one number, `[x, y]` or `[left, bottom, right, top]`.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::FromMinMax(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
    }
};
ENGINE_DECLARE_CODEC(Insets);

/// An index into a `Vec2`.
using Axis = int;
inline constexpr Axis kHorizontal = 0;
inline constexpr Axis kVertical = 1;

}  // namespace Engine
