// Components that tie their object to the main camera. Without one they do nothing.

#include "engine/ui/canvas.h"
#include "framework/core/constants.h"

using namespace Engine;
namespace Cam = QY::Constants::Cam;

/// Shows the canvas of its object through the main camera, unless it has a camera already.
class SetMainCameraAsScreenSpaceCameraCanvas : public Behaviour {
    void OnEnable() override {
        const Ref<Canvas> canvas = GetComponent<Canvas>();
        if (!canvas->camera && Cam::Main()) canvas->SetCamera(Cam::Main());
    }
};
ENGINE_REGISTER(SetMainCameraAsScreenSpaceCameraCanvas);

/// Follows the main camera on the axes that are not blocked.
class PositionSameAsCamera : public Behaviour {
public:
    static void Describe(Type<PositionSameAsCamera>& type) {
        type.Field("blockXPosition", &PositionSameAsCamera::blockXPosition);
        type.Field("blockYPosition", &PositionSameAsCamera::blockYPosition);
        type.Field("blockZPosition", &PositionSameAsCamera::blockZPosition);
    }

    bool blockXPosition = false;
    bool blockYPosition = false;
    bool blockZPosition = true;

private:
    void LateUpdate() override {
        const Ref<Camera> camera = Cam::Main();
        if (!camera) return;
        const glm::bvec3 blocked(blockXPosition, blockYPosition, blockZPosition);
        GetTransform().SetPosition(glm::mix(camera->GetTransform().Position(), GetTransform().Position(), blocked));
    }
};
ENGINE_REGISTER(PositionSameAsCamera);
