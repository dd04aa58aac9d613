/*
 * Keeps colour stops sorted by time and blends linearly between the two around the requested time.
 */
#include "engine/math/gradient.h"

#include <algorithm>

namespace Engine {

Gradient::Gradient(const std::vector<Stop>& stops) {
    for (const Stop& stop : stops) m_stops.insert(std::ranges::upper_bound(m_stops, stop.time, {}, &Stop::time), stop);
}

Gradient::Gradient(Color start, Color end) : m_stops{{0, start}, {1, end}} {}

Color Gradient::Evaluate(float time) const {
    if (m_stops.empty()) return Colors::kWhite;
    if (time < m_stops.front().time) return m_stops.front().color;
    for (size_t i = 1; i < m_stops.size(); ++i) {
        const Stop& from = m_stops[i - 1];
        const Stop& to = m_stops[i];
        // Here from.time <= time < to.time, so the blend never divides by a zero span. Stops at
        // the same time make a hard edge.
        if (time < to.time) return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
    }
    return m_stops.back().color;
}

}  // namespace Engine
