/*
 * Compares, wraps, steps and smooths single floats, treats angles in degrees, and makes lattice
 * noise. The angle functions first reduce the way to go with `DeltaAngle`, which rests on
 * `Repeat`, and then work as on plain numbers. Damping is passed to the vector versions, so that
 * the spring is solved in one place; its only memory is the caller's `velocity`.
 */
#include "engine/math/scalar.h"

#include <algorithm>
#include <cstdint>

#include "engine/math/vector.h"

namespace Engine {
namespace {

/// The height at `position` of the slope that noise gives the lattice point `corner`.
float CornerSlope(Vec2 corner, Vec2 position) {
    // Going through unsigned makes the multiplication wrap, for negative corners too.
    uint32_t hash = static_cast<uint32_t>(RoundToInt(corner.x)) * 0x9E3779B1u ^
                    static_cast<uint32_t>(RoundToInt(corner.y)) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    // The hash picks a whole degree for the slope's direction. The height is 0 at the corner
    // itself.
    return Dot(Direction(static_cast<float>((hash >> 12) % 360)), position - corner);
}

}  // namespace

// The exact test is needed for two zeros, whose margin is 0, and for equal infinities, whose
// difference is not a number.
bool Approximately(float a, float b) { return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b)); }

float Repeat(float value, float length) {
    // Rounding down handles negatives: -30 with a length of 360 gives 330. The clamp catches
    // rounding at the ends, so `length` itself can come out.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

// With a length of 3, a value of 5 gives 3 - |5 - 3| = 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 motion(velocity, 0, 0);
    const Vec3 next = SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), motion, smoothTime, deltaTime, maxSpeed);
    velocity = motion.x;
    return next.x;
}

float SmoothDampToRest(float current, float target, float& velocity, float smoothTime, float deltaTime, float rest) {
    Vec3 motion(velocity, 0, 0);
    const Vec3 next = SmoothDampToRest(Vec3(current, 0, 0), Vec3(target, 0, 0), motion, smoothTime, deltaTime, rest);
    velocity = motion.x;
    return next.x;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20. Exactly half a turn stays 180.
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: going from 350 to 10 ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    // Within reach the target is returned as given: 350 towards 10 gives 355 with a step of 5, but
    // 10 with a step of 30.
    return std::abs(turn) <= maxStep ? target : current + Sign(turn) * maxStep;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The target is restated next to `current`, so from 350 the spring heads for 370 rather than
    // back to 10.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float PerlinNoise(float x, float y) {
    constexpr float kToUnitRange = 0.7071f;  // unit slopes reach half a cell's diagonal at most
    const Vec2 position(x, y);
    const Vec2 cell = glm::floor(position);
    const auto row = [&](float offset) {
        return SmoothStep(CornerSlope(cell + Vec2(0, offset), position), CornerSlope(cell + Vec2(1, offset), position),
                          x - cell.x);
    };
    // Blends along x on the cell's two rows, then along y. On a lattice point only its own height
    // of 0 counts, so the noise there is 0.5.
    return Clamp01(0.5f + kToUnitRange * SmoothStep(row(0), row(1), y - cell.y));
}

}  // namespace Engine
