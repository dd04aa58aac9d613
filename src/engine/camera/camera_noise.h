#pragma once

#include "engine/camera/camera_extension.h"

namespace Engine {

/// Shakes the view smoothly.
class CameraNoise : public CameraExtension {
public:
    static void Describe(Type<CameraNoise>& type);

    void PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float deltaTime) override;

    float amplitudeGain = 1;  ///< tween this to fade the shake in and out
    Vec2 amplitude{0.15f};    ///< world units
    float frequency = 8;      ///< changes of direction a second, roughly

private:
    float m_phase = 0;
};

}  // namespace Engine
