/*
 * Turns the time since a camera change into the new camera's weight, by the chosen style.
 */
#include "engine/camera/camera_blend.h"

namespace Engine {

void CameraBlend::Describe(Type<CameraBlend>& type) {
    type.Field("style", &CameraBlend::style);
    type.Field("time", &CameraBlend::time);
    type.Field("curve", &CameraBlend::curve);
    type.Shorthand("time");
}

float CameraBlend::WeightAt(float elapsed) const {
    // Also keeps a cut or a `time` of 0 from reaching the division below.
    if (elapsed >= Duration()) return 1;
    const float t = elapsed / time;
    switch (style) {
        case Style::EaseInOut:
            return SmoothStep(0, 1, t);
        case Style::EaseIn:
            return t * t;
        case Style::EaseOut:
            // Fast at first: halfway through, the weight is already 0.75.
            return t * (2 - t);
        case Style::Custom:
            return curve.IsEmpty() ? t : curve.Evaluate(t);
        default:
            return t;
    }
}

}  // namespace Engine
