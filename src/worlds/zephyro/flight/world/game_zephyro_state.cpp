/*
 * Holds the current plane and swaps it on request. ChangePlane notes the wanted code, announces
 * the change and fetches the data, either at once from resources or later through addressables;
 * both ways end in OnPlaneLoaded, which checks the plane against the noted code before putting it
 * on. Init seeds this with the initial plane, and the guard in ChangePlane keeps that from loading
 * anything.
 */
#include "worlds/zephyro/flight/world/game_zephyro_state.h"

#include "engine/assets/assets.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/game_manager.h"
#include "framework/core/logger.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr std::string_view kAssetEnding = ".asset";

}  // namespace

void GameZephyroState::Describe(Type<GameZephyroState>& type) {
    using Self = GameZephyroState;
    type.Field("InitialPlane", &Self::InitialPlane);
    type.Field("PlayerTemplate", &Self::PlayerTemplate);
    type.Field("PlayerModules", &Self::PlayerModules);
    type.Field("CamModules", &Self::CamModules);
    type.Field("CurrentMapCode", &Self::CurrentMapCode);
    type.Field("loadFromAddressables", &Self::loadFromAddressables);
    type.Field("ResourcesFolder", &Self::ResourcesFolder);
    type.Operation("ChangePlane", &Self::ChangePlane);
}
ENGINE_REGISTER(GameZephyroState);

void GameZephyroState::AfterLoad() { CurrentPlane = InitialPlane; }

void GameZephyroState::Init() {
    if (m_init) return;
    if (InitialPlane && InitialPlane->PlayerCode) {
        // With the current plane set first, ChangePlane finds the codes equal: it records the
        // requested code and returns, with no load and no event.
        CurrentPlane = InitialPlane;
        ChangePlane(InitialPlane->Code());
    } else {
        Log::Error("Please assign an initial player");
    }
    // Set after a failure too, so a missing initial plane is logged once and not at each call.
    m_init = true;
}

// The folder must end in a slash, as nothing adds one. With the default folder, code "red" gives
// "Zephyro_Modular_Variables/Player_Zephyro/red/red_Data", preceded by the app code and a slash
// when loading from addressables.
std::string GameZephyroState::PlaneAddress(const std::string& playerCode) const {
    std::string folder = ResourcesFolder;
    if (loadFromAddressables) folder = QY::GameManager::LocalAppCode() + "/" + folder;
    return folder + playerCode + "/" + playerCode + "_Data";
}

void GameZephyroState::ChangePlane(const std::string& playerCode) {
    // Noted before the early return, so going back to the current plane cancels a load under way:
    // with A on, ask for B, then A, and B is dropped when it arrives.
    m_requestedCode = playerCode;
    if (CurrentPlane && CurrentPlane->Code() == playerCode) return;
    // Tells of a request, not of a success: if the load fails or its plane is dropped, no
    // OnPlaneChanged follows from it.
    if (PlayerModules) Raise(PlayerModules->BeforePlaneChanged);

    std::string path = PlaneAddress(playerCode);
    if (!loadFromAddressables) {
        const auto plane = Assets::FindResource<PlayerZephyroData>(path);
        // On this path the plane is changed before ChangePlane returns.
        OnPlaneLoaded(plane);
        return;
    }
    if (!path.ends_with(kAssetEnding)) path += kAssetEnding;
    QY::AddressablesManager::LoadAssetPersistentAsync<PlayerZephyroData>(path, {this, &GameZephyroState::OnPlaneLoaded},
                                                                         {this, &GameZephyroState::OnError},
                                                                         /*keepBetweenScenes=*/true);
}

void GameZephyroState::OnPlaneLoaded(AssetRef<PlayerZephyroData> newPlane) {
    if (!newPlane) return OnError("new plane is null!");
    // Loads finish in any order: a plane that is no longer wanted is dropped rather than put on over the last choice.
    if (newPlane->Code() != m_requestedCode) {
        QY::Trace("Player", "Dropped plane {}: {} was asked for since", newPlane->Code(), m_requestedCode);
        return;
    }
    // Asking twice for the same plane can start two loads; the second to arrive ends here and
    // raises nothing.
    if (CurrentPlane == newPlane) return;
    // Assigned before the event and the update, so that whoever reads the state from there gets
    // the new plane.
    CurrentPlane = newPlane;
    if (PlayerModules) Raise(PlayerModules->OnPlaneChanged);
    if (const auto player = PlayerControllerZephyro::Instance()) player->UpdateModularPlane();
}

void GameZephyroState::OnError(const std::string& path) { Log::Error("plane could not be loaded. Info: {}", path); }

}  // namespace ZEPHYRO
