/*
 * Hands the picture from one virtual camera to another by priority: the live camera drops to 10
 * and the new one rises to 100. Each switch writes the brain's default blend first, so that it is
 * in place when the priorities change. All calls share one cached brain; without one, setting a
 * blend does nothing.
 */
#include "framework/utilities/camera_rig_utility.h"

#include "engine/camera/camera_brain.h"
#include "framework/core/logger.h"

using namespace Engine;

namespace CameraRigUtility {

namespace {

constexpr float kCutSeconds = 0.01f;
// Longer than the cut itself, so the 0.01 second blend can run out before the usual one returns.
constexpr float kResetAfterCutSeconds = 0.02f;

Ref<CameraBrain> Brain() {
    struct Cache {
        Ref<CameraBrain> cameraRigBrain;
    };
    // A reference into the shared state, so a brain found here is kept. While the reference is
    // empty, each call searches again.
    Ref<CameraBrain>& brain = State<Cache>().cameraRigBrain;
    if (!brain) brain = FindComponent<CameraBrain>();
    return brain;
}

void SetDefaultBlend(const CameraBlend& blend) {
    if (const Ref<CameraBrain> brain = Brain()) brain->defaultBlend = blend;
}

void SetCameraActive(VirtualCamera& camera) {
    const Ref<VirtualCamera> live = GetActiveVirtualCamera();
    // Without this return the live camera would be lowered to 10 and raised again for nothing.
    if (live == &camera) return;
    if (live) live->priority = CAMERA_BACK_PRIORITY;
    camera.priority = CAMERA_PRIORITY;
    camera.SetEnabled(true);
    camera.SetActive(true);
    camera.MoveToTop();
    QY::Trace("Debug", "Moving to cam: {}", camera.Name());
}

Task<> ResetCameraBrainAfterTime(float seconds) {
    co_await Seconds(seconds);
    ResetCameraBrain();
}

}  // namespace

Ref<VirtualCamera> GetActiveVirtualCamera() {
    const Ref<CameraBrain> brain = Brain();
    return brain ? brain->ActiveCamera() : nullptr;
}

void MoveToTopAndSetActive(Ref<VirtualCamera> camera) {
    ResetCameraBrain();
    SetCameraActive(*camera);
}

void MoveToTopAndSetActiveCustom(Ref<VirtualCamera> camera, const CameraBlend& blend) {
    SetDefaultBlend(blend);
    SetCameraActive(*camera);
}

void CutToTopAndSetActive(Ref<VirtualCamera> camera) {
    MoveToTopAndSetActiveCustom(camera, {CameraBlend::Style::EaseInOut, kCutSeconds});
    if (const Ref<CameraBrain> brain = Brain()) brain->StartTask(ResetCameraBrainAfterTime(kResetAfterCutSeconds));
}

Task<> MoveToTopAndSetActiveAsync(Ref<VirtualCamera> camera) {
    MoveToTopAndSetActive(camera);
    const Ref<CameraBrain> brain = Brain();
    while (brain && brain->IsBlending()) co_await NextFrame();
}

void ResetCameraBrain() { SetDefaultBlend({CameraBlend::Style::EaseInOut, DEFAULT_BLEND_TIME}); }

}  // namespace CameraRigUtility
