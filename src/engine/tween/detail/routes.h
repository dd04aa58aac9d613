#pragma once

#include "engine/math/bezier_path.h"
#include "engine/tween/detail/property_timeline.h"
#include "engine/tween/transform_tweens.h"

namespace Engine {

/// Takes each of its angles the short way round.
class ShortestTurn : public PropertyTimeline {
public:
    using PropertyTimeline::PropertyTimeline;

protected:
    void PlanRoute() override;
};

/// Takes its goal as a point for the transform to look at.
class LookingTurn final : public ShortestTurn {
public:
    using ShortestTurn::ShortestTurn;

private:
    void PlanRoute() override;
};

/// Strays from the straight way by an offset that depends on the progress.
class Detour final : public PropertyTimeline {
public:
    using Offset = std::function<Vec3(float progress)>;

    Detour(Handle subject, TweenProperty property, Vec4 goal, float seconds, Offset offset);

private:
    Vec4 ValueAt(float progress) const override;

    Offset m_offset;
};

/// Passes through waypoints, the last of which is its goal.
class WaypointRoute final : public PropertyTimeline {
public:
    WaypointRoute(Handle subject, TweenProperty property, std::vector<Vec3> waypoints, float seconds,
                  Tweens::PathShape shape);

private:
    void PlanRoute() override;
    float RouteLength() const override { return m_path.Length(); }
    Vec4 ValueAt(float progress) const override { return {m_path.PointAt(progress), 0}; }

    std::vector<Vec3> m_waypoints;
    Tweens::PathShape m_shape;
    BezierPath m_path;
};

Detour::Offset HopOffset(float height, int hops);
Detour::Offset PunchOffset(Vec3 punch, float seconds, int vibrato, float elasticity);
Detour::Offset ShakeOffset(Vec3 strength, float seconds, const Tweens::Shake& shake);
Detour::Offset SpiralOffset(float seconds, const Tweens::SpiralShape& shape);

}  // namespace Engine
