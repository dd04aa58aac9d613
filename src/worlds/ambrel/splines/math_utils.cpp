/*
 * Shapes the pace of a move and blends rotations held as unit quaternions. The logarithm and
 * exponential turn a rotation into a plain vector and back, which lets squad average the turns
 * towards two neighbours; squad itself is one slerp between two others. These are pure functions
 * with no shared state.
 */
#include "worlds/ambrel/splines/math_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Engine::Quat;

namespace MathUtils {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTiny = 0.0001f;
constexpr float kParallel = 0.00001f;

Quat Scaled(Quat q, float k) { return Quat(q.w * k, q.x * k, q.y * k, q.z * k); }
Quat Sum(Quat a, Quat b) { return Quat(a.w + b.w, a.x + b.x, a.y + b.y, a.z + b.z); }
float Dot4(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

}  // namespace

// The middle part runs at speed 1 and the sine parts meet it at that speed, each covering 2/pi of
// its length; `f` is the total, so dividing by it ends at 1. With k1 0.25 and k2 0.75, f is about
// 0.818, and t 0.5 gives 0.409 / 0.818 = 0.5. With 0 and 1 the result is t itself.
float Ease(float t, float k1, float k2) {
    t = std::clamp(t, 0.f, 1.f);
    const float f = 2 * k1 / kPi + k2 - k1 + 2 * (1 - k2) / kPi;
    float s;
    if (t < k1) {
        s = k1 * (2 / kPi) * (std::sin((t / k1) * kPi / 2 - kPi / 2) + 1);
    } else if (t < k2) {
        s = 2 * k1 / kPi + t - k1;
    } else if (k2 >= 1) {
        return 1;  // the ease-out has no length: the end is the end
    } else {
        s = 2 * k1 / kPi + k2 - k1 + (1 - k2) * (2 / kPi) * std::sin(((t - k2) / (1 - k2)) * kPi / 2);
    }
    return s / f;
}

float GetQuatLength(Quat q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

Quat GetQuatConjugate(Quat q) { return Quat(q.w, -q.x, -q.y, -q.z); }

Quat GetQuatLog(Quat q) {
    float x = q.x, y = q.y, z = q.z;
    // Rounding can push w past 1, where acos gives NaN. Near the identity angle / sine tends to 1,
    // so the vector part can stay as it is.
    if (std::abs(q.w) < 1) {
        const float angle = std::acos(q.w);
        const float sine = std::sin(angle);
        if (std::abs(sine) > kTiny) {
            const float k = angle / sine;
            x *= k, y *= k, z *= k;
        }
    }
    return Quat(0, x, y, z);
}

Quat GetQuatExp(Quat q) {
    const float angle = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    const float sine = std::sin(angle), cosine = std::cos(angle);
    float x = q.x, y = q.y, z = q.z;
    if (std::abs(sine) > kTiny) {
        const float k = sine / angle;
        x *= k, y *= k, z *= k;
    }
    return Quat(cosine, x, y, z);
}

Quat Slerp(Quat p, Quat q, float t) {
    const float d = Dot4(p, q);
    float k0, k1;
    if (1 + d > kParallel) {
        if (1 - d > kParallel) {
            const float w = std::acos(d), sine = std::sin(w);
            k0 = std::sin((1 - t) * w) / sine;
            k1 = std::sin(t * w) / sine;
        } else {
            k0 = 1 - t;
            k1 = t;
        }
    } else {
        q = Quat(p.z, -p.y, p.x, -p.w);  // a quarter turn away from p
        k0 = std::sin((1 - t) * kPi / 2);
        k1 = std::sin(t * kPi / 2);
    }
    return Sum(Scaled(p, k0), Scaled(q, k1));
}

// The conjugate serves as the inverse, so q1 must have unit length. Evenly spaced turns cancel in
// the sum, and the control is then q1 itself.
Quat GetSquadIntermediate(Quat q0, Quat q1, Quat q2) {
    const Quat inverse = GetQuatConjugate(q1);
    const Quat sum = Sum(GetQuatLog(inverse * q2), GetQuatLog(inverse * q0));
    return q1 * GetQuatExp(Scaled(sum, -0.25f));
}

// The outer weight is 0 at both ends and 0.5 in the middle, so the curve passes through q0 and q1
// and only leans towards a0 and a1.
Quat GetQuatSquad(float t, Quat q0, Quat q1, Quat a0, Quat a1) {
    return Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), 2 * t * (1 - t));
}

}  // namespace MathUtils
