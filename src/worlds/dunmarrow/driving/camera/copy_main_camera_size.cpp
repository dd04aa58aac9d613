/*
 * Copies the main camera's orthographic size each frame and scales the first child by the same
 * ratio.
 */
#include "worlds/dunmarrow/driving/camera/copy_main_camera_size.h"

#include "engine/render/camera.h"
#include "framework/core/constants.h"

namespace DM {

ENGINE_REGISTER(CopyMainCameraSize);

void CopyMainCameraSize::Start() {
    cam = GetComponent<Engine::Camera>();
    startCamSize = cam->orthographicSize;
    child = GetTransform().Child(0);
    if (child) startChildSize = child->LocalScale();
}

void CopyMainCameraSize::Update() {
    cam->orthographicSize = QY::Constants::Cam::Main()->orthographicSize;
    // From a start size of 10, a zoom to 15 scales the child by 1.5.
    if (child) child->SetLocalScale(startChildSize * (cam->orthographicSize / startCamSize));
}

}  // namespace DM
