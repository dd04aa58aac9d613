#pragma once

#include <vector>

#include "worlds/scrivel_tanzor/tanzor/game_manager_app_tanzor.h"

namespace Engine {
class Image;
class RawImage;
}  // namespace Engine

namespace VBTANZOR {

/// Shows the chosen picture as this mode cuts it, and starts the game.
class TanzorSelectGameModeButton : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TanzorSelectGameModeButton>& type);

    void LoadMainGame();
    void SetDifficultyFeedback(Engine::Color color);
    void SetDifficultyFeedback();

    GameMode gameMode = GameMode::Jigsaw;
    Engine::Ref<Engine::RawImage> tanzorImage;
    Engine::Ref<Engine::Image> frameImage;
    Engine::Ref<Engine::SceneObject> easy, medium, hard;  ///< the one of the present difficulty shows
    std::string onClickSound = "tanzor_game_selected.mp3";

private:
    void Start() override;
    void OnEnable() override;
};

class TanzorSelectGameDifficultyButton : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TanzorSelectGameDifficultyButton>& type);

    void OnButtonClicked();
    void SelectDifficulty();
    void SetNotSelected();

    GameDifficulty difficulty = GameDifficulty::Easy;
    float difficultySelectedScale = 1.2f;
    Engine::Color difficultyColor;
    Engine::Ref<Engine::Transform> selectedBackground;
    std::string onClickSound = "tanzor_sfx_ui_back_one_shot_a.ogg";
    float onClickPitch = 1;
    std::vector<Engine::Ref<TanzorSelectGameDifficultyButton>> otherButtons;
    std::vector<Engine::Ref<TanzorSelectGameModeButton>> gameModeSelectors;  ///< by default, all in the scene

private:
    void Start() override;
};

}  // namespace VBTANZOR
