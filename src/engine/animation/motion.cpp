/*
 * Works out a motion's number at a phase, between two neighbouring keys or by a wave's formula.
 */
#include "engine/animation/motion.h"

namespace Engine {

KeyedMotion::KeyedMotion(std::vector<Key> keys) : m_keys(std::move(keys)) {
    std::vector<Vec2> points;
    for (const Key& key : m_keys) points.emplace_back(key.phase, key.value);
    const Curve smooth = Curve::Smooth(points);
    for (size_t i = 0; i < smooth.Keys().size(); ++i) m_keys[i].slope = smooth.Keys()[i].outSlope;
}

float KeyedMotion::At(float phase) const {
    const auto to = std::ranges::find_if(m_keys, [&](const Key& key) { return key.phase > phase; });
    // The first key's value also holds before it, as the last one's does after it.
    if (to == m_keys.begin()) return to->value;
    const Key& from = to[-1];
    // The key ahead decides the approach, so a Step keeps the old value until its own phase.
    if (to == m_keys.end() || to->approach == Approach::Step) return from.value;

    const float span = to->phase - from.phase, t = (phase - from.phase) / span;
    if (to->approach == Approach::Eased) return LerpUnclamped(from.value, to->value, Eased(to->ease, t));
    // SmoothStep is level at both keys. The added term is 0 there and only brings in their slopes.
    return SmoothStep(from.value, to->value, t) + span * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
}

float Wave::At(float phase) const {
    const float cycles = phase * times - lag;
    switch (shape) {
        case Shape::Sine:
            return rest + amount * std::sin(2 * kPi * cycles);
        case Shape::Hop:
            return rest + amount * std::abs(std::sin(kPi * cycles));
        case Shape::Ramp:
            return rest + amount * cycles;
    }
    return rest;
}

}  // namespace Engine
