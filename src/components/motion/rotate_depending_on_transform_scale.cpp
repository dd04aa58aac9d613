/*
 * Polls another transform's local scale and, when that changes, gives this object one of two
 * preset local rotations.
 */
#include "components/motion/rotate_depending_on_transform_scale.h"

using namespace Engine;

void RotateDependingOnTransformScale::Describe(Type<RotateDependingOnTransformScale>& type) {
    type.Field("transformThatScales", &RotateDependingOnTransformScale::transformThatScales).Required();
    type.Field("positiveScaleRotation", &RotateDependingOnTransformScale::positiveScaleRotation);
    type.Field("negativeScaleRotation", &RotateDependingOnTransformScale::negativeScaleRotation);
}
ENGINE_REGISTER(RotateDependingOnTransformScale);

void RotateDependingOnTransformScale::Update() {
    const Vec3 scale = transformThatScales->LocalScale();
    // Between changes of scale nothing is written, so a rotation set elsewhere stays until the
    // next one.
    if (Approximately(scale, m_lastScale)) return;
    m_lastScale = scale;
    // One negative axis is enough: (-1, 1) and (-1, -1) both take the negative rotation. The sign
    // of z does not count.
    GetTransform().SetLocalEulerAngles(scale.x < 0 || scale.y < 0 ? negativeScaleRotation : positiveScaleRotation);
}
