/*
 * Turns a list of points into one line piece for each neighbouring pair, and has the shape traced
 * again when the points or the ground setting change.
 */
#include "engine/physics/edge_collider.h"

namespace Engine {

void EdgeCollider::Describe(Type<EdgeCollider>& type) {
    type.Base<Collider>();
    type.Field("points", &EdgeCollider::m_points);
    type.Field("ground", &EdgeCollider::m_ground);
    type.Check([](const EdgeCollider& edge, Checker& checker) {
        if (edge.m_points.size() < 2) checker.Fail("an edge needs two points or more");
    });
}
ENGINE_REGISTER(EdgeCollider);

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    Reshape();
}

void EdgeCollider::SetGround(bool ground) {
    if (std::exchange(m_ground, ground) != ground) Reshape();
}

std::vector<ConvexPiece> EdgeCollider::Trace() const {
    std::vector<ConvexPiece> lines;
    // Starting at 1 makes an empty list or a single point yield no lines.
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Vec2 from = m_points[i - 1], to = m_points[i];
        // Ground pieces also take the neighbouring points. At the open ends these are made up by
        // extending the line straight: from (0, 0) to (1, 0) they are (-1, 0) and (2, 0).
        const Vec2 before = i > 1 ? m_points[i - 2] : 2.f * from - to;
        const Vec2 after = i + 1 < m_points.size() ? m_points[i + 1] : 2.f * to - from;
        lines.push_back(m_ground ? ConvexPiece::Ground(before, from, to, after) : ConvexPiece::Line(from, to));
    }
    return lines;
}

}  // namespace Engine
