/*
 * Does the geometry of 2D and 3D vectors: lengths, blends, damped motion, angles and projections.
 * Most 2D versions lift their arguments to z = 0 and call the 3D one, so a change there reaches
 * both. `Normalized` decides what has no direction and answers with zero, which callers test for
 * exactly. Angles between vectors end in `Heading`. Damped motion keeps its state in the caller's
 * `velocity`, which has to be handed back on the next step.
 */
#include "engine/math/vector.h"

#include <algorithm>

namespace Engine {

Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

Vec2 Normalized(Vec2 v) { return Normalized(ToVec3(v)); }
Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    // The threshold also keeps a zero vector from being divided by its length.
    return length > kVectorTolerance ? v / length : Vec3(0);
}

Vec2 ClampLength(Vec2 v, float maxLength) { return ClampLength(ToVec3(v), maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

bool Approximately(Vec2 a, Vec2 b) { return Distance(a, b) < kVectorTolerance; }
bool Approximately(Vec3 a, Vec3 b) { return Distance(a, b) < kVectorTolerance; }

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return Lerp(ToVec3(from), ToVec3(to), t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return Lerp(Vec4(from, 0), Vec4(to, 0), t); }
// Returned outright at the end, because `from + (to - from)` can round to something beside `to`.
Vec4 Lerp(Vec4 from, Vec4 to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return MoveTowards(ToVec3(current), ToVec3(target), maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // With a negative step the second test fails even at the target, so the first one prevents a
    // division by zero.
    return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 motion = ToVec3(velocity);
    const Vec3 next = SmoothDamp(ToVec3(current), ToVec3(target), motion, smoothTime, deltaTime, maxSpeed);
    // All three inputs have z = 0 and the spring keeps it there, so dropping it loses nothing.
    velocity = motion;
    return next;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    constexpr float kShortestSmoothSeconds = 1e-4f;
    if (deltaTime <= 0) return current;
    // Keeps the stiffness finite when `smoothTime` is 0 or negative.
    smoothTime = std::max(smoothTime, kShortestSmoothSeconds);

    // The exact solution of the spring over one step: offset(t) = (offset + drift * t) * exp(-stiffness * t).
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limits speed by pulling towards a nearer point, `current - offset`. From 0 to 100 with a
    // speed of 10 and a time of 0.5, the offset is cut to -5 and the spring aims at 5. An infinite
    // speed leaves the offset whole.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    const Vec3 next = current - offset + (offset + drift) * decay;
    // The derivative of the same solution. `drift` already contains `deltaTime`, so it must not be
    // multiplied in again.
    velocity = (velocity - stiffness * drift) * decay;

    // Positive when the step ends beyond the real target, as a high incoming velocity can make it
    // do.
    const bool overshot = Dot(target - current, next - target) > 0;
    if (!overshot) return next;
    velocity = Vec3(0);
    return target;
}

Vec3 SmoothDampToRest(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float rest) {
    const bool near = Distance(current, target) <= rest;
    // Exact comparison works because coming to rest sets the velocity to exactly zero.
    if (deltaTime <= 0 || (near && velocity == Vec3(0))) return current;
    const Vec3 next = SmoothDamp(current, target, velocity, smoothTime, deltaTime);
    // Being near is not enough: a fast pass by the target goes on, and only a short step ends the
    // motion.
    if (!near || Distance(next, current) > rest) return next;
    velocity = Vec3(0);
    return target;
}

float AngleBetween(Vec2 a, Vec2 b) { return AngleBetween(ToVec3(a), ToVec3(b)); }
// The two parts are the cosine and sine, both times the product of the lengths, which cancels out.
// This stays precise near 0 and 180, where an arccosine does not.
float AngleBetween(Vec3 a, Vec3 b) { return Heading({Dot(a, b), Length(Cross(a, b))}); }

// `Sign` counts 0 as positive, so opposite vectors give 180, not -180.
float SignedAngle(Vec2 from, Vec2 to) { return AngleBetween(from, to) * Sign(Cross(from, to)); }
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return AngleBetween(from, to) * Sign(Dot(axis, Cross(from, to))); }

// The test also catches negative zeros, for which atan2 can answer 180.
float Heading(Vec2 v) { return v == Vec2(0) ? 0 : std::atan2(v.y, v.x) * kRadiansToDegrees; }

Vec2 Direction(float degrees) { return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)}; }

Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 turn = Direction(degrees);
    return v * turn.x + Perpendicular(v) * turn.y;
}

Vec2 Project(Vec2 v, Vec2 onto) { return Project(ToVec3(v), ToVec3(onto)); }
Vec3 Project(Vec3 v, Vec3 onto) {
    // A zero `onto` gives a zero axis, and so a zero projection.
    const Vec3 axis = Normalized(onto);
    return axis * Dot(v, axis);
}

Vec2 Reflect(Vec2 v, Vec2 normal) { return glm::reflect(v, normal); }
Vec3 Reflect(Vec3 v, Vec3 normal) { return glm::reflect(v, normal); }

Vec2 ClosestPointOnSegment(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 along = end - start;
    // For a segment from (0, 0) to (4, 0) and the point (1, 3), the share is 4 / 16 = 0.25, giving
    // (1, 0). Points past an end are held to it, and a segment without length gives `start`.
    return Lerp(start, end, InverseLerp(0, SquaredLength(along), Dot(point - start, along)));
}

// A fourth component of 1 brings in the matrix's translation, and 0 leaves it out. The result's
// own fourth component is dropped without dividing by it.
Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

}  // namespace Engine
