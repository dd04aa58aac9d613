#pragma once

#include "engine/core/codec.h"

namespace Engine {

/// One live particle. Its place and velocity are in its system's `space`.
struct Particle {
    float Age() const { return startLifetime - remainingLifetime; }

    Vec2 position{0};
    Vec2 velocity{0};
    float rotation = 0;  ///< degrees, anticlockwise
    float spin = 0;      ///< degrees a second
    float startSize = 1;
    float startLifetime = 1;
    float remainingLifetime = 1;  ///< it dies at 0
    Color startColor;
    float seed = 0;  ///< random in 0..1, for whatever should differ from particle to particle
    bool insideTrigger = false;
};

/// A number drawn anew for each particle. In data: one number, or [min, max].
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float min, max;
};
ENGINE_DECLARE_CODEC(FloatRange);

}  // namespace Engine
