#pragma once

#include <vector>

#include "engine/core/codec.h"
#include "engine/math/vector.h"

namespace Engine {

/// A value that changes with time, given by keys joined with cubic arcs. Without keys it is 0 everywhere.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;   ///< value per unit of time, on arriving
        float outSlope = 0;  ///< on leaving; an infinite slope holds the value until the next key

        friend bool operator==(const Key&, const Key&) = default;
    };

    /// What happens before the first key and after the last.
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;
    explicit Curve(const std::vector<Key>& keys, Wrap wrap = Wrap::Clamp);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Straight lines through (time, value) points.
    static Curve Polyline(const std::vector<Vec2>& points, Wrap wrap = Wrap::Clamp);
    /// Flows through (time, value) points, level at the ends and at every peak, so that it never overshoots them.
    static Curve Smooth(const std::vector<Vec2>& points, Wrap wrap = Wrap::Clamp);

    float Evaluate(float time) const;

    void AddKey(Key key);
    /// In order of time.
    const std::vector<Key>& Keys() const { return m_keys; }
    bool IsEmpty() const { return m_keys.empty(); }
    /// The time of the last key.
    float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }
    Wrap Wrapping() const { return m_wrap; }

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    float WrapTime(float time) const;

    std::vector<Key> m_keys;
    Wrap m_wrap = Wrap::Clamp;
};

/// In data:
///
///     0.5                                 constant
///     [0, 1, 0]                           smooth, through values spread evenly over 0..1
///     [[0, 0], [0.2, 1], [1, 0]]          smooth, through [time, value]; a key may add a slope, or one in and one out
///     {keys: [0, 1, 0], linear: true, wrap: Loop}
ENGINE_DECLARE_CODEC(Curve);

}  // namespace Engine
