#pragma once

#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"

/// The least that the game manager of an edition does, to be copied for a new one. Nothing in the app loads it.
class GameManagerAppExample : public Singleton<GameManagerAppExample>, public QY::Interfaces::IGameManagerApp {
public:
    /// It is ready at once, and so leaves `OnAfterGameInitializedAction` alone.
    void InitializeGame() override;
    void UnloadGame() override {}

    std::string GetMainMenuSceneName() const override { return "App_Main_Menu"; }
    bool FirstSceneIsAddressable() const override { return true; }
    bool FadeOutAfterLoadingFirstScene() const override { return true; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }

    void AddOnGameInitializedActionListener(Engine::Callback<> action) {
        OnAfterGameInitializedAction.Add(std::move(action));
    }

private:
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};
