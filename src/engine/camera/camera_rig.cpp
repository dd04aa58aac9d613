/*
 * Shoots every listed virtual camera before any brain directs, so a brain that reads a shot gets
 * this frame's.
 */
#include "engine/camera/camera_rig.h"

namespace Engine {

void CameraRig::Step(Phase) {
    // By index: an extension may switch cameras on and off.
    for (size_t i = 0; i < cameras.size(); ++i) {
        VirtualCamera& camera = *cameras[i];
        Guarded(camera, [&] { camera.Shoot(); });
    }
    for (const Ref<CameraBrain>& brain : brains) brain->Direct();
}

Ref<VirtualCamera> CameraRig::Best() const {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : cameras) {
        // With the list running oldest to newest, `>=` lets the later of two equal priorities win.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

Ref<Camera> CameraRig::RealCamera() const {
    return brains.empty() ? Camera::Main() : brains[0]->GetComponent<Camera>();
}

}  // namespace Engine
