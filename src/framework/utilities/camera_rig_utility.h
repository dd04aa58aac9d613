#pragma once

#include "engine/camera/camera_blend.h"
#include "engine/camera/virtual_camera.h"

/// Switches the camera rig's live virtual camera.
namespace CameraRigUtility {

inline constexpr int CAMERA_PRIORITY = 100;
inline constexpr int CAMERA_BACK_PRIORITY = 10;
inline constexpr float DEFAULT_BLEND_TIME = 2;  ///< seconds

/// Empty without a brain or a live camera.
Engine::Ref<Engine::VirtualCamera> GetActiveVirtualCamera();

void MoveToTopAndSetActive(Engine::Ref<Engine::VirtualCamera> camera);
/// The blend stays the brain's default until another call changes it.
void MoveToTopAndSetActiveCustom(Engine::Ref<Engine::VirtualCamera> camera, const Engine::CameraBlend& blend);
void CutToTopAndSetActive(Engine::Ref<Engine::VirtualCamera> camera);
/// Ends when the blend has.
Engine::Task<> MoveToTopAndSetActiveAsync(Engine::Ref<Engine::VirtualCamera> camera);

/// Gives the brain the usual blend back.
void ResetCameraBrain();

}  // namespace CameraRigUtility
