/*
 * Brings the hub up and keeps track of the world opened over it. At the start it settles the order
 * of the planets, from the server or from the built-in list, begins to read them ahead and then
 * tells its listeners that the game is initialized. The open world's manager lies in engine state
 * behind static methods, which also work while there is no instance. A new world is set only after
 * the one before has been unloaded.
 */
#include "hub/game_manager_kv.h"

#include <ranges>

#include "engine/storage/remote_settings.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/content/addressables_manager.h"
#include "framework/content/www_utility.h"
#include "framework/core/game_manager.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "hub/constants.h"

using namespace Engine;

namespace Apps = QY::Constants::Apps;

namespace KV::Managers {
namespace {

struct OpenWorld {
    Ref<QY::Interfaces::IGameManagerApp> manager;
};

// Nothing is trimmed or dropped: "a,,b" gives "a", an empty piece and "b", and a line end would
// stay in the last address.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(text, ',')) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

}  // namespace

void GameManagerKV::Describe(Type<GameManagerKV>& type) {
    type.Field("usePlanetsOrderFromServer", &GameManagerKV::usePlanetsOrderFromServer);
    type.Field("planetsInOrder", &GameManagerKV::planetsInOrder);
    type.Operation("UpdateRemoteSettings", &GameManagerKV::UpdateRemoteSettings);
    type.Check([](const GameManagerKV& self, Checker& checker) {
        for (const std::string& address : self.planetsInOrder) CheckAddress(address, checker);
    });
}
ENGINE_REGISTER(GameManagerKV);

void GameManagerKV::OnCreated() {
    // Copied before an answer from the server can replace planetsInOrder, so that BuiltInOrder()
    // keeps the installed list.
    m_builtInOrder = planetsInOrder;
    QY::EngineAnalyticsManager::SendEvent_AppStart(Apps::CurrentAppName::Kestrova);
}

std::string GameManagerKV::GetMainMenuSceneName() const { return Constants::SceneNames::GameSelectionMenu; }

void GameManagerKV::InitializeGame() {
    QY::GameManager::SetLocalApp(Apps::CurrentAppName::Kestrova);
    QY::ScenesManager* scenes = &*QY::ScenesManager::Instance();
    scenes->AddOnSplashScreenFinishedListener({scenes, &QY::ScenesManager::ForceStartLoadingAnimationWithoutFadeIn});

    // Without the server's list the initialization ends within this call; otherwise it ends in one
    // of the two callbacks below, and both lead to OnGameInitializedAction.
    if (!usePlanetsOrderFromServer) return OnGameInitializedAction();
    // The launch waits for the list no longer than the splash lasts; then the built-in order serves.
    constexpr float kPlanetsDeadlineSeconds = 2.5f;
    QY::Functions::WWWUtility::DownloadTextAsync(
        Constants::RemoteUrls::kUrlPlanetsInOrder(), {this, &GameManagerKV::OnPlanetsOrderedFileFoundOnline},
        {this, &GameManagerKV::OnPlanetsNotFound}, this, kPlanetsDeadlineSeconds);
}

void GameManagerKV::OnPlanetsOrderedFileFoundOnline(const std::string& text) {
    QY::Trace("Network", "DOWNLOAD NEW SCENE");
    // An empty answer leaves the built-in order in place.
    if (!text.empty()) planetsInOrder = SplitAtCommas(text);
    OnGameInitializedAction();
}

void GameManagerKV::OnGameInitializedAction() {
    // The routine gets its own copy of the list, so a later change to planetsInOrder does not
    // disturb the reading. GameInitialized turns true only after the listeners have run.
    m_readingPlanetsAhead = StartRoutine(ReadPlanetsAhead(planetsInOrder));
    OnAfterGameInitializedAction.InvokeAndClear();
    GameInitialized = true;
}

Routine GameManagerKV::ReadPlanetsAhead(std::vector<std::string> addresses) {
    for (const std::string& address : addresses) {
        if (address.empty()) continue;
        const AssetHandle<Template> load = Addresses::LoadAhead<Template>(address);
        co_await load;
        // Held until LetGoOfPlanetsReadAhead; an address that yields no template is passed over,
        // and the next one is tried.
        if (const AssetRef<Template> planet = load.Result()) m_planetsReadAhead.push_back(planet);
    }
}

void GameManagerKV::LetGoOfPlanetsReadAhead() {
    // Stopped first, or the routine could add another planet to the list after it was emptied.
    m_readingPlanetsAhead.Stop();
    m_planetsReadAhead.clear();
}

Ref<QY::Interfaces::IGameManagerApp> GameManagerKV::LocalAppGameManager() { return State<OpenWorld>().manager; }

std::string GameManagerKV::GetShortLocalAppCode() {
    // With no hub or no open world, the hub's own short code is the answer.
    if (!Instance() || !LocalAppGameManager()) return Apps::Short_Kestrova;
    return Apps::GetShortAppCode(QY::GameManager::LocalAppCode());
}

void GameManagerKV::SetLocalAppGameManager(Ref<IGameManagerApp> gameManager, Ref<SceneObject> sceneObject) {
    // Must come before the assignments: it calls UnloadGame on whatever manager is stored and
    // clears both references, so afterwards it would hit the new world.
    UnloadLocalGame();
    State<OpenWorld>().manager = gameManager;
    if (Instance()) Instance()->m_localAppManagerSceneObject = sceneObject;
}

void GameManagerKV::UnloadLocalGame() {
    if (LocalAppGameManager()) LocalAppGameManager()->UnloadGame();
    State<OpenWorld>().manager = nullptr;
    if (!Instance()) return;
    // The exchange empties the field before the object goes, so a second call finds nothing to
    // release. With no world open the whole method is harmless, and cancelling a load early relies
    // on that.
    if (const Ref<SceneObject> object = std::exchange(Instance()->m_localAppManagerSceneObject, nullptr)) {
        QY::AddressablesManager::ReleaseAsset(object);
        Destroy(object);
        // What only the world's manager held (its sounds, sheets and data, and then its bundle) would otherwise stay
        // until the next change of scene: the carousel rests without them.
        AssetCache::UnloadUnused();
    }
}

void GameManagerKV::UpdateRemoteSettings() {
    if (!RemoteSettings::WasUpdated()) ForceUpdateRemoteSettings();
}

void GameManagerKV::ForceUpdateRemoteSettings() {
    QY::Trace("Player", "Updating from server!");
    // Added before the refresh starts, so that its completion is not missed.
    RemoteSettings::RefreshCompleted().Add(this, &GameManagerKV::RemoteSettings_Completed);
    RemoteSettings::Refresh();
}

void GameManagerKV::RemoteSettings_Completed(bool wasUpdatedFromServer, bool settingsChanged, int) {
    QY::Trace("Player", "Remote settings updated: {}, changed: {}", wasUpdatedFromServer, settingsChanged);
    for (const char* key : {kSelectionMenuRemoteVariableName, QY::GameManager::kTopMenuRemoteVariableName}) {
        QY::Trace("Player", "{}: {}", key, RemoteSettings::GetString(key, "NULL"));
    }
    // The listener leaves after one answer; the next forced refresh adds it again.
    RemoteSettings::RefreshCompleted().Remove(this);
}

}  // namespace KV::Managers
