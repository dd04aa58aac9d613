/*
 * Runs the world from opening to unloading. InitializeGame installs the collision matrix, puts the
 * score and the scene memory under this object's transform, and starts a coroutine that loads the
 * wardrobe and then the submarine. The loads report through callbacks, and the one for the
 * submarine fires the ready action. UnloadGame gives back the distance manager, destroys the pools
 * and the submarine, and empties the wardrobe reference.
 */
#include "worlds/marisel/map/world/game_manager_marisel.h"

#include "framework/analytics/ga_manager.h"
#include "framework/analytics/world_analytics.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/app_codes.h"
#include "framework/core/game_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/score/map_poolable_objects.h"
#include "worlds/marisel/map/score/player_customization_data.h"
#include "worlds/marisel/map/score/score_manager.h"
#include "worlds/marisel/map/world/layers.h"
#include "worlds/marisel/map/world/scene_info_submarine.h"
#include "worlds/marisel/map/world/scene_names.h"

using namespace Engine;

namespace WX::Manager {
namespace {

constexpr auto kApp = QY::Constants::Apps::CurrentAppName::Marisel;

// The maps wake their scenery only while it is on the screen, and measure from the camera in world units.
constexpr float kDistanceToUpdate = 40;
constexpr float kBoundsExtraSize = 1;

// Kept apart from the manager's fields so that the static PlayerCustomization() can read it
// without an instance. It holds the weak reference handed to the load callback, not the AssetRef
// itself.
struct WardrobeState {
    Ref<PlayerCustomizationData> customization;
};

}  // namespace

void GameManagerMarisel::Describe(Type<GameManagerMarisel>&) {}
ENGINE_REGISTER(GameManagerMarisel);

Ref<PlayerCustomizationData> GameManagerMarisel::PlayerCustomization() { return State<WardrobeState>().customization; }

void GameManagerMarisel::InitializeGame() {
    Constants::Layers::SetCollisionMatrixFromConstants();
    QY::WorldAnalytics::Opened(kApp);
    ScoreManager::Init(GetTransform());
    SceneInfoSubmarine::Init(GetTransform());
    StartRoutine(LoadAddressableResources());

    // The loan is paired with GiveBack() in UnloadGame.
    m_distanceManager.Take(GetTransform(), kDistanceToUpdate, kBoundsExtraSize);
}

// A failed wardrobe is only logged and the submarine is still loaded, so code that follows must
// cope with an empty PlayerCustomization().
Routine GameManagerMarisel::LoadAddressableResources() {
    co_await PlayerCustomizationData::LoadInstanceCR(kCustomizationAddress,
                                                     {this, &GameManagerMarisel::OnPlayerCustomizationInitialized});
    co_await NextFrame{};
    if (!m_customizationLoadSucceed) Log::Error("Customization could not be loaded!");
    co_await QY::AddressablesManager::LoadAssetPersistentAsyncCR<Template>(
        kPlayerAddress, {this, &GameManagerMarisel::OnPlayerLoaded}, {this, &GameManagerMarisel::OnPlayerFailed}, true);
}

// The finished flag is set before the early return, so whoever waits on
// HasFinishedLoadingWardrobe() is released by a failure too. Success has to be read separately.
void GameManagerMarisel::OnPlayerCustomizationInitialized(AssetRef<PlayerCustomizationData> data, bool succeeded) {
    m_customizationLoadSucceed = succeeded;
    m_customizationLoadFinished = true;
    if (!succeeded) return Log::Error("Customization Error When trying to assign!");
    State<WardrobeState>().customization = data.Weak();
}

// AutoCallOnGameInitializedAndLoadFirstScene() returns false, so the world is announced as ready
// here. The submarine is instantiated first, and the action is cleared as it fires, so a
// subscriber hears it once.
void GameManagerMarisel::OnPlayerLoaded(AssetRef<Template> playerTemplate) {
    Instantiate(playerTemplate);
    QY::GAManager::SetCurrentScreen(QY::ScreenType::main_menu_screen);
    OnAfterGameInitializedAction.InvokeAndClear();
}

// The ready action is not fired on this path.
void GameManagerMarisel::OnPlayerFailed(std::string address) {
    Log::Error("The submarine could not be loaded from {}: back to the carousel", address);
    if (const auto scenes = QY::ScenesManager::Instance()) {
        scenes->FadeAndLoadScene(QuilloryData::App::MainMenuSceneName, false, true, true, true);
    }
}

// Pools and submarine are looked up first, so a world left before they existed skips those steps
// and still reports that it was left.
void GameManagerMarisel::UnloadGame() {
    m_distanceManager.GiveBack();
    if (const auto pools = MapPoolableObjects::Instance()) Destroy(&pools->Owner());
    State<WardrobeState>().customization = nullptr;
    if (const auto player = PlayerControllerMarisel::Instance()) {
        QY::AddressablesManager::ReleaseAsset(player);
        Destroy(&player->Owner());
    }
    QY::WorldAnalytics::Left(kApp);
}

std::string GameManagerMarisel::GetMainMenuSceneName() const { return Constants::SceneNames::MainMenu; }

// Only the object that the singleton hands out reports, so a duplicate manager would not count the
// same pause twice.
void GameManagerMarisel::OnPause(bool paused) {
    if (Instance().GetHandle() == GetHandle()) QY::WorldAnalytics::Paused(kApp, paused);
}

void GameManagerMarisel::OnQuit() {
    if (Instance().GetHandle() == GetHandle()) QY::WorldAnalytics::Killed(kApp);
}

}  // namespace WX::Manager
