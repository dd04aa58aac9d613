#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"

/// The video world's manager. It has nothing to start: in Kestrova the world lives inside the hub's scene.
class GameManagerQuelvo : public Singleton<GameManagerQuelvo>, public QY::Interfaces::IGameManagerApp {
public:
    void InitializeGame() override {}
    void UnloadGame() override {}
    std::string GetMainMenuSceneName() const override { return "Main"; }
    bool FirstSceneIsAddressable() const override { return false; }
    bool FadeOutAfterLoadingFirstScene() const override { return true; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }
};
ENGINE_REGISTER(GameManagerQuelvo);
