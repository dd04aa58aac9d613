#pragma once

#include "framework/core/singleton.h"
#include "worlds/marisel/map/world/scene_names.h"

namespace WX::Manager {

/// Remembers the map (or the title screen) that the child left, so that a minigame or the paint shop returns to it.
class SceneInfoSubmarine : public Singleton<SceneInfoSubmarine> {
public:
    static void Describe(Engine::Type<SceneInfoSubmarine>& type);

    void LoadLastMapScene();
    /// From the name of the scene being left: a map or the title screen, else the title screen.
    void AssignMapScene(const std::string& sceneName);

    Constants::SceneNames::SceneName lastMapScene = Constants::SceneNames::SceneName::MainMenu;

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace WX::Manager
