/*
 * Builds, converts, blends and compares rotations held as unit quaternions, taking and giving
 * angles in degrees. `FromEuler` and `ToEuler` must agree on the order of the axes, and
 * `LookRotation` falls back on `FromToRotation`, which builds its turn with `AngleAxis`. The
 * blends normalize their results, because `Inverse` and the angle functions count on unit length.
 * Nothing here keeps state.
 */
#include "engine/math/rotation.h"

#include <bit>
#include <cstdint>

namespace Engine {
namespace {

/// Rounding noise around zero must read as 0, not as 359.99997.
float ToFullCircle(double radians) {
    constexpr float kNoiseDegrees = 1e-4f;
    const auto degrees = static_cast<float>(glm::degrees(radians));
    if (std::abs(degrees) < kNoiseDegrees) return 0;
    // The callers pass angles from asin and atan2, at most half a turn either way, so one added
    // circle is enough: -90 gives 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Quat FromEuler(Vec3 degrees) { return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * FromAngle(degrees.z); }

Quat FromAngle(float zDegrees) {
    // A quaternion holds the cosine and sine of half the angle: 90 degrees give w and z of about
    // 0.7071.
    const Vec2 half = Direction(zDegrees / 2);
    return {half.x, 0, 0, half.y};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    // No turn returns the exact identity, the bit pattern that `ComposeMatrix` looks for.
    return degrees == 0 || axis == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, axis);
}

Vec3 ToEuler(Quat rotation) {
    constexpr double kPoleSine = 0.9999999;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Matrices are indexed by column first, so this is the downward part of the turned z axis.
    const double sineX = -m[2][1];
    // Near the poles the cosine of x nears 0, and both atan2 calls below would work on rounding
    // noise.
    if (std::abs(sineX) > kPoleSine) {
        // Looking straight up or down, y and z turn about the same axis: y takes it all.
        return {sineX > 0 ? 90 : 270, ToFullCircle(std::atan2(-m[0][2], m[0][0])), 0};
    }
    // The arcsine keeps x within 90 degrees of level, so other angles may come back than went in:
    // (120, 0, 0) returns as (60, 180, 180), the same rotation.
    return {ToFullCircle(std::asin(sineX)), ToFullCircle(std::atan2(m[2][0], m[2][2])),
            ToFullCircle(std::atan2(m[0][1], m[1][1]))};
}

float ToAngle(Quat rotation) { return ToEuler(rotation).z; }

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // Here `up` is zero or parallel to `forward`, or `forward` is zero; the last gives no
    // rotation.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    Vec3 axis = Normalized(Cross(from, to));
    // The cross product also vanishes for opposite directions, which still need an axis at right
    // angles to `from`. For (1, 0, 0) this gives the z axis; only a `from` along z itself is left
    // for `kUp`.
    if (axis == Vec3(0)) axis = Normalized(kForward - Project(kForward, from));
    if (axis == Vec3(0)) axis = kUp;
    return AngleAxis(AngleBetween(from, to), axis);
}

// The conjugate is the inverse only at unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Quat SlerpUnclamped(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // `q` and `-q` are the same rotation. The sign picks the nearer one, or the blend would go the
    // long way round.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0)) return Lerp(from, to, t);
    // From (2, 0, 0) to (0, 4, 0), a `t` of 0.5 gives length 3 at 45 degrees.
    return Slerp(kNoRotation, FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float degrees = AngleBetween(current, target);
    // The test for 0 matters when `maxDegrees` is negative, where the division would otherwise be
    // by zero.
    return degrees == 0 || degrees <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / degrees);
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // These are the cosine and sine of half the angle. Taking w without its sign treats `q` and
    // `-q` alike and keeps the result within 180.
    return 2 * Heading({std::abs(turn.w), Length(Vec3(turn.x, turn.y, turn.z))});
}

bool Approximately(Quat a, Quat b) {
    constexpr float kToleranceDegrees = 0.1f;
    return AngleBetween(a, b) < kToleranceDegrees;
}

// Most things are not turned: the identity's axes, exactly as the cast would give them, are taken as they are.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    // Bits are compared because `==` would accept -0 as well.
    const bool unturned = bits(rotation.w) == bits(1) && (bits(rotation.x) | bits(rotation.y) | bits(rotation.z)) == 0;
    const glm::mat3 axes = unturned ? glm::mat3(1) : glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before the turn.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
