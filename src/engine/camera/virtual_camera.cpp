/*
 * Builds one shot a frame for a virtual camera. Each shot starts afresh from the transform and the
 * fields, is moved by the framing if there is something to follow, and then passes through the
 * extensions stage by stage. The camera is in the rig's list only while enabled, and its place in
 * that list settles ties of priority.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_extension.h"
#include "engine/camera/camera_framing.h"
#include "engine/camera/camera_rig.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Engine {

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Base<Behaviour>();
    type.Field("priority", &VirtualCamera::priority);
    type.Field("follow", &VirtualCamera::follow);
    type.Field("orthographicSize", &VirtualCamera::orthographicSize);
    type.Field("fieldOfView", &VirtualCamera::fieldOfView);
    type.Operation("MoveToTop", &VirtualCamera::MoveToTop);
    type.Operation("SetPriority", [](VirtualCamera& camera, int priority) { camera.priority = priority; });
}
ENGINE_REGISTER(VirtualCamera);

void VirtualCamera::OnEnable() {
    Service::Get<CameraRig>().cameras.emplace_back(this);
    // Gives `Shot` a usable value before the rig first calls `Shoot`.
    m_shot = PlainShot();
    Snap();
}

void VirtualCamera::OnDisable() { std::erase(Service::Get<CameraRig>().cameras, this); }

void VirtualCamera::MoveToTop() {
    auto& cameras = Service::Get<CameraRig>().cameras;
    // Appends only if something was erased, so a disabled camera does not get into the list.
    if (std::erase(cameras, this) > 0) cameras.emplace_back(this);
}

float VirtualCamera::Aspect() const {
    const Ref<Camera> real = Service::Get<CameraRig>().RealCamera();
    return real ? real->Aspect() : Screen::Aspect();
}

Vec2 VirtualCamera::HalfSize(const CameraState& shot) const {
    const Ref<Camera> real = Service::Get<CameraRig>().RealCamera();
    // In perspective, half the height is the distance to z = 0 times the tangent of half the
    // angle: z = -10 and 60 degrees give about 5.77.
    const float halfHeight = !real || real->orthographic
                                 ? shot.orthographicSize
                                 : std::abs(shot.rawPosition.z) * std::tan(glm::radians(shot.fieldOfView / 2));
    return {halfHeight * Aspect(), halfHeight};
}

ViewRest VirtualCamera::RestWithin() const {
    const Ref<Camera> real = Service::Get<CameraRig>().RealCamera();
    return Camera::RestWithin(HalfSize(m_shot), real ? real->PixelSize() : Screen::Size());
}

CameraState VirtualCamera::PlainShot() const {
    return {.rawPosition = GetTransform().Position(),
            .rotation = GetTransform().Rotation(),
            .orthographicSize = orthographicSize,
            .fieldOfView = fieldOfView};
}

void VirtualCamera::Shoot() {
    // A snap lasts for one shot: the exchange sets the flag again, so the next shot is damped as
    // usual.
    const float deltaTime = std::exchange(m_settled, true) ? Time::Delta() : -1;
    CameraState shot = PlainShot();
    const Ref<CameraFraming> framing = GetComponent<CameraFraming>();
    const bool follows = follow && framing && framing->Enabled();
    if (follows) framing->Frame(*this, shot, deltaTime);

    // Stages are the outer loop, so every extension is done with one stage before any starts the
    // next.
    for (const CameraStage stage :
         {CameraStage::Body, CameraStage::Confine, CameraStage::Noise, CameraStage::Finalize}) {
        ForEachComponent<CameraExtension>([&](CameraExtension& extension) {
            if (extension.Enabled()) extension.PostPipelineStageCallback(*this, stage, shot, deltaTime);
        });
    }
    // Leaves out the correction, which would otherwise add up from frame to frame, as `PlainShot`
    // starts from this transform.
    if (follows) GetTransform().SetPosition(shot.rawPosition);
    m_shot = shot;
}

}  // namespace Engine
