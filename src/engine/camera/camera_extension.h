#pragma once

#include "engine/camera/camera_state.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class VirtualCamera;

/// The steps in which a shot is made, in their order.
enum class CameraStage { Body, Confine, Noise, Finalize };

/// Changes the shots of the virtual camera on its object.
class CameraExtension : public Behaviour {
public:
    /// Called while enabled, after each stage. `deltaTime` is negative when the camera should jump to its place.
    virtual void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                           float deltaTime) = 0;
};

}  // namespace Engine
