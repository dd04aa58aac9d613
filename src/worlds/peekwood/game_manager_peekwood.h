#pragma once

#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"
#include "framework/modular/variables.h"

namespace PEEKWOOD {

class SoundControllerPeekwood;

/// The seek-and-find world's manager. While the world is open the framework's touch manager is gone: every touch goes
/// through the world's own gestures. It holds the touch position that the search writes and the scenery reads, and
/// the sound controller that answers the world's sound events.
class GameManagerPeekwood : public Singleton<GameManagerPeekwood>, public QY::Interfaces::IGameManagerApp {
public:
    static constexpr char kTouchPositionVariableAddress[] =
        "Peekwood/Modular_System/Variables/States/peekwood_touchPosition.asset";
    static constexpr char kSoundManagerPeekwoodTemplateAddress[] =
        "Peekwood/Templates/Music/Peekwood_SoundController.template";

    static void Describe(Engine::Type<GameManagerPeekwood>& type);

    void InitializeGame() override;
    void UnloadGame() override;
    std::string GetMainMenuSceneName() const override;
    bool FirstSceneIsAddressable() const override { return true; }
    bool FadeOutAfterLoadingFirstScene() const override { return true; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }

    Engine::AssetRef<QY::Modular::Vector3Variable> TouchPosition;
    Engine::Ref<SoundControllerPeekwood> SoundController;

private:
    void OnPause(bool paused) override;
    void OnQuit() override;

    void OnTouchPositionLoaded(Engine::AssetRef<QY::Modular::Vector3Variable> variable);
    void OnTouchPositionFailed(std::string message);
    void OnSoundControllerLoaded(Engine::AssetRef<Engine::Template> loaded);
    void OnSoundControllerFailed(std::string message);
};

}  // namespace PEEKWOOD
