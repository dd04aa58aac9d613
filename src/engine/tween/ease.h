#pragma once

namespace Engine {

/// How a motion spreads over its time. "In" starts gently, "Out" ends gently.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
    Spring,  ///< rushes in and swings round the end, ever faster and smaller
    Flash,   ///< goes straight there and back, for as many legs as the overshoot says; by default just there
};

/// Makes the back eases pass their ends by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The progress at time `t` in 0..1. `overshoot` is how far the back eases swing and the amplitude of the elastic
/// ones; `period` is the share of the time that one elastic swing takes, 0 for the usual.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace Engine
