#pragma once

#include <functional>

#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"

/// The video world's manager. The world lives inside the hub's scene, so it has nothing to start or to load; while the
/// video menu is open the hub holds it as the open world's manager, as it holds that of a world it has loaded.
class GameManagerQuelvo : public Singleton<GameManagerQuelvo>, public QY::Interfaces::IGameManagerApp {
public:
    static constexpr char kAddress[] = "Quelvo_GameManager";

    /// Loads the manager from its template and hands it to the hub, unless the hub holds it already. Nothing is handed
    /// over when `owner` has gone, or `stillWanted` says no, by the time the template has come.
    static void Hold(Engine::Behaviour& owner, std::function<bool()> stillWanted);
    /// The hub lets it go, if it is the manager that the hub holds.
    static void Release();
    static bool IsHeld();

    void InitializeGame() override {}
    void UnloadGame() override {}
    std::string GetMainMenuSceneName() const override { return "Main"; }
    bool FirstSceneIsAddressable() const override { return false; }
    bool FadeOutAfterLoadingFirstScene() const override { return true; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }
};
