#pragma once

#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"
#include "framework/input/distance_manager_loan.h"
#include "worlds/zephyro/flight/world/game_zephyro_state.h"

namespace ZEPHYRO {

/// Opens and closes the flight world for the hub, for either edition, and keeps the one plane that flies through all
/// its scenes. Scene objects reach the plane, the state and the shared variables through its static members.
class GameManagerZephyro : public Singleton<GameManagerZephyro>, public QY::Interfaces::IGameManagerApp {
public:
    enum class AppCode { Zephyro = 0, Starvane = 1 };

    static void Describe(Engine::Type<GameManagerZephyro>& type);

    void InitializeGame() override;
    void UnloadGame() override;
    std::string GetMainMenuSceneName() const override;
    bool FirstSceneIsAddressable() const override { return true; }
    bool FadeOutAfterLoadingFirstScene() const override { return autoFadeOut; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }

    AppCode App() const { return m_app; }
    bool IsUnloadingGame() const { return m_isUnloadingGame; }
    void SetIsUnloadingGame(bool unloading) { m_isUnloadingGame = unloading; }
    void AddOnGameInitializedActionListener(Engine::Callback<> action) { OnAfterGameInitializedAction.Add(action); }

    /// Each is empty without a manager or a state.
    static Engine::AssetRef<PlayerZephyroModularData> PlayerModules();
    static bool HasPlayerSceneObject();
    /// The persistent plane, made on the first call. Empty, with an error, when there is no manager.
    static Engine::Ref<Engine::SceneObject> GetPlayerInstance();
    /// Fill a reference that scene data left empty; one that is set stays as it is.
    static void AssignPlayerModularDataIfNull(Engine::AssetRef<PlayerZephyroModularData>& modules);
    static void AssignCameraModularDataIfNull(Engine::AssetRef<CameraZephyroData>& camera);
    static void AssignGameStateIfNull(Engine::AssetRef<GameZephyroState>& state);

    AppCode m_app = AppCode::Zephyro;
    bool autoFadeOut = true;
    Engine::AssetRef<GameZephyroState> State;
    Engine::AssetRef<QY::Modular::BoolVariable> FirstPlanePicked;

private:
    void OnPause(bool paused) override;
    void OnQuit() override;

    Engine::Ref<Engine::SceneObject> m_playerGO;
    bool m_isUnloadingGame = false;
    QY::DistanceManagerLoan m_distanceManager;
};

}  // namespace ZEPHYRO
