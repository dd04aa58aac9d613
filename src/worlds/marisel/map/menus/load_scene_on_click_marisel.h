#pragma once

#include "engine/scene/behaviour.h"
#include "worlds/marisel/map/world/scene_names.h"

namespace Engine {
class Button;
}

namespace WX {

class MapCounter;

/// A button of the world's menus that opens one of its scenes, and reports the tap under the map's code.
class LoadSceneOnClickMarisel : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LoadSceneOnClickMarisel>& type);

    void UpdateLoadSceneButtonUI();
    void OnButtonClicked() { LogAndLoadScene(); }
    void LogAndLoadScene();

    Constants::SceneNames::SceneName sceneName = Constants::SceneNames::SceneName::SummerMap;
    bool setColors = true;
    bool useGoBackSound = false;
    std::string openSceneSound;
    bool logEvent = false;
    Engine::Ref<MapCounter> mapCounter;
    std::string eventName = "click_";

private:
    void Start() override;
    void OnEnable() override;

    Engine::Ref<Engine::Button> m_button;
};

/// Opens the panel of other games from the title screen, and reports the tap.
class DisplayOtherGames : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DisplayOtherGames>& type);

    Engine::Ref<Engine::SceneObject> OtherGamePanel;
    Engine::Ref<Engine::Button> IconButton;

private:
    void Start() override;
};

class GATitleScreenOtherGamesLogWX : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GATitleScreenOtherGamesLogWX>& type);

    void OnButtonClicked();

private:
    void Start() override;
};

/// Now and then, one of its children wiggles.
class RotateUIChildren : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RotateUIChildren>& type);

    Engine::Vec2 m_minMaxTimeToRotate{1, 5};      ///< seconds between wiggles
    Engine::Vec2 m_targetAngleAndTime{5, 0.05f};  ///< degrees, seconds a swing
    int m_loops = 4;
    std::vector<Engine::Ref<Engine::Transform>> m_children;

private:
    void Wake() override;
    void Update() override;
    void OnDisable() override;

    float m_timer = 0;
    float m_timeMax = 0;
};

}  // namespace WX
