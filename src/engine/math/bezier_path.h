#pragma once

#include <optional>
#include <vector>

#include "engine/core/type.h"
#include "engine/math/rotation.h"

namespace Engine {

/// One cubic arc from `start` to `end`, drawn towards its two controls.
struct CubicBezier {
    Vec3 start, startControl, endControl, end;

    Vec3 PointAt(float t) const;
    /// The unit direction of travel; zero only when the arc is a single point.
    Vec3 DirectionAt(float t) const;
};

/// A path through key points. Its parameter runs from 0 to 1 by length, so an even parameter gives an even pace.
class BezierPath {
public:
    /// Handles are offsets from the point. With neither, the path flows smoothly through it; one alone is mirrored;
    /// zero handles make a corner.
    struct KeyPoint {
        static void Describe(Type<KeyPoint>& type);

        Vec3 position{0};
        std::optional<Vec3> in;
        std::optional<Vec3> out;
    };

    BezierPath() = default;
    explicit BezierPath(std::vector<KeyPoint> points, bool closed = false);

    /// `t` is held to 0..1. A path without points stays at zero.
    Vec3 PointAt(float t) const;
    Vec3 DirectionAt(float t) const;
    float Length() const { return m_lengths.empty() ? 0 : m_lengths.back(); }

    const std::vector<KeyPoint>& Points() const { return m_points; }
    bool IsClosed() const { return m_closed; }

private:
    struct Place {
        const CubicBezier& arc;
        float t;
    };

    /// The handle of a point that faces its neighbour on one `side`: -1 for the one before, 1 for the one after.
    Vec3 Handle(int index, int side) const;
    Vec3 PositionAt(int index) const;
    void Measure();
    Place Locate(float t) const;

    std::vector<KeyPoint> m_points;
    bool m_closed = false;
    std::vector<CubicBezier> m_arcs;
    std::vector<float> m_lengths;  ///< from the start to each sample
};

}  // namespace Engine
