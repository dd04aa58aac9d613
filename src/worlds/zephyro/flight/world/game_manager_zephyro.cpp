/*
 * Runs a visit to the flight world from InitializeGame to UnloadGame, and reports its opening,
 * pauses, quitting and leaving for the edition in m_app. The static members find the manager
 * through Instance() and read the state asset it holds, which decides the current plane. The
 * plane's scene object is made lazily: GetPlayerInstance adopts or instantiates it once, then
 * hands out the same one until unloading destroys it.
 */
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

#include "engine/core/log.h"
#include "framework/analytics/world_analytics.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/game_manager.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

using QY::Constants::Apps::CurrentAppName;

// What wakes near the camera, and how far round it: the map's scenery is spread widely.
constexpr float kDistanceToUpdate = 40;
constexpr float kBoundsExtraSize = 2;

std::optional<CurrentAppName> EditionOf(GameManagerZephyro::AppCode app) {
    switch (app) {
        case GameManagerZephyro::AppCode::Zephyro:
            return CurrentAppName::Zephyro;
        case GameManagerZephyro::AppCode::Starvane:
            return CurrentAppName::Starvane;
    }
    // A number outside the enum, say 2 from scene data, matches no case and ends here; the callers
    // then skip their report.
    return std::nullopt;
}

}  // namespace

void GameManagerZephyro::Describe(Type<GameManagerZephyro>& type) {
    using Self = GameManagerZephyro;
    type.Field("m_app", &Self::m_app);
    type.Field("autoFadeOut", &Self::autoFadeOut);
    type.Field("State", &Self::State).Required();
    type.Field("FirstPlanePicked", &Self::FirstPlanePicked);
}
ENGINE_REGISTER(GameManagerZephyro);

void GameManagerZephyro::InitializeGame() {
    if (State) State->Init();
    if (const auto edition = EditionOf(m_app)) QY::WorldAnalytics::Opened(*edition);
    // A visit starts with no plane picked, whatever an earlier one left in the shared variable.
    if (FirstPlanePicked) FirstPlanePicked->SetFalse();
    m_distanceManager.Take(GetTransform(), kDistanceToUpdate, kBoundsExtraSize);
}

void GameManagerZephyro::UnloadGame() {
    // Set before the plane is destroyed, so that a GetPlayerInstance call during the unloading
    // cannot make a new one.
    m_isUnloadingGame = true;
    m_distanceManager.GiveBack();
    if (const auto edition = EditionOf(m_app)) QY::WorldAnalytics::Left(*edition);
    if (m_playerGO) Destroy(m_playerGO);
    if (State && State->CurrentPlane) QY::AddressablesManager::ReleaseAsset(State->CurrentPlane);
    // Dropped last, because the release above reads CurrentPlane through it. From here on the
    // static getters find no state.
    State = {};
}

std::string GameManagerZephyro::GetMainMenuSceneName() const {
    // Anything but Starvane gets the Zephyro menu, a number outside the enum included.
    return m_app == AppCode::Starvane ? "Starvane_Main_Menu" : "Zephyro_Main_Menu";
}

void GameManagerZephyro::OnPause(bool paused) {
    if (const auto edition = EditionOf(m_app)) QY::WorldAnalytics::Paused(*edition, paused);
}

void GameManagerZephyro::OnQuit() {
    if (const auto edition = EditionOf(m_app)) QY::WorldAnalytics::Killed(*edition);
}

AssetRef<PlayerZephyroModularData> GameManagerZephyro::PlayerModules() {
    const auto manager = Instance();
    return manager && manager->State ? manager->State->PlayerModules : AssetRef<PlayerZephyroModularData>();
}

bool GameManagerZephyro::HasPlayerSceneObject() { return Instance() && Instance()->m_playerGO; }

Ref<SceneObject> GameManagerZephyro::GetPlayerInstance() {
    const auto manager = Instance();
    if (!manager) {
        Log::Error("Game not initialized. Could not retrieve player instance");
        return {};
    }
    // Covers a caller that comes before InitializeGame; once the state is initialized this returns
    // at once.
    if (manager->State) manager->State->Init();
    if (!manager->m_isUnloadingGame && !manager->m_playerGO && manager->State) {
        // A plane that already stands in the scene is adopted, so that no second one is made
        // beside it.
        if (const auto existing = PlayerControllerZephyro::Instance()) {
            manager->m_playerGO = existing->Owner();
        } else if (manager->State->PlayerTemplate) {
            manager->m_playerGO = Instantiate(manager->State->PlayerTemplate);
        }
        if (manager->m_playerGO && manager->m_playerGO->GetComponent<PlayerControllerZephyro>()) {
            PlayerControllerZephyro::Init();
            // OnPlaneLoaded skips the update while there is no player, so a plane chosen that
            // early gets its parts put on here.
            if (manager->State->CurrentPlane && PlayerControllerZephyro::Instance())
                PlayerControllerZephyro::Instance()->UpdateModularPlane();
        }
    }
    // Still empty when the world is unloading with its plane gone, when there is no state, or when
    // there is neither a plane in the scene nor a template.
    if (!manager->m_playerGO) {
        Log::Error("Player could not be init!");
        return {};
    }
    // An adopted plane would otherwise go away with the scene it was found in.
    manager->m_playerGO->KeepAcrossScenes();
    return manager->m_playerGO;
}

void GameManagerZephyro::AssignPlayerModularDataIfNull(AssetRef<PlayerZephyroModularData>& modules) {
    if (modules) return;
    const auto found = PlayerModules();
    if (!found) return Log::Error("Player data is null");
    modules = found;
}

void GameManagerZephyro::AssignCameraModularDataIfNull(AssetRef<CameraZephyroData>& camera) {
    if (camera) return;
    const auto manager = Instance();
    // CamModules is tested as well, so an unset one is logged and the caller's reference stays
    // empty.
    if (!manager || !manager->State || !manager->State->CamModules) return Log::Error("Camera data is null");
    camera = manager->State->CamModules;
}

void GameManagerZephyro::AssignGameStateIfNull(AssetRef<GameZephyroState>& state) {
    if (state) return;
    const auto manager = Instance();
    if (!manager || !manager->State) return Log::Error("Could not assign state");
    state = manager->State;
}

}  // namespace ZEPHYRO
