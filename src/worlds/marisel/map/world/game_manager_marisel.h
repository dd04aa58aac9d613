#pragma once

#include "engine/core/asset.h"
#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"
#include "framework/input/distance_manager_loan.h"

namespace Engine {
class Template;
}

namespace WX::Manager {

class PlayerCustomizationData;

/// Opens the undersea world for the hub: it loads the submarine's wardrobe and then the submarine, and only then says
/// that the world is ready. The world's score and its memory of the last map live under it, and go with it; the
/// framework's distance manager is only lent to it.
class GameManagerMarisel : public Singleton<GameManagerMarisel>, public QY::Interfaces::IGameManagerApp {
public:
    static constexpr char kPlayerAddress[] = "Marisel/Prefabs/Player/PlayerControllerMarisel.prefab";
    static constexpr char kCustomizationAddress[] = "MariselPlayerCustomizationData";

    static void Describe(Engine::Type<GameManagerMarisel>& type);

    /// Empty until the wardrobe has loaded, and again once the world is unloaded.
    static Engine::Ref<PlayerCustomizationData> PlayerCustomization();

    void InitializeGame() override;
    void UnloadGame() override;
    std::string GetMainMenuSceneName() const override;
    bool FirstSceneIsAddressable() const override { return true; }
    bool FadeOutAfterLoadingFirstScene() const override { return true; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return false; }

    void OnPlayerCustomizationInitialized(Engine::AssetRef<PlayerCustomizationData> data, bool succeeded);
    void OnPlayerLoaded(Engine::AssetRef<Engine::Template> playerTemplate);

    /// The wardrobe has loaded or failed to: without it, nothing is ever to unlock.
    bool HasFinishedLoadingWardrobe() const { return m_customizationLoadFinished; }

    bool m_customizationLoadSucceed = false;

private:
    Engine::Routine LoadAddressableResources();
    bool m_customizationLoadFinished = false;
    QY::DistanceManagerLoan m_distanceManager;
    /// Without its submarine the world cannot be played: the child goes back to the carousel.
    void OnPlayerFailed(std::string address);
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace WX::Manager
