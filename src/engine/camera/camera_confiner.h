#pragma once

#include "engine/camera/camera_extension.h"
#include "engine/physics/collider.h"

namespace Engine {

/// Keeps the whole view inside the bounds of a collider, which may be disabled. A view that is too large is centred.
class CameraConfiner : public CameraExtension {
public:
    static void Describe(Type<CameraConfiner>& type);

    void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state, float) override;

    Ref<Collider> boundingShape;
};

}  // namespace Engine
