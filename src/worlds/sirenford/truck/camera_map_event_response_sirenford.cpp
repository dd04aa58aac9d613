/*
 * Turns operations named in map event data into calls on the camera controller, and fades a
 * virtual camera's shake. The event responder keeps no state: its operations look the controller
 * up at the moment of the call and pass the value on. Switching cameras works through priorities,
 * so a switch to another camera is undone by lowering that camera again and letting the controller
 * bring back its own. The shake fader is independent of the controller and needs only a camera
 * with a noise component.
 */
#include "worlds/sirenford/truck/camera_map_event_response_sirenford.h"

#include "engine/tween/tweens.h"
#include "worlds/sirenford/truck/camera_controller_sirenford.h"

using namespace Engine;

namespace {

constexpr float kNoiseDelay = 0.01f;  // seconds

// Runs the function at once, before returning, which is why the lambdas below may capture their
// arguments by reference. Without a controller the function is not called.
template <class Function>
void WithController(Function function) {
    if (const Ref<CameraControllerSirenford> controller = CameraControllerSirenford::Instance()) function(*controller);
}

}  // namespace

void CameraMapEventResponseSirenford::Describe(Type<CameraMapEventResponseSirenford>& type) {
    using Controller = CameraControllerSirenford;
    using Self = CameraMapEventResponseSirenford;
    // The Self argument goes unused in these lambdas, since the state they change belongs to the
    // controller. The strings are the names that event data calls, so renaming one breaks the data
    // that uses it.
    type.Operation("SetCustomOrtographicSize",
                   [](Self&, float size) { WithController([&](Controller& c) { c.SetCustomOrtographicSize(size); }); });
    type.Operation("ResetOrtographicSize",
                   [](Self&) { WithController([](Controller& c) { c.ResetOrtographicSize(); }); });
    type.Operation("SetCustomXDeadZone",
                   [](Self&, float zone) { WithController([&](Controller& c) { c.SetCustomXDeadZone(zone); }); });
    type.Operation("ResetDeadZone", [](Self&) { WithController([](Controller& c) { c.ResetDeadZone(); }); });
    type.Operation("SetCustomScreenX",
                   [](Self&, float x) { WithController([&](Controller& c) { c.SetCustomScreenX(x); }); });
    // The name for event data is shorter than the controller's ResetCustomScreenX.
    type.Operation("ResetScreenX", [](Self&) { WithController([](Controller& c) { c.ResetCustomScreenX(); }); });
    type.Operation("SetCustomXDamping",
                   [](Self&, float damping) { WithController([&](Controller& c) { c.SetCustomXDamping(damping); }); });
    type.Operation("ResetXDamping", [](Self&) { WithController([](Controller& c) { c.ResetXDamping(); }); });
    type.Operation("SetCustomYPosTweenTime",
                   [](Self&, float time) { WithController([&](Controller& c) { c.SetCustomYPosTweenTime(time); }); });
    type.Operation("SetCustomYPos", [](Self&, float y) { WithController([&](Controller& c) { c.SetCustomYPos(y); }); });
    type.Operation("ResetYPos", [](Self&) { WithController([](Controller& c) { c.ResetYPos(); }); });
    type.Operation("FollowPlayer", [](Self&) { WithController([](Controller& c) { c.FollowPlayer(); }); });
    type.Operation("SwitchToCamera", &Self::SwitchToCamera);
    type.Operation("ReturnToMainVirtualCamera", &Self::ReturnToMainVirtualCamera);
    type.Operation("FollowGroup", &Self::FollowGroup);
}
ENGINE_REGISTER(CameraMapEventResponseSirenford);

void CameraMapEventResponseSirenford::SwitchToCamera(Ref<VirtualCamera> vcam) {
    WithController([&](CameraControllerSirenford& controller) {
        const Ref<CameraBrain> brain = controller.Brain();
        if (!brain || !vcam) return;
        const Ref<VirtualCamera> live = brain->ActiveCamera();
        // Cameras are compared by name, so a different camera with the live one's name also counts
        // as already live and is left as it is.
        if (live && live->Name() == vcam->Name()) return;
        // The raised priority stays until ReturnToMainVirtualCamera gets this camera and sets it
        // back to 0.
        vcam->priority = 100;
        vcam->MoveToTop();
    });
}

void CameraMapEventResponseSirenford::ReturnToMainVirtualCamera(Ref<VirtualCamera> lastVcam) {
    WithController([&](CameraControllerSirenford& controller) {
        // The old camera steps down before the controller acts, so it no longer competes with the
        // main one. With no camera given, the controller is still asked to return.
        if (lastVcam) lastVcam->priority = 0;
        controller.ReturnToMainVirtualCamera();
    });
}

void CameraMapEventResponseSirenford::FollowGroup(Ref<CameraTargetGroup> group) {
    WithController([&](CameraControllerSirenford& controller) {
        // Both checks come before any change, so the sizes are never set without the new follow
        // target.
        if (!group || !controller.CameraRigCamera()) return;
        controller.SetGroupCameraSizes();
        controller.CameraRigCamera()->follow = group->GetTransform();
    });
}

void CameraRigCameraNoiseController::Describe(Type<CameraRigCameraNoiseController>& type) {
    type.Field("amplitudeGain", &CameraRigCameraNoiseController::amplitudeGain);
    type.Field("amplitudeGainTime", &CameraRigCameraNoiseController::amplitudeGainTime);
    type.Field("cvc", &CameraRigCameraNoiseController::cvc);
    type.Operation("StartNoise", &CameraRigCameraNoiseController::StartNoise);
    type.Operation("StopNoise", &CameraRigCameraNoiseController::StopNoise);
}
ENGINE_REGISTER(CameraRigCameraNoiseController);

void CameraRigCameraNoiseController::FadeTo(float gain) {
    // Looked up on first use: an assigned camera wins, otherwise the one on this object is taken.
    // The noise found is then kept, so a later change of cvc does not replace it.
    if (!cvc) cvc = GetComponent<VirtualCamera>();
    if (!m_noise && cvc) m_noise = cvc->GetComponent<CameraNoise>();
    if (!m_noise) return;
    // The running fade must end first, or two tweens would write the same gain. The new one goes
    // on from the present gain: stopped at 0.4, the shake fades from 0.4 to 0 over the full
    // amplitudeGainTime.
    m_gainTween.Kill();
    m_gainTween = Tweens::Field(m_noise, m_noise->amplitudeGain, gain, amplitudeGainTime).Delay(kNoiseDelay);
}
