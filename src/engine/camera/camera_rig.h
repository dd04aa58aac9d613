#pragma once

#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"

namespace Engine {

/// Runs the enabled virtual cameras and brains once a frame, after the late update.
class CameraRig final : public Service {
public:
    CameraRig() { Subscribe(Phase::Camera); }

    void Step(Phase) override;
    /// The newest of those with the highest priority.
    Ref<VirtualCamera> Best() const;
    /// The camera that the first brain drives, else the main one.
    Ref<Camera> RealCamera() const;

    std::vector<Ref<VirtualCamera>> cameras;  ///< oldest first
    std::vector<Ref<CameraBrain>> brains;
};

}  // namespace Engine
