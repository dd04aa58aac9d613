#pragma once

#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"

namespace DM {

/// Opens and closes the world for the hub. The world's managers are its children, and go with it.
class GameManagerDM : public Singleton<GameManagerDM>, public QY::Interfaces::IGameManagerApp {
public:
    void InitializeGame() override;
    void UnloadGame() override;
    std::string GetMainMenuSceneName() const override;
    bool FirstSceneIsAddressable() const override { return false; }
    bool FadeOutAfterLoadingFirstScene() const override { return false; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }

    void AddOnGameInitializedActionListener(Engine::Callback<> action) { OnAfterGameInitializedAction.Add(action); }

private:
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace DM
