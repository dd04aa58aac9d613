/*
 * Answers in world space for a Bezier path whose key points are kept in object space. LocalPath
 * builds the curve when it is first needed and keeps it, and the setters drop it, so any new
 * method that changes the points must reset `m_path` too.
 */
#include "engine/tween/curve_path.h"

namespace Engine {

void CurvePath::Describe(Type<CurvePath>& type) {
    type.Base<Component>();
    type.Field("points", &CurvePath::m_points).Required();
    type.Field("closed", &CurvePath::m_closed);
}
ENGINE_REGISTER(CurvePath);

Vec3 CurvePath::PointAt(float t) const { return GetTransform().TransformPoint(LocalPath().PointAt(t)); }

Vec3 CurvePath::DirectionAt(float t) const {
    // Normalized after the transform, since the object's scale can change the vector's length.
    return Normalized(GetTransform().TransformVector(LocalPath().DirectionAt(t)));
}

Vec3 CurvePath::KeyPosition(int index) const { return GetTransform().TransformPoint(m_points.at(index).position); }

void CurvePath::SetKeyPosition(int index, Vec3 position) {
    m_points.at(index).position = GetTransform().InverseTransformPoint(position);
    m_path.reset();
}

void CurvePath::SetLocalPoints(std::vector<BezierPath::KeyPoint> points) {
    m_points = std::move(points);
    m_path.reset();
}

const BezierPath& CurvePath::LocalPath() const {
    if (!m_path) m_path.emplace(m_points, m_closed);
    return *m_path;
}

}  // namespace Engine
