#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

namespace Engine {

/// Vectors start at zero. `==` on them is exact: computed ones are compared with `Approximately`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};  ///< away from the camera
inline constexpr Vec3 kBack{0, 0, -1};

/// A vector shorter than this has no direction.
inline constexpr float kVectorTolerance = 1e-5f;

inline Vec2 ToVec2(Vec3 v) { return {v.x, v.y}; }
inline Vec3 ToVec3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }

inline Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
inline Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
/// Positive when `b` lies anticlockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec3 Cross(Vec3 a, Vec3 b);

inline float SquaredLength(Vec2 v) { return Dot(v, v); }
inline float SquaredLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);

/// Of length 1, or zero when `v` has no direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);

/// Closer than `kVectorTolerance`.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);

/// These behave like their namesakes in scalar.h.
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec4 Lerp(Vec4 from, Vec4 to, float t);
Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t);
Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
/// `SmoothDamp`, for what must come to rest, as a view that follows does: once `target` is within `rest` and the step
/// would be shorter than that, it sets itself there and stops. Stopped, it stays put while `target` stays within
/// `rest`, so that a target that moves with it (a point framed on the screen) cannot keep it swinging.
Vec3 SmoothDampToRest(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float rest);

/// In 0..180 degrees; 0 when either is zero.
float AngleBetween(Vec2 a, Vec2 b);
float AngleBetween(Vec3 a, Vec3 b);
/// In -180..180 degrees, positive anticlockwise (about `axis`).
float SignedAngle(Vec2 from, Vec2 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The angle of `v` from the x axis, in -180..180 degrees.
float Heading(Vec2 v);
/// The unit vector with that heading.
Vec2 Direction(float degrees);
/// Turned anticlockwise.
Vec2 Rotated(Vec2 v, float degrees);
/// A quarter turn anticlockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

/// The part of `v` that runs along `onto`.
Vec2 Project(Vec2 v, Vec2 onto);
Vec3 Project(Vec3 v, Vec3 onto);
/// `v` bounced off a surface with the unit normal `normal`.
Vec2 Reflect(Vec2 v, Vec2 normal);
Vec3 Reflect(Vec3 v, Vec3 normal);
Vec2 ClosestPointOnSegment(Vec2 point, Vec2 start, Vec2 end);

/// For affine matrices: a point is also moved, a vector only turned and scaled.
Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point);
Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector);

}  // namespace Engine
