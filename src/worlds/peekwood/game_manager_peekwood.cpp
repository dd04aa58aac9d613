/*
 * Sets the world up when it opens and hands control back to the framework when it closes.
 * InitializeGame starts two independent loads whose callbacks fill TouchPosition and
 * SoundController, so either may still be empty while the world is already running. UnloadGame
 * releases both and creates the touch manager again.
 */
#include "worlds/peekwood/game_manager_peekwood.h"

#include "framework/analytics/world_analytics.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/game_manager.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "worlds/peekwood/constants.h"
#include "worlds/peekwood/sound_controller_peekwood.h"

using namespace Engine;
using QY::Constants::Apps::CurrentAppName;

namespace PEEKWOOD {

void GameManagerPeekwood::Describe(Type<GameManagerPeekwood>& type) {
    type.Field("TouchPosition", &GameManagerPeekwood::TouchPosition);
    type.Field("SoundController", &GameManagerPeekwood::SoundController);
}
ENGINE_REGISTER(GameManagerPeekwood);

std::string GameManagerPeekwood::GetMainMenuSceneName() const { return Constants::ScenesNames::TitleScreen; }

void GameManagerPeekwood::InitializeGame() {
    Init();
    if (const Ref<QY::TouchManager> touch = QY::TouchManager::Instance()) Destroy(touch->Owner());
    // Both loads complete on their own, after the first scene has been asked for.
    QY::AddressablesManager::LoadAssetAsync<QY::Modular::Vector3Variable>(
        kTouchPositionVariableAddress, {this, &GameManagerPeekwood::OnTouchPositionLoaded},
        {this, &GameManagerPeekwood::OnTouchPositionFailed});
    QY::AddressablesManager::LoadAssetAsync<Template>(kSoundManagerPeekwoodTemplateAddress,
                                                      {this, &GameManagerPeekwood::OnSoundControllerLoaded},
                                                      {this, &GameManagerPeekwood::OnSoundControllerFailed});
}

void GameManagerPeekwood::OnTouchPositionLoaded(AssetRef<QY::Modular::Vector3Variable> variable) {
    TouchPosition = std::move(variable);
}

// TouchPosition stays empty after a failure, so its users have to test it before reading.
void GameManagerPeekwood::OnTouchPositionFailed(std::string message) {
    Logger::Log("ModularVariable", "touchPosition variable not set, can not start interactable script on " +
                                       Owner().Name() + " - Message: " + message);
}

void GameManagerPeekwood::OnSoundControllerLoaded(AssetRef<Template> loaded) {
    // The whole template is instantiated under this manager, and just the controller on its root
    // object is kept. An instance without that component is of no use and is removed again.
    const Ref<SceneObject> instance = Instantiate(loaded, {.parent = GetTransform()});
    SoundController = instance ? instance->GetComponent<SoundControllerPeekwood>() : nullptr;
    if (!SoundController) {
        Log::Error("Please add local sound controller!");
        Destroy(instance);
    }
}

void GameManagerPeekwood::OnSoundControllerFailed(std::string message) {
    Log::Error("Please add local sound controller! Error Message: {}", message);
}

void GameManagerPeekwood::UnloadGame() {
    TouchPosition = {};
    // The new touch manager goes under the framework's manager if there is one, and otherwise is
    // created without a parent.
    if (const Ref<QY::GameManager> framework = QY::GameManager::Instance())
        QY::TouchManager::Init(framework->GetTransform());
    else
        QY::TouchManager::Init();
    // The load may have failed or not finished, hence the test. The owner is destroyed, not just
    // the component, because OnSoundControllerLoaded created the whole object.
    if (SoundController) Destroy(SoundController->Owner());
    QY::WorldAnalytics::Left(CurrentAppName::Peekwood);
}

void GameManagerPeekwood::OnPause(bool paused) { QY::WorldAnalytics::Paused(CurrentAppName::Peekwood, paused); }

void GameManagerPeekwood::OnQuit() { QY::WorldAnalytics::Killed(CurrentAppName::Peekwood); }

}  // namespace PEEKWOOD
