/*
 * Drives the real camera from the best virtual camera that the rig names. `Direct` compares that
 * camera with the one it last followed, begins a transition if they differ, and shows either the
 * plain or the blended shot. What was shown last is kept, since the next transition starts from
 * it.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_rig.h"

namespace Engine {

void CameraBrain::Describe(Type<CameraBrain>& type) {
    type.Base<Behaviour>();
    type.Field("defaultBlend", &CameraBrain::defaultBlend);
}
ENGINE_REGISTER(CameraBrain);

void CameraBrain::OnEnable() { Service::Get<CameraRig>().brains.emplace_back(this); }

void CameraBrain::OnDisable() {
    std::erase(Service::Get<CameraRig>().brains, this);
    // With nothing shown, the next enabling takes its first shot without a blend.
    Forget();
}

void CameraBrain::Forget() {
    m_live = nullptr;
    m_shown.reset();
    m_transition.reset();
}

Ref<VirtualCamera> CameraBrain::ActiveCamera() const { return Service::Get<CameraRig>().Best(); }

// The second part covers a change of best camera that `Direct` has not yet acted on.
bool CameraBrain::IsBlending() const { return m_transition || (m_shown && ActiveCamera() != m_live); }

void CameraBrain::Direct() {
    const Ref<VirtualCamera> best = ActiveCamera();
    if (!best) return Forget();
    if (best != m_live) SwitchTo(*best);
    Show(m_transition ? Blended(best->Shot()) : best->Shot());
}

void CameraBrain::SwitchTo(VirtualCamera& camera) {
    // An interrupted blend gets no outgoing camera, because its view lies between two cameras;
    // `from` then stays fixed at the last shot shown.
    if (m_shown) m_transition = Transition{defaultBlend, m_transition ? nullptr : m_live, *m_shown};
    m_live = camera;
}

CameraState CameraBrain::Blended(const CameraState& to) {
    Transition& transition = *m_transition;
    // If the outgoing camera is disabled or gone, the blend goes on from its last known shot.
    if (transition.outgoing && transition.outgoing->ActiveAndEnabled()) transition.from = transition.outgoing->Shot();
    transition.elapsed += Time::Delta();
    const float weight = transition.blend.WeightAt(transition.elapsed);
    const CameraState& from = transition.from;
    const CameraState shot{.rawPosition = LerpUnclamped(from.Position(), to.Position(), weight),
                           .rotation = SlerpUnclamped(from.rotation, to.rotation, weight),
                           .orthographicSize = LerpUnclamped(from.orthographicSize, to.orthographicSize, weight),
                           .fieldOfView = LerpUnclamped(from.fieldOfView, to.fieldOfView, weight)};
    // Only after the shot is made, as this destroys what `transition` and `from` refer to. The
    // weight was 1 here, so the next plain shot follows on smoothly.
    if (transition.elapsed >= transition.blend.Duration()) m_transition.reset();
    return shot;
}

void CameraBrain::Show(const CameraState& shot) {
    m_shown = shot;
    GetTransform().SetPosition(shot.Position());
    GetTransform().SetRotation(shot.rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        camera->orthographicSize = shot.orthographicSize;
        camera->fieldOfView = shot.fieldOfView;
    }
}

}  // namespace Engine
