#pragma once

#include <cmath>
#include <limits>

namespace Engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, this is defined when `low` exceeds `high`: the lower limit is tested first.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr int ClampInt(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Zero counts as positive, so the result can always serve as a direction.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
/// `t` is held to 0..1, as in every `Lerp` of the engine.
constexpr float Lerp(float from, float to, float t) { return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, held to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Carries `value` from one range to another, and holds it inside.
constexpr float Remap(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    return Lerp(toLow, toHigh, InverseLerp(fromLow, fromHigh, value));
}
/// Like `Lerp`, but slow at both ends.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

/// Halves go to the even neighbour: 0.5 gives 0, and 1.5 gives 2.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(float value) { return RoundToInt(std::floor(value)); }
inline int CeilToInt(float value) { return RoundToInt(std::ceil(value)); }

/// Equal but for rounding: within a millionth of the larger.
bool Approximately(float a, float b);

/// Wraps `value`, also a negative one, into 0..length.
float Repeat(float value, float length);
/// Goes from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// Wraps an index, also a negative one, into 0..count-1; 0 when there is nothing to count.
constexpr int WrapIndex(int index, int count) { return count <= 0 ? 0 : (index % count + count) % count; }

/// Never passes the target. A negative step moves away from it.
float MoveTowards(float current, float target, float maxStep);

/// Follows `target` like a critically damped spring, arriving in about `smoothTime` and never overshooting.
/// The caller keeps `velocity` between calls. A `deltaTime` of 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
/// As the `SmoothDampToRest` of vector.h.
float SmoothDampToRest(float current, float target, float& velocity, float smoothTime, float deltaTime, float rest);

/// The shortest turn from one angle to the other, in -180..180 degrees.
float DeltaAngle(float from, float to);
/// These three take the short way round.
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxStep);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);

/// Smooth noise in 0..1 that changes about once a unit, the same in every run.
float PerlinNoise(float x, float y);

}  // namespace Engine
