#pragma once

#include "engine/math/bezier_path.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// A Bezier path placed in a scene. Its points are in its object's space; what it answers is in the world.
///
///     CurvePath: {points: [[0, 0], [3, 2], {position: [6, 0], in: [-1, 0]}]}
class CurvePath : public Behaviour {
public:
    static void Describe(Type<CurvePath>& type);

    /// `t` runs from 0 at the first key point to 1 at the last, by length.
    Vec3 PointAt(float t) const;
    Vec3 DirectionAt(float t) const;
    /// Points the z axis along the path.
    Quat RotationAt(float t, Vec3 up = kUp) const { return LookRotation(DirectionAt(t), up); }
    /// In the object's own units.
    float Length() const { return LocalPath().Length(); }

    int PointCount() const { return static_cast<int>(m_points.size()); }
    /// These two throw when there is no such key point.
    Vec3 KeyPosition(int index) const;
    void SetKeyPosition(int index, Vec3 position);
    void SetLocalPoints(std::vector<BezierPath::KeyPoint> points);

private:
    const BezierPath& LocalPath() const;

    std::vector<BezierPath::KeyPoint> m_points;
    bool m_closed = false;
    mutable std::optional<BezierPath> m_path;
};

}  // namespace Engine
