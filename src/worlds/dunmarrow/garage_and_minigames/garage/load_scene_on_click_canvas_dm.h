#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/driving/world/cloud_analytics.h"
#include "worlds/dunmarrow/driving/world/constants.h"

namespace Engine {
class Button;
}

namespace DM {

/// A UI button that opens one of the world's scenes, or the hub.
class LoadSceneOnClickCanvasDM : public Engine::Behaviour {
public:
    using ScenesNames = Constants::Scenes::ScenesNames;

    static void Describe(Engine::Type<LoadSceneOnClickCanvasDM>& type);

    void LoadScene();

    Engine::Ref<Engine::Button> button;                  ///< its object's own by default
    ScenesNames sceneName = ScenesNames::ScenesManager;  ///< `TitleScreen` is the hub
    SoundString onClickSound{"SFX/UI/UI_Return_02"};
    std::string cloudScreenToLoadName;  ///< reported unless it is empty
    ScreenTypeDunmarrow cloudScreenToLoadType = ScreenTypeDunmarrow::Game;
    bool endMinigame = false;
    bool setPopupScreen = false;
    std::string popupScreenName = "mainMenu";

private:
    void Start() override;
    void Report() const;
};

}  // namespace DM
