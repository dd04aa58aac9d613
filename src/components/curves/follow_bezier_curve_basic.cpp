/*
 * Puts the object at the point of a curve given by `position`, and turns it along if asked. Both
 * `SetPosition` and `Update` end in `Place`, which remembers the last value and does nothing until
 * it changes.
 */
#include "components/curves/follow_bezier_curve_basic.h"

using namespace Engine;

namespace {

constexpr float kFirstPosition = 0.001f;

}  // namespace

void FollowBezierCurveBasic::Describe(Type<FollowBezierCurveBasic>& type) {
    type.Field("bezier", &FollowBezierCurveBasic::bezier);
    type.Field("position", &FollowBezierCurveBasic::position);
    type.Field("rotateAlongCurve", &FollowBezierCurveBasic::rotateAlongCurve);
    type.Operation("SetPosition", &FollowBezierCurveBasic::SetPosition);
}
ENGINE_REGISTER(FollowBezierCurveBasic);

void FollowBezierCurveBasic::SetPosition(float t) {
    // The lower limit is just above 0: `SetPosition(0)` stores 0.001.
    position = Clamp(t, kFirstPosition, 1);
    // While inactive, only the value is stored, and a later `Update` places the object.
    if (ActiveAndEnabled()) Place();
}

void FollowBezierCurveBasic::Update() { Place(); }

void FollowBezierCurveBasic::Place() {
    // `m_lastPos` starts at -1, off the curve, so the first placing goes through. Without a curve
    // it is not updated, so one assigned later is still taken up.
    if (!bezier || position == m_lastPos) return;
    m_lastPos = position;
    GetTransform().SetPosition(bezier->PointAt(position));
    if (rotateAlongCurve) GetTransform().SetRotation(bezier->RotationAt(position));
}
