/*
 * Builds a smooth path of cubic arcs through key points and finds places on it by distance, so
 * that equal steps of t cover nearly equal lengths. The constructor makes the arcs, filling in
 * handles that were not given, and then Measure tabulates the length along them. PointAt and
 * DirectionAt use Locate to turn t into an arc and a parameter within it, and give zero for a path
 * without points.
 */
#include "engine/math/bezier_path.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kSamplesPerArc = 32;

}  // namespace

Vec3 CubicBezier::PointAt(float t) const {
    const float rest = 1 - t;
    return rest * rest * (rest * start + 3 * t * startControl) + t * t * (3 * rest * endControl + t * end);
}

Vec3 CubicBezier::DirectionAt(float t) const {
    constexpr float kEndMargin = 0.005f;  // at an end without a handle the arc stands still
    t = Clamp(t, kEndMargin, 1 - kEndMargin);
    const Vec3 middle = endControl - startControl;
    // Blending the three differences between neighbouring control points twice gives the curve's
    // derivative, except for a factor of 3 that normalizing would remove anyway.
    return Normalized(Lerp(Lerp(startControl - start, middle, t), Lerp(middle, end - endControl, t), t));
}

void BezierPath::KeyPoint::Describe(Type<KeyPoint>& type) {
    type.Field("position", &KeyPoint::position);
    type.Field("in", &KeyPoint::in);
    type.Field("out", &KeyPoint::out);
    type.Shorthand("position");
}

BezierPath::BezierPath(std::vector<KeyPoint> points, bool closed) : m_points(std::move(points)), m_closed(closed) {
    if (m_points.empty()) return;
    const int count = static_cast<int>(m_points.size());
    // Three points make three arcs when closed and two when open. A single point gets one arc to
    // itself, so only a path without points has no arcs.
    const int arcs = closed || count == 1 ? count : count - 1;
    for (int from = 0; from < arcs; ++from) {
        const int to = (from + 1) % count;
        const Vec3 start = PositionAt(from);
        const Vec3 end = PositionAt(to);
        m_arcs.push_back({start, start + Handle(from, 1), end + Handle(to, -1), end});
    }
    Measure();
}

Vec3 BezierPath::PointAt(float t) const {
    if (m_arcs.empty()) return Vec3(0);
    const Place place = Locate(t);
    return place.arc.PointAt(place.t);
}

Vec3 BezierPath::DirectionAt(float t) const {
    if (m_arcs.empty()) return Vec3(0);
    const Place place = Locate(t);
    return place.arc.DirectionAt(place.t);
}

Vec3 BezierPath::Handle(int index, int side) const {
    const KeyPoint& point = m_points[index];
    // A handle of its own wins, then the mirrored opposite one, which keeps the path smooth
    // through the point. Otherwise it runs parallel to the line between the two neighbours, a
    // third as long as the way to the neighbour on its side: for x = 0, 3 and 9, the middle point
    // gets 2 forwards and -1 backwards.
    if (const std::optional<Vec3>& own = side > 0 ? point.out : point.in) return *own;
    if (const std::optional<Vec3>& opposite = side > 0 ? point.in : point.out) return -*opposite;
    const Vec3 neighbour = PositionAt(index + side);
    return Normalized(neighbour - PositionAt(index - side)) * Distance(point.position, neighbour) / 3.0f;
}

Vec3 BezierPath::PositionAt(int index) const {
    const int count = static_cast<int>(m_points.size());
    // At the end of an open path the missing neighbour is the end point itself, so the automatic
    // handle there aims straight at the only neighbour.
    return m_points[m_closed ? WrapIndex(index, count) : ClampInt(index, 0, count - 1)].position;
}

void BezierPath::Measure() {
    // Entry k is the length up to sample k over all arcs, with a leading zero, so two arcs make 65
    // entries. Locate depends on this layout.
    m_lengths = {0};
    for (const CubicBezier& arc : m_arcs) {
        Vec3 previous = arc.start;
        for (int sample = 1; sample <= kSamplesPerArc; ++sample) {
            const Vec3 point = arc.PointAt(static_cast<float>(sample) / kSamplesPerArc);
            m_lengths.push_back(m_lengths.back() + Distance(previous, point));
            previous = point;
        }
    }
}

BezierPath::Place BezierPath::Locate(float t) const {
    const float distance = Clamp01(t) * Length();
    // The first entry strictly beyond the distance is also greater than the one before it, so the
    // interpolation below never divides by a zero length, even where samples coincide.
    const auto next = std::ranges::upper_bound(m_lengths, distance);
    // No entry lies beyond the path's full length, so t = 1 lands here, at the end of the last
    // arc.
    if (next == m_lengths.end()) return {m_arcs.back(), 1};
    const auto sample = static_cast<int>(next - m_lengths.begin()) - 1;
    const float within = InverseLerp(next[-1], *next, distance);
    // Sample 40 with 0.5 within it is arc 1 at (8 + 0.5) / 32, about 0.27.
    return {m_arcs[sample / kSamplesPerArc], (sample % kSamplesPerArc + within) / kSamplesPerArc};
}

}  // namespace Engine
