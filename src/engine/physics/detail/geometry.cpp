/*
 * Turns convex pieces into Box2D's circles, edges and polygons, and measures how far apart two
 * such shapes are. A piece is first checked for reach, then its number of corners picks the shape;
 * three or more corners are welded and their area is measured before a polygon is made of them. A
 * piece that fails a check comes back as nothing, so callers must expect an empty result.
 */
#include "engine/physics/detail/geometry.h"

#include <box2d/b2_distance.h>

#include "engine/math/polygon.h"

namespace Engine {

namespace {

constexpr float kMinLength = b2_linearSlop;
constexpr float kMinArea = 1e-4f;
constexpr float kMaxReach = 1e6f;

// NaN and infinity fail as well, since neither compares as less than the limit.
bool IsWithinReach(const ConvexPiece& piece) {
    return piece.radius < kMaxReach &&
           std::ranges::all_of(piece.Corners(), [](Vec2 corner) { return Length(corner) < kMaxReach; });
}

/// Anticlockwise, without the corners that coincide with their neighbour.
ConvexPiece Welded(const ConvexPiece& piece) {
    ConvexPiece welded;
    for (const Vec2& corner : piece.Corners()) {
        const auto coincides = [&](Vec2 kept) { return Distance(kept, corner) < kMinLength; };
        if (std::ranges::none_of(welded.Corners(), coincides)) welded.corners[welded.count++] = corner;
    }
    if (SignedArea(welded.Corners()) < 0) std::ranges::reverse(std::span(welded.corners).first(welded.count));
    return welded;
}

/// Filled in by hand, because `b2PolygonShape::Set` asserts on the slivers that squeezing makes.
b2PolygonShape PolygonOf(const ConvexPiece& piece) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(piece.count);
    for (size_t i = 0; i < piece.count; ++i) {
        const Vec2 corner = piece.corners[i];
        polygon.m_vertices[i] = ToNative(corner);
        // Points outwards as long as the corners run anticlockwise: from (0, 0) to (1, 0) the
        // difference is (-1, 0), and its perpendicular (0, -1) looks away from the polygon above.
        polygon.m_normals[i] = ToNative(Normalized(Perpendicular(corner - piece.corners[(i + 1) % piece.count])));
        polygon.m_centroid += ToNative(corner / float(piece.count));
    }
    return polygon;
}

// A one-sided edge is handed over from `to` to `from`, so the neighbours swap ends too. This makes
// the left of the piece's own direction solid.
b2EdgeShape EdgeOf(const ConvexPiece& piece) {
    const b2Vec2 from = ToNative(piece.corners[0]), to = ToNative(piece.corners[1]);
    b2EdgeShape edge;
    if (piece.neighbours) {
        // Box2D's solid side is the right.
        edge.SetOneSided(ToNative(OrZero(piece.neighbours->back())), to, from,
                         ToNative(OrZero(piece.neighbours->front())));
    } else {
        edge.SetTwoSided(from, to);
    }
    return edge;
}

float RoundnessOf(const b2Shape& shape) { return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0; }

}  // namespace

std::optional<NativePiece> NativePiece::From(const ConvexPiece& piece) {
    if (!IsWithinReach(piece)) return {};
    if (piece.count == 1) {
        if (piece.radius < kMinLength) return {};
        b2CircleShape circle;
        circle.m_p = ToNative(piece.corners[0]);
        circle.m_radius = piece.radius;
        return NativePiece(circle);
    }
    if (piece.count == 2) {
        if (Distance(piece.corners[0], piece.corners[1]) < kMinLength) return {};
        return NativePiece(EdgeOf(piece));
    }
    const ConvexPiece welded = Welded(piece);
    // A piece that welding has left with one or two corners has no area and ends here too.
    if (SignedArea(welded.Corners()) < kMinArea) return {};
    return NativePiece(PolygonOf(welded));
}

NativePiece NativePiece::Disc(float radius) {
    b2CircleShape circle;
    circle.m_radius = NonNegative(radius);
    return NativePiece(circle);
}

Gap GapBetween(const b2Shape& first, const b2Transform& firstPlace, const b2Shape& second, b2Transform secondPlace) {
    // Measured from the first shape's origin, for precision far out in the world.
    secondPlace.p -= firstPlace.p;
    b2DistanceInput input;
    input.proxyA.Set(&first, 0);
    input.proxyB.Set(&second, 0);
    input.transformA = {{0, 0}, firstPlace.q};
    input.transformB = secondPlace;
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);

    // The distance was taken without radii, so those of circles are applied by hand. Discs of
    // radius 1 at x = 0 and x = 1.5 give 1.5 - 1 - 1 = -0.5, the normal (-1, 0) and the point
    // (0.5, 0).
    const Vec2 normal = Normalized(FromNative(output.pointA - output.pointB));
    return {.distance = output.distance - RoundnessOf(first) - RoundnessOf(second),
            .point = FromNative(firstPlace.p + output.pointB) + normal * RoundnessOf(second),
            .normal = normal};
}

}  // namespace Engine
