#pragma once

#include "engine/scene/behaviour.h"
#include "worlds/dunmarrow/driving/input/interactable.h"

namespace DM {

class ZevivoduvSceneController;

/// What the roller and the shower share: one finger leads them, from wherever it is on the screen.
class WashTool : public Engine::Behaviour, public Interfaces::IInteractable {
public:
    static constexpr float kWholeScreen = 100;  ///< a distance within which every finger lies

    bool canUseTool = true;
    bool isUsingTool = false;
    bool allowInteraction = true;  ///< its finger is clear of the back button

protected:
    /// One step from `from` towards `to`. It aims a little in front of the scene, which makes it slow down at the end.
    static Engine::Vec3 StepTowards(Engine::Vec3 from, Engine::Vec2 to, float speed);

    ZevivoduvSceneController& Wash() const;
    /// Where its finger is in the world. It also sets `allowInteraction`.
    Engine::Vec2 ReadFinger();
};

}  // namespace DM
