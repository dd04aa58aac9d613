#include "engine/render/trail_renderer.h"

namespace Engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<StrokeRenderer>();
    type.Field("time", &TrailRenderer::time);
    type.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    type.Field("emitting", &TrailRenderer::emitting);
    type.Operation("Clear", &TrailRenderer::Clear);
    type.Operation("SetEmitting", [](TrailRenderer& self, bool value) { self.emitting = value; });
    // After whatever else moves the object late in the frame.
    type.Order(1000);
}
ENGINE_REGISTER(TrailRenderer);

void TrailRenderer::Clear() {
    EditPoints().clear();
    m_ages.clear();
}

void TrailRenderer::LateUpdate() {
    for (float& age : m_ages) age += Time::Delta();
    DropOldPoints();
    if (emitting) Follow(GetTransform().Position());
}

void TrailRenderer::OnDisable() {
    StrokeRenderer::OnDisable();
    Clear();
}

// The first point rides with the object, and is left behind once it is far enough from the second.
void TrailRenderer::Follow(Vec3 position) {
    std::vector<Vec3>& points = EditPoints();
    if (points.size() < 2 || Distance(points[0], points[1]) >= minVertexDistance) {
        if (!points.empty() && Approximately(points[0], position)) return;
        points.insert(points.begin(), position);
        m_ages.insert(m_ages.begin(), 0);
    } else {
        points[0] = position;
    }
}

void TrailRenderer::DropOldPoints() {
    while (!m_ages.empty() && m_ages.back() > time) {
        m_ages.pop_back();
        EditPoints().pop_back();
    }
}

}  // namespace Engine
