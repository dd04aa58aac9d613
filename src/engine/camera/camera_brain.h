#pragma once

#include <optional>

#include "engine/camera/camera_blend.h"
#include "engine/camera/virtual_camera.h"

namespace Engine {

/// On the real camera: after the late update, gives it the shot of the best virtual camera. The first is taken at once
/// and later ones are blended to; a blend that is interrupted goes on from where the view is.
class CameraBrain : public Behaviour {
public:
    static void Describe(Type<CameraBrain>& type);

    /// The camera that is shown or being blended to. A change of priorities counts at once.
    Ref<VirtualCamera> ActiveCamera() const;
    /// Also true between such a change and the blend's first frame.
    bool IsBlending() const;

    /// Read when a blend begins.
    CameraBlend defaultBlend;

private:
    friend class CameraRig;

    struct Transition {
        CameraBlend blend;
        Ref<VirtualCamera> outgoing;  ///< keeps `from` moving while it is enabled
        CameraState from;
        float elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Forget();
    void Direct();
    void SwitchTo(VirtualCamera& camera);
    CameraState Blended(const CameraState& to);
    void Show(const CameraState& shot);

    Ref<VirtualCamera> m_live;
    std::optional<CameraState> m_shown;
    std::optional<Transition> m_transition;
};

}  // namespace Engine
