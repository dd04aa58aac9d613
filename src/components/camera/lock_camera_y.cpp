/*
 * Overwrites the height of a virtual camera in its Body stage, leaving x and z as they were
 * computed.
 */
#include "components/camera/lock_camera_y.h"

#include "framework/input/screen_info.h"

using namespace Engine;

void LockCameraY::Describe(Type<LockCameraY>& type) {
    type.Field("startYPosition", &LockCameraY::startYPosition);
    type.Field("sumSizeSmallRatio", &LockCameraY::sumSizeSmallRatio);
    type.Operation("SetCurrentYPos", &LockCameraY::SetCurrentYPos);
}
ENGINE_REGISTER(LockCameraY);

void LockCameraY::Start() {
    // Asked once, so a screen that changes shape later keeps the rise chosen at start.
    m_inBigRatio = QY::Functions::ScreenInfo::IsInBigRatio();
    m_currentYPos = startYPosition;
}

void LockCameraY::PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float) {
    if (stage == CameraStage::Body) state.rawPosition.y = GetRealCurrentYPos();
}
