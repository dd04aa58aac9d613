/*
 * Builds curves from keys and evaluates them as cubic arcs. The factories feed points through
 * AddKey, which keeps the keys sorted, and then work out slopes from neighbouring keys; Smooth
 * starts from the slopes of Polyline. Evaluate wraps the time, finds the two keys around it by
 * binary search and blends them, relying on that order.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace Engine {
namespace {

float Interpolate(const Curve::Key& from, const Curve::Key& to, float time) {
    if (std::isinf(from.outSlope) || std::isinf(to.inSlope)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // This adds the slopes to a blend that is level at both ends. From 0 to 1 over a span of 1
    // with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    const float bend = span * t * (1 - t) * (from.outSlope * (1 - t) - to.inSlope * t);
    return SmoothStep(from.value, to.value, t) + bend;
}

}  // namespace

Curve::Curve(const std::vector<Key>& keys, Wrap wrap) : m_wrap(wrap) {
    for (const Key& key : keys) AddKey(key);
}

Curve Curve::Constant(float value) { return Curve({Key{0, value}}); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Smooth({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Polyline(const std::vector<Vec2>& points, Wrap wrap) {
    Curve curve({}, wrap);
    for (Vec2 point : points) curve.AddKey({point.x, point.y});
    for (size_t i = 1; i < curve.m_keys.size(); ++i) {
        Key& from = curve.m_keys[i - 1];
        Key& to = curve.m_keys[i];
        // Keys that share a time make a jump and get no slope, which would divide by zero. The
        // first inSlope and the last outSlope stay 0, and Smooth needs that to level the ends.
        if (to.time > from.time) from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points, Wrap wrap) {
    Curve curve = Polyline(points, wrap);
    for (Key& key : curve.m_keys) {
        // The harmonic mean of the two lines' slopes is never steep enough to overshoot.
        const float product = key.inSlope * key.outSlope;
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5; slopes of opposite sign mark a peak or a dip and
        // give 0.
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    // This must come before WrapTime, which reads the first key.
    if (m_keys.empty()) return 0;
    time = WrapTime(time);
    // The search finds the first key strictly later than `time`, so the span passed to Interpolate
    // is above zero, and of several keys at one time the last added wins.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return m_keys.front().value;
    if (next == m_keys.end()) return m_keys.back().value;
    return Interpolate(next[-1], *next, time);
}

// Inserting after keys of equal time keeps them in the order they were added.
void Curve::AddKey(Key key) { m_keys.insert(std::ranges::upper_bound(m_keys, key.time, {}, &Key::time), key); }

float Curve::WrapTime(float time) const {
    if (m_wrap == Wrap::Clamp) return time;
    const float start = m_keys.front().time;
    const float span = EndTime() - start;
    return start + (m_wrap == Wrap::Loop ? Repeat(time - start, span) : PingPong(time - start, span));
}

}  // namespace Engine
