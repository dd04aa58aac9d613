#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace Engine {

/// Starts as no rotation. `q * v` turns a vector; `a * b` turns by `b` first.
using Quat = glm::quat;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3(x, y, z)); }
/// Turns anticlockwise in the plane of the screen.
Quat FromAngle(float zDegrees);
/// A zero axis gives no rotation.
Quat AngleAxis(float degrees, Vec3 axis);

/// Each angle is at least 0 and below 360.
Vec3 ToEuler(Quat rotation);
/// The z of `ToEuler`.
float ToAngle(Quat rotation);

/// Points the z axis along `forward`, and the y axis as near to `up` as it can. In the plane of the screen,
/// `LookRotation(kForward, direction)` points an object's top along `direction`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn between two directions. Opposite ones in the plane of the screen turn about z.
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);

/// The short way round at an even pace, with `t` held to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
/// Like `Slerp`, but slightly faster in the middle.
Quat Lerp(Quat from, Quat to, float t);
/// Swings the direction round and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// In 0..180 degrees.
float AngleBetween(Quat a, Quat b);
bool Approximately(Quat a, Quat b);

/// Scales, then turns, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
