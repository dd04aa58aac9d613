#pragma once

#include <string>
#include <vector>

#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"
#include "hub/local_game_data_kv.h"

namespace KV::Managers {

/// Where the start-up hands over to the hub. It fetches the order of the planets, and holds the open world's manager.
class GameManagerKV : public Singleton<GameManagerKV>, public QY::Interfaces::IGameManagerApp {
public:
    /// The remote setting that holds the address of a carousel template.
    static constexpr char kSelectionMenuRemoteVariableName[] = "kv_selection_menu_path";

    static void Describe(Engine::Type<GameManagerKV>& type);

    /// Of the world that is loaded over the hub; empty while there is only the carousel.
    static Engine::Ref<IGameManagerApp> LocalAppGameManager();
    static std::string GetShortLocalAppCode();
    /// Unloads the world that was loaded before.
    static void SetLocalAppGameManager(Engine::Ref<IGameManagerApp> gameManager,
                                       Engine::Ref<Engine::SceneObject> sceneObject);
    static void UnloadLocalGame();

    void InitializeGame() override;
    void UnloadGame() override {}
    std::string GetMainMenuSceneName() const override;
    bool FirstSceneIsAddressable() const override { return false; }
    bool FadeOutAfterLoadingFirstScene() const override { return false; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }

    /// The order that the app was installed with, whatever the server has sent.
    const std::vector<std::string>& BuiltInOrder() const { return m_builtInOrder; }

    /// Once the carousel has its planets: they were read ahead behind the splash.
    void LetGoOfPlanetsReadAhead();

    /// For diagnosis: these refresh the remote settings and log those that the hub reads.
    void UpdateRemoteSettings();
    void ForceUpdateRemoteSettings();

    bool usePlanetsOrderFromServer = false;
    std::vector<std::string> planetsInOrder;  ///< template addresses
    /// The world that the child last started.
    Engine::AssetRef<LocalGameDataKV> SelectedGameData;
    bool GameInitialized = false;

private:
    void OnCreated() override;
    void OnGameInitializedAction();
    void OnPlanetsOrderedFileFoundOnline(const std::string& text);
    void OnPlanetsNotFound() { OnGameInitializedAction(); }
    void RemoteSettings_Completed(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);
    /// One planet a frame, while the splash plays: read all at once as the carousel is built, they would make one
    /// long frame.
    Engine::Routine ReadPlanetsAhead(std::vector<std::string> addresses);

    std::vector<std::string> m_builtInOrder;
    Engine::RoutineHandle m_readingPlanetsAhead;
    std::vector<Engine::AssetRef<Engine::Template>> m_planetsReadAhead;
    Engine::Ref<Engine::SceneObject> m_localAppManagerSceneObject;
};

}  // namespace KV::Managers
