#pragma once

#include "engine/core/type.h"
#include "engine/math/curve.h"

namespace Engine {

/// How the view passes from one virtual camera to the next.
struct CameraBlend {
    enum class Style { Cut, EaseInOut, EaseIn, EaseOut, Linear, Custom };

    static void Describe(Type<CameraBlend>& type);

    float Duration() const { return style == Style::Cut ? 0 : time; }
    /// How much the new camera counts after `elapsed` seconds.
    float WeightAt(float elapsed) const;

    Style style = Style::EaseInOut;
    float time = 2;  ///< seconds
    Curve curve;     ///< for `Custom`: the weight over 0..1
};

}  // namespace Engine
