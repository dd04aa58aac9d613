#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace VB::Functions {

/// Smooths a row of points, such as a finger's stroke, into a line with more points where it bends.
class BezierPath {
public:
    /// Makes it a smooth path through the points. `scale` is how far a handle reaches towards the next point.
    void Interpolate(const std::vector<Engine::Vec3>& segmentPoints, float scale);
    std::vector<Engine::Vec3> GetScrivelPoints2() const;

    /// Start, two handles and end of each curve; an end is the next curve's start.
    std::vector<Engine::Vec3> controlPoints;
    int curveCount = 0;
};

}  // namespace VB::Functions
