#pragma once

#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/tween/tween.h"

/// The map camera's settings, for map events to call from their data. Each does nothing without a camera controller.
class CameraMapEventResponseSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CameraMapEventResponseSirenford>& type);

    void SwitchToCamera(Engine::Ref<Engine::VirtualCamera> vcam);
    void ReturnToMainVirtualCamera(Engine::Ref<Engine::VirtualCamera> lastVcam);
    void FollowGroup(Engine::Ref<Engine::CameraTargetGroup> group);
};

/// Fades its virtual camera's shake in and out.
class CameraRigCameraNoiseController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CameraRigCameraNoiseController>& type);

    void StartNoise() { FadeTo(amplitudeGain); }
    void StopNoise() { FadeTo(0); }

    float amplitudeGain = 1;
    float amplitudeGainTime = 1;  ///< seconds
    Engine::Ref<Engine::VirtualCamera> cvc;

private:
    void FadeTo(float gain);

    Engine::Ref<Engine::CameraNoise> m_noise;
    Engine::Tween m_gainTween;
};
