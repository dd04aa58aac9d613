#pragma once

#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"

namespace Cognara {

/// The learning levels' manager: the hub holds it while the world is open. The levels ask it whether to go on to the
/// next one when they end.
class GameManager_Cognara : public Singleton<GameManager_Cognara>, public QY::Interfaces::IGameManagerApp {
public:
    static void Describe(Engine::Type<GameManager_Cognara>& type);

    void InitializeGame() override;
    void UnloadGame() override;
    std::string GetMainMenuSceneName() const override;
    bool FirstSceneIsAddressable() const override { return false; }
    bool FadeOutAfterLoadingFirstScene() const override { return true; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }

    bool LoadNextLevelOnComplete = true;

private:
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace Cognara
