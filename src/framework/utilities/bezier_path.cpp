#include "framework/utilities/bezier_path.h"

#include "engine/math/bezier_path.h"

using namespace Engine;

namespace VB::Functions {

namespace {

constexpr float MINIMUM_SQR_DISTANCE = 0.01f;
/// The cosine of the angle at a middle point beyond which the curve counts as bending there.
constexpr float DIVISION_THRESHOLD = -0.99f;

/// Appends the points that the curve needs between `t0` and `t1`, without those two.
void Refine(const CubicBezier& curve, float t0, float t1, std::vector<Vec3>& points) {
    const Vec3 left = curve.PointAt(t0);
    const Vec3 right = curve.PointAt(t1);
    if (SquaredLength(left - right) < MINIMUM_SQR_DISTANCE) return;

    const float tMid = (t0 + t1) / 2;
    const Vec3 middle = curve.PointAt(tMid);
    const bool bends = Dot(Normalized(left - middle), Normalized(right - middle)) > DIVISION_THRESHOLD;
    const bool isWholeCurve = t0 == 0 && t1 == 1;  // always split: an S looks straight from its middle
    if (!bends && !isWholeCurve) return;
    Refine(curve, t0, tMid, points);
    points.push_back(middle);
    Refine(curve, tMid, t1, points);
}

}  // namespace

void BezierPath::Interpolate(const std::vector<Vec3>& segmentPoints, float scale) {
    controlPoints.clear();
    curveCount = 0;
    if (segmentPoints.size() < 2) return;

    const size_t last = segmentPoints.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 point = segmentPoints[i];
        const Vec3 previous = i > 0 ? segmentPoints[i - 1] : point;
        const Vec3 next = i < last ? segmentPoints[i + 1] : point;
        const Vec3 tangent = Normalized(next - previous) * scale;
        if (i > 0) controlPoints.push_back(point - tangent * Distance(point, previous));
        controlPoints.push_back(point);
        if (i < last) controlPoints.push_back(point + tangent * Distance(point, next));
    }
    curveCount = static_cast<int>(last);
}

std::vector<Vec3> BezierPath::GetScrivelPoints2() const {
    std::vector<Vec3> points;
    for (size_t first = 0; first + 3 < controlPoints.size(); first += 3) {
        const CubicBezier curve{controlPoints[first], controlPoints[first + 1], controlPoints[first + 2],
                                controlPoints[first + 3]};
        if (first == 0) points.push_back(curve.start);
        Refine(curve, 0, 1, points);
        points.push_back(curve.end);
    }
    return points;
}

}  // namespace VB::Functions
