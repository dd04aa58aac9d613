#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Camera;
}

namespace DM {

/// Zooms a second camera with the main one. Its first child keeps its size on the screen.
class CopyMainCameraSize : public Engine::Behaviour {
private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Camera> cam;
    float startCamSize = 1;
    Engine::Ref<Engine::Transform> child;
    Engine::Vec3 startChildSize{1};
};

}  // namespace DM
