#pragma once

// The border between our numbers and Box2D's, whose assertions end the app: nothing crosses it unchecked.

#include <box2d/box2d.h>

#include <optional>
#include <variant>

#include "engine/physics/convex_piece.h"

namespace Engine {

inline b2Vec2 ToNative(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromNative(b2Vec2 v) { return {v.x, v.y}; }
inline b2AABB ToNative(const Rect& rect) { return {ToNative(rect.Min()), ToNative(rect.Max())}; }

/// Not NaN, and small enough to be squared and summed.
inline bool IsSane(float value) { return std::abs(value) < 1e8f; }
inline bool IsSane(Vec2 v) { return IsSane(v.x) && IsSane(v.y); }
inline float OrZero(float value) { return IsSane(value) ? value : 0; }
inline Vec2 OrZero(Vec2 v) { return IsSane(v) ? v : Vec2(0); }
inline float NonNegative(float value) { return std::max(OrZero(value), 0.f); }

inline const b2Transform kNativeIdentity{{0, 0}, b2Rot(0)};

/// A piece as a shape of Box2D's.
class NativePiece {
public:
    /// Nothing for a piece that is too small, too flat or not finite.
    static std::optional<NativePiece> From(const ConvexPiece& piece);
    /// For queries, where a radius of 0 is a point.
    static NativePiece Disc(float radius);

    const b2Shape& Shape() const {
        return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, m_shape);
    }

private:
    explicit NativePiece(const auto& shape) : m_shape(shape) {}

    std::variant<b2CircleShape, b2EdgeShape, b2PolygonShape> m_shape;
};

/// The shortest way from one shape to another.
struct Gap {
    float distance;  ///< 0 or less when they overlap
    Vec2 point;      ///< on the second
    Vec2 normal;     ///< from the second to the first; zero when they overlap deeply
};

/// Polygons and lines count with their true outline, without the skin that the solver gives them.
Gap GapBetween(const b2Shape& first, const b2Transform& firstPlace, const b2Shape& second, b2Transform secondPlace);

/// Shapes that are no further apart than this overlap.
inline constexpr float kOverlapTolerance = 1e-4f;
/// And these touch: a body rests this far above what carries it.
inline constexpr float kTouchTolerance = 2 * b2_polygonRadius;

}  // namespace Engine
