#include "engine/tween/ease.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace Engine {
namespace {

/// In the order of `Ease`, where each comes as in, out and in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

constexpr float kElasticPeriod = 0.3f;
/// Each half of an in-out ease covers half the way in half the time: these keep its swing the same to the eye.
constexpr float kInOutOvershootFactor = 1.525f;
constexpr float kInOutElasticPeriod = 0.45f;

float ElasticIn(float t, float amplitude, float period) {
    amplitude = std::max(amplitude, 1.0f);
    const float phase = (t - 1) * 2 * kPi / period - std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

/// A fall and three bounces, each a quarter as high as the last.
float BounceOut(float t) {
    const float time = t * 2.75f;  // in lengths of the fall
    const auto arc = [time](float peakTime, float height) {
        return (time - peakTime) * (time - peakTime) + 1 - height;
    };
    return std::min({arc(0, 1), arc(1.5f, 1 / 4.0f), arc(2.25f, 1 / 16.0f), arc(2.625f, 1 / 64.0f)});
}

float EaseIn(Family family, float t, float overshoot, float period) {
    // clang-format off
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return ElasticIn(t, overshoot, period > 0 ? period : kElasticPeriod);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    // clang-format on
    return t;
}

float EaseInOut(Family family, float t, float overshoot, float period) {
    if (family == Family::Back) overshoot *= kInOutOvershootFactor;
    if (period <= 0) period = kInOutElasticPeriod;
    const float half = EaseIn(family, 2 * std::min(t, 1 - t), overshoot, period) / 2;
    return t < 0.5f ? half : 1 - half;
}

float Spring(float t) {
    const float rest = 1 - t;
    const float swing = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(rest, 2.2f);
    return (t + swing) * (1 + 1.2f * rest);
}

}  // namespace

float Eased(Ease ease, float t, float overshoot, float period) {
    if (t <= 0) return 0;
    if (ease == Ease::Flash) return PingPong(Clamp01(t) * std::max(1.0f, std::floor(overshoot)), 1);
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Spring) return Spring(t);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / kSides);
    const auto side = static_cast<Side>(index % kSides);
    if (side == Side::In) return EaseIn(family, t, overshoot, period);
    if (side == Side::Out) return 1 - EaseIn(family, 1 - t, overshoot, period);
    return EaseInOut(family, t, overshoot, period);
}

}  // namespace Engine
