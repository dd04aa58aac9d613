#pragma once

#include <vector>

#include "engine/ui/canvas_group.h"

/// What happens when the child says that her painting is done.
class ScrivelPlayAnimationBase : public Engine::Behaviour {
public:
    virtual void SetToStartState() {}
    virtual void Play(Engine::Callback<> /*onFinished*/) {}
};

namespace VBSCRIVEL {

/// What an ending that the canvas has loaded needs of the canvas's scene.
class ILoadedEnding {
public:
    virtual void Attach(std::vector<Engine::Ref<Engine::CanvasGroup>> canvasesToHide,
                        Engine::Ref<Engine::SceneObject> objectToDeactivate, Engine::Ref<Engine::Transform> card) = 0;

protected:
    virtual ~ILoadedEnding() = default;
};

}  // namespace VBSCRIVEL
