/*
 * Supplies the routes that are not a plain straight line. Some are subclasses of PropertyTimeline
 * that change the end or the path in PlanRoute; the others are offset functions that a Detour adds
 * to the straight way. Punches and shakes work out their turning points once, when the offset is
 * made, so playing it again repeats the same swings, random ones included.
 */
#include "engine/tween/detail/routes.h"

#include <algorithm>

#include "engine/math/random.h"

namespace Engine {
namespace {

/// The turning points of a swing that starts and ends at rest.
std::vector<Vec3> RestingSwings(float seconds, int vibrato) {
    // At least two swings, so that one turning point lies between the resting ends. Half a second
    // at a vibrato of 10 gives 5 swings and 6 points, all zero until the caller fills the inner
    // ones.
    const int swings = std::max(2, FloorToInt(seconds * static_cast<float>(vibrato)));
    return std::vector<Vec3>(swings + 1);
}

/// What is left of a fading swing at one of its turning points: all of it at the first.
float Remaining(size_t index, const std::vector<Vec3>& points) {
    // The index must be at least 1. With 6 points, indices 1 to 4 give 1, 0.8, 0.6 and 0.4.
    return 1 - static_cast<float>(index - 1) / static_cast<float>(points.size() - 1);
}

/// Goes from point to point, slowing into each. With `tiring`, every swing takes longer than the one before.
Detour::Offset SwingThrough(std::vector<Vec3> points, bool tiring) {
    return [points = std::move(points), tiring](float progress) {
        const auto swings = static_cast<float>(points.size() - 1);
        progress = Clamp01(progress);
        // Swings that take 1, 2, 3... beats end at the triangular numbers.
        const float place = tiring ? (std::sqrt(1 + 4 * progress * swings * (swings + 1)) - 1) / 2 : progress * swings;
        // At progress 1 the place equals the number of swings; the cap keeps `from + 1` inside the
        // points.
        const float swing = std::min(std::floor(place), swings - 1);
        const auto from = static_cast<size_t>(swing);
        return Lerp(points[from], points[from + 1], Eased(Ease::OutQuad, place - swing));
    };
}

}  // namespace

void ShortestTurn::PlanRoute() {
    // A relative turn keeps its full angle, so 720 degrees makes two turns.
    if (relative) return;
    // From 350 to 10 the end becomes 370, a turn of 20 degrees instead of 340 back.
    for (int axis = 0; axis < 3; ++axis) m_end[axis] = m_start[axis] + DeltaAngle(m_start[axis], m_end[axis]);
}

void LookingTurn::PlanRoute() {
    // Until here `m_end` holds a point; below it becomes angles. The subject must be a Transform,
    // as the cast does not check.
    const Vec3 direction = Vec3(m_end) - static_cast<Transform*>(m_subject.Get())->Position();
    m_end = Vec4(ToEuler(LookRotation(direction)), 0);
    ShortestTurn::PlanRoute();
}

Detour::Detour(Handle subject, TweenProperty property, Vec4 goal, float seconds, Offset offset)
    : PropertyTimeline(subject, std::move(property), goal, seconds), m_offset(std::move(offset)) {
    // The offset shapes its own motion over time, so easing the progress as well would distort it.
    easing.ease = Ease::Linear;
}

Vec4 Detour::ValueAt(float progress) const { return PropertyTimeline::ValueAt(progress) + Vec4(m_offset(progress), 0); }

WaypointRoute::WaypointRoute(Handle subject, TweenProperty property, std::vector<Vec3> waypoints, float seconds,
                             Tweens::PathShape shape)
    : PropertyTimeline(subject, std::move(property), Vec4(0), seconds),
      m_waypoints(std::move(waypoints)),
      m_shape(shape) {}

void WaypointRoute::PlanRoute() {
    const Vec3 start = m_start;
    // Zero handles make straight legs; absent ones leave the choice to BezierPath.
    const auto handle = m_shape == Tweens::PathShape::Straight ? std::optional(Vec3(0)) : std::nullopt;
    std::vector<BezierPath::KeyPoint> points = {{start, handle}};
    // Relative waypoints count from the start, not from one another: from 2, waypoints 1 and 3 lie
    // at 3 and 5.
    for (Vec3 waypoint : m_waypoints) points.push_back({relative ? start + waypoint : waypoint, handle});
    // The constructor passed a goal of 0; the real end is needed by incremental loops, which shift
    // by `m_end - m_start`.
    m_end = Vec4(points.back().position, 0);
    m_path = BezierPath(std::move(points));
}

Detour::Offset HopOffset(float height, int hops) {
    return [height, hops = static_cast<float>(std::max(hops, 1))](float progress) {
        const float within = Repeat(Clamp01(progress) * hops, 1);
        // A parabola that is 0 at both ends of a hop and `height` in its middle, as 4 * 0.5 * 0.5
        // is 1.
        return kUp * (4 * height * within * (1 - within));
    };
}

Detour::Offset PunchOffset(Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> points = RestingSwings(seconds, vibrato);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // Odd points go with the punch and even ones against it: a punch of 10 with elasticity 0.5
        // and 5 swings gives 10, -4, 6, -2.
        points[i] = punch * Remaining(i, points) * (i % 2 == 1 ? 1 : -Clamp01(elasticity));
    }
    return SwingThrough(std::move(points), true);
}

Detour::Offset ShakeOffset(Vec3 strength, float seconds, const Tweens::Shake& shake) {
    std::vector<Vec3> points = RestingSwings(seconds, shake.vibrato);
    const float reach = std::max(std::abs(strength.x), std::abs(strength.y));
    float heading = Random::Range(0.0f, 360.0f);
    float side = Random::Sign();
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // Turns about, give or take `randomness` degrees; with 0 the shake stays on one line.
        heading += 180 + Random::Range(-shake.randomness, shake.randomness);
        side = -side;
        // Scaling by the strength before normalizing keeps an axis of zero strength still, while
        // the others get the full reach.
        const Vec2 across = Normalized(Direction(heading) * ToVec2(strength)) * reach;
        points[i] = ToVec3(across, side * strength.z) * (shake.fadeOut ? Remaining(i, points) : 1);
    }
    return SwingThrough(std::move(points), shake.fadeOut);
}

Detour::Offset SpiralOffset(float seconds, const Tweens::SpiralShape& shape) {
    return [seconds, shape](float progress) {
        const float widest = shape.returns ? 0.5f : 1;
        // With `returns` it peaks at progress 0.5 and is back at 0 at the end; otherwise it ends
        // at its widest.
        const float outwards = PingPong(Clamp01(progress), widest);
        const Vec2 direction = Direction(progress * seconds * shape.frequency * kRadiansToDegrees);
        // Dividing by `widest` gives the full depth either way, but the radius is not divided: 2
        // seconds at speed 3 reach 6, or 3 when returning.
        return ToVec3(direction * (outwards * seconds * shape.speed), outwards / widest * shape.depth);
    };
}

}  // namespace Engine
