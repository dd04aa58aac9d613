/*
 * Loads and reloads the road, and opens the garage when the road fails. The two coroutines run as
 * tasks of the scenes manager, so they do not hang on an object of the scene being unloaded.
 */
#include "worlds/dunmarrow/driving/world/scene_tools.h"

#include "engine/scene/scene.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/dunmarrow/driving/world/constants.h"

using namespace Engine;

namespace DM::Tools::Scenes {
namespace {

Task<> ReloadRoad(Ref<QY::ScenesManager> manager) {
    co_await manager->UnloadActiveScene();
    // The fade camera is on only while the road is gone. It goes off again before the result is
    // looked at, so a failed load does not leave it on.
    manager->GetFadeCam()->SetActive(true);
    co_await NextFrame{};
    const bool loaded = co_await manager->LoadSceneAndSetActiveAsync(Constants::Scenes::Road, true);
    manager->GetFadeCam()->SetActive(false);
    if (!loaded) co_return FallBackToGarage();
    // Announces the road by hand, and only after a load that succeeded.
    manager->ForceInvokeOnSceneLoaded(Constants::Scenes::Road);
}

// Waits for a load in progress to end before it asks for the garage. The loading screen has to be
// stopped here, since LoadRoadScene leaves that to a road that may never get so far.
Task<> OpenGarageWhenAllowed(Ref<QY::ScenesManager> manager) {
    co_await Until([manager] { return !manager->IsLoadingScene(); });
    manager->StopLoadingAnimation();
    manager->FadeAndLoadSceneAddressable(Constants::Scenes::Garage);
}

}  // namespace

void LoadRoadScene() {
    if (const auto manager = QY::ScenesManager::Instance()) {
        manager->FadeAndLoadScene(Constants::Scenes::Road, /*sceneToLoadIsAddressable*/ true,
                                  /*unloadAllAddressables*/ false, /*fadeIn*/ true, /*fadeOut*/ false);
    }
}

void ReloadRoadSceneCR() {
    if (const auto manager = QY::ScenesManager::Instance()) manager->StartTask(ReloadRoad(manager));
}

void FallBackToGarage() {
    if (const auto manager = QY::ScenesManager::Instance()) manager->StartTask(OpenGarageWhenAllowed(manager));
}

}  // namespace DM::Tools::Scenes
