#pragma once

#include "engine/scene/behaviour.h"
#include "worlds/marisel/map/world/scene_names.h"

namespace Engine {
class Button;
class Image;
class Skeleton;
class Sprite;
}  // namespace Engine

namespace WX {

/// One map of the title screen: a pulsing picture that jumps, plays its figure and opens its map when tapped.
struct MapButton {
    static void Describe(Engine::Type<MapButton>& type);

    static constexpr float kDelayBeforeLoading = 0.25f;  ///< seconds

    /// `routineHost` runs the wait before the switch.
    void Init(const Engine::AssetRef<Engine::Sprite>& availableTexture, Engine::Ref<Engine::Behaviour> routineHost);
    void LoadScene();
    Engine::Routine LoadSceneAfterTime(float time);

    Constants::SceneNames::SceneName sceneToLoad = Constants::SceneNames::SceneName::SummerMap;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    std::string onClickedSound = "UI/title_screen/ui_title_screen_select_default";
    Engine::Ref<Engine::Skeleton> skeletonAnimation;  ///< in the world or on the canvas
    std::string m_sceneToLoad;
    Engine::Ref<Engine::Behaviour> host;
};

/// The title screen: four map buttons, while the submarine swims to and fro behind them.
class MainMenuCanvasWX : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MainMenuCanvasWX>& type);

    void InitButtons();
    void MoveHexleyToNextPosition();
    void StopMainMenuRoutinesAndHexleyMovement(const std::string& sceneName);

    Engine::AssetRef<Engine::Sprite> m_availableMapTexture;  ///< none keeps each button's own picture
    MapButton summerButton;
    MapButton winterButton;
    MapButton nightButton;
    MapButton alienButton;
    Engine::Ref<Engine::Transform> hexleyFirstTargetPosition;
    Engine::Ref<Engine::Transform> hexleySecondTargetPosition;
    float hexleySpeed = 7;
    bool m_goingFirstPosition = true;

private:
    void Start() override;
    void OnDestroy() override;
    Engine::Routine Begin();
    Engine::Routine ResetHexleyLoopAsync();
};

}  // namespace WX
