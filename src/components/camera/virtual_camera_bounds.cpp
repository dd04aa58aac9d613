/*
 * Measures a virtual camera's rectangle on request and stores it with this object's depth.
 */
#include "components/camera/virtual_camera_bounds.h"

using namespace Engine;

void VirtualCameraBounds::Describe(Type<VirtualCameraBounds>& type) {
    type.Field("cvc", &VirtualCameraBounds::cvc);
    type.Operation("Init", &VirtualCameraBounds::Init);
    type.Operation("UpdatePositions", &VirtualCameraBounds::UpdatePositions);
}
ENGINE_REGISTER(VirtualCameraBounds);

void VirtualCameraBounds::Init(Ref<VirtualCamera> camera) {
    cvc = camera;
    UpdatePositions();
}

void VirtualCameraBounds::UpdatePositions() {
    // The orthographic size is half the height: 5 with an aspect of 1.6 gives a view 10 high and
    // 16 wide.
    const float height = 2 * cvc->orthographicSize;
    m_view = Rect::FromCenter(ToVec2(cvc->GetTransform().Position()), {height * cvc->Aspect(), height});
    m_z = GetTransform().Position().z;
}
