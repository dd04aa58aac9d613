#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/game_manager_app.h"
#include "worlds/simmerly/recipe_engine/simmerly_constants.h"

namespace SIMMERLY {

/// The kitchen world's manager. It has nothing to prepare: the world is ready as soon as it is made.
class GameManagerSimmerly : public Engine::Behaviour, public QY::Interfaces::IGameManagerApp {
public:
    static void Describe(Engine::Type<GameManagerSimmerly>& type);

    void InitializeGame() override {}
    void UnloadGame() override {}
    std::string GetMainMenuSceneName() const override { return Constants::SceneNames::MainMenu; }
    bool FirstSceneIsAddressable() const override { return false; }
    bool FadeOutAfterLoadingFirstScene() const override { return true; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }

private:
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace SIMMERLY
