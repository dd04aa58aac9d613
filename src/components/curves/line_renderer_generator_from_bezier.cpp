/*
 * Samples a curve at even steps of its 0..1 parameter and makes the samples the points of a line.
 * Both are looked up on the same object at each call, so `Generate` can be run again after the
 * curve has changed.
 */
#include "components/curves/line_renderer_generator_from_bezier.h"

#include <algorithm>

#include "engine/render/line_renderer.h"
#include "engine/tween/curve_path.h"

using namespace Engine;

void LineRendererGeneratorFromBezier::Describe(Type<LineRendererGeneratorFromBezier>& type) {
    type.Field("numberOfPoints", &LineRendererGeneratorFromBezier::numberOfPoints);
    type.Operation("Generate", &LineRendererGeneratorFromBezier::Generate);
    type.Shorthand("numberOfPoints");
}
ENGINE_REGISTER(LineRendererGeneratorFromBezier);

void LineRendererGeneratorFromBezier::Start() {
    const Ref<LineRenderer> line = GetComponent<LineRenderer>();
    // A line that already has points is kept. A missing line goes on to `Generate` as well, which
    // logs the error.
    if (!line || line->PositionCount() == 0) Generate();
}

void LineRendererGeneratorFromBezier::Generate() {
    const Ref<CurvePath> curve = GetComponent<CurvePath>();
    const Ref<LineRenderer> line = GetComponent<LineRenderer>();
    if (!curve || !line) return Log::Error("Please add components. cannot generate curve");
    // At least one step, or the division below would be by zero.
    const int steps = std::max(numberOfPoints, 1);
    // Both ends are included: 10 steps give 11 points, at 0, 0.1 and so on up to 1.
    line->SetPositionCount(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const Vec3 point = curve->PointAt(static_cast<float>(i) / static_cast<float>(steps));
        // The curve's points are in world space, so a line in local space needs them converted.
        line->SetPosition(i, line->UseWorldSpace() ? point : GetTransform().InverseTransformPoint(point));
    }
}
