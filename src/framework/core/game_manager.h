#pragma once

#include <string>

#include "engine/assets/load_handle.h"
#include "framework/core/app_codes.h"
#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"

namespace QY {

/// The first component to wake. It brings up the managers, loads the app's own game manager and, after the splash,
/// the first scene.
class GameManager : public Singleton<GameManager> {
public:
    /// The remote setting that holds the address of the hub's top menu.
    static constexpr char kTopMenuRemoteVariableName[] = "top_menu_path";

    static void Describe(Engine::Type<GameManager>& type);

    /// The code of the edition in use, hub or world. Addresses of sounds and atlases are built from it.
    static std::string LocalAppCode();
    static void SetLocalApp(std::string currentApp);
    static void SetLocalApp(Constants::Apps::CurrentAppName currentApp);

    void Wake() override;

    /// Empty until it has been loaded.
    Engine::Ref<Interfaces::IGameManagerApp> MainGameManager;

    /// Whether the first scene has been asked for and what it needs ahead is loaded: the splash's frames are free.
    bool FirstScenePreloadIsOver() const {
        return m_firstSceneAsked && (!m_firstScenePreload.IsValid() || m_firstScenePreload.IsDone());
    }

private:
    void OnCreated() override;
    void CreateManagers();
    void InitializeLocalGameManager();
    void OnMainAppLoadedGO(Engine::AssetRef<Engine::Template> result);
    void LoadFirstScene();
    void OnSplashScreenFinished();

    /// What the first scene needs, loaded while the splash plays and held until that scene is open.
    Engine::LoadHandle m_firstScenePreload;
    bool m_firstSceneAsked = false;
};

}  // namespace QY
