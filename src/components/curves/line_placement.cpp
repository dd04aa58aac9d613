/*
 * Keeps the points of a line on a list of objects. `OnEnable` finds the line and sizes it, and
 * `LateUpdate` then copies the positions over. A list that changes length needs the component
 * enabled again.
 */
#include "components/curves/line_placement.h"

using namespace Engine;

void LinePlacement::Describe(Type<LinePlacement>& type) {
    type.Field("update", &LinePlacement::update);
    type.Field("linePoints", &LinePlacement::linePoints);
    type.Shorthand("linePoints");
}
ENGINE_REGISTER(LinePlacement);

void LinePlacement::OnEnable() {
    m_lineRenderer = GetComponent<LineRenderer>();
    if (m_lineRenderer) m_lineRenderer->SetPositionCount(static_cast<int>(linePoints.size()));
}

void LinePlacement::LateUpdate() {
    if (!update || !m_lineRenderer) return;
    // All points take this object's depth, whatever the depth of the targets.
    const float z = GetTransform().Position().z;
    for (size_t i = 0; i < linePoints.size(); ++i) {
        // An empty entry keeps its index, so its line point stays as it was.
        if (linePoints[i]) m_lineRenderer->SetPosition(static_cast<int>(i), WithZ(linePoints[i]->Position(), z));
    }
}
