/*
 * Opens the world that was picked on the carousel: it loads the catalogue, makes sure of a cached
 * copy or a network, downloads and reads the bundles, starts the world's manager and switches the
 * scene. One shared Fetch goes through all these steps with the world, the stage, the progress and
 * a cancelled flag, and Update draws the bar from it. CancelLoading detaches the Fetch and sets
 * the flag, and the steps look at the flag after they have waited. A step that fails calls
 * CancelLoading itself, which brings the hub's menus back.
 */
#include "hub/loading/game_loader_kv.h"

#include "app_shell/ui/ui_manager.h"
#include "engine/assets/bundle_cache.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/content/www_utility.h"
#include "framework/core/game_manager.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "hub/carousel/game_selection_ui_canvas_kv.h"
#include "hub/game_manager_kv.h"
#include "hub/loading/analytics.h"

using namespace Engine;
namespace fs = std::filesystem;

using KV::Managers::GameManagerKV;
using QY::AddressablesManager;
using QY::UIManager;

namespace KV {
namespace {

using Result = GameLoaderKV::GameLoadingResult;

constexpr int kResetLayerCount = 31;
constexpr float kCancelButtonDelaySeconds = 15;
constexpr float kCanvasDelaySeconds = 1;
constexpr float kFadeSeconds = 0.5f;

// Shares of the progress bar.
constexpr float kCatalogueShare = 1.0f / 3;
// The catalogue fills the bar up to a third; the bundles take it from 0.33 to 0.33 + 0.66 * 1 =
// 0.99.
constexpr float kDownloadStart = 0.33f;
constexpr float kDownloadShare = 0.66f;
constexpr float kShownBeforeProgress = 0.85f;
constexpr float kLeastProgress = 0.001f;

// Kept outside the loader, so it does not end with the loader's scene; -1 and an empty name stand
// until a world is picked.
struct LastSelectedGame {
    int index = -1;
    std::string bundleName;
};

/// The first half of a download is shown at twice its pace.
float Hastened(float fraction) { return fraction < 0.5f ? 2 * fraction : fraction; }

void CloseWaitingIndicator() {
    if (const auto popups = UIManager::PopupTools()) popups->CloseWaitingOzzimar();
}

}  // namespace

void GameLoaderKV::Describe(Type<GameLoaderKV>& type) {
    using Self = GameLoaderKV;
    // Required references are used without a test in most places. The others may be left out, and
    // the code tests them before use.
    type.Field("gameSelectionCanvas", &Self::gameSelectionCanvas).Required();
    type.Field("topCanvas", &Self::topCanvas);
    type.Field("topCanvasLoader", &Self::topCanvasLoader);
    type.Field("canvasOnLoading", &Self::canvasOnLoading).Required();
    type.Field("minigameParent", &Self::minigameParent).Required();
    type.Field("slider", &Self::slider).Required();
    type.Field("loadingText", &Self::loadingText).Required();
    type.Field("cancelButton", &Self::cancelButton).Required();
    type.Field("fadeOutWhenLoaded", &Self::fadeOutWhenLoaded);
    type.Field("openPilvexMenuEvent", &Self::openPilvexMenuEvent);
    type.Field("topTwoStatesTVButton", &Self::topTwoStatesTVButton);
    type.Operation("CancelLoading", &Self::CancelLoading);
}
ENGINE_REGISTER(GameLoaderKV);

int& GameLoaderKV::LastSelectedGameIndex() { return State<LastSelectedGame>().index; }
std::string& GameLoaderKV::LastSelectedGameBundleName() { return State<LastSelectedGame>().bundleName; }

void GameLoaderKV::Start() {
    canvasOnLoading->alpha = 0;
    canvasOnLoading->SetActive(false);
    minigameParent->SetActive(false);
    cancelButton->onClick.Add(this, &GameLoaderKV::CancelLoading);
    // The world that has just been left may have kept layers apart.
    for (int layer = 0; layer < kResetLayerCount; ++layer) Physics::SetCollisionMask(layer, LayerMask::All());
}

void GameLoaderKV::OnEnable() {
    // The button grows from nothing, 15 seconds after this object is enabled, so a quick load
    // never shows it.
    Tweens::Scale(cancelButton, 1.0f, kFadeSeconds).From(0.0f).Easing(Ease::InOutSine).Delay(kCancelButtonDelaySeconds);
}

void GameLoaderKV::Update() {
    // Compares stages by their order in the enum: from Manager on, the bar and the dots stand
    // still. A new stage has to be placed with this in mind.
    if (!m_fetch || m_fetch->stage > Stage::Bundles) return;
    m_dots.Advance(Time::Delta(), *loadingText);
    // Already scaled to the catalogue's third by the callback in LoadCatalogue.
    if (m_fetch->stage == Stage::Catalogue) return slider->SetValue(m_fetch->progress);

    const float downloaded = m_fetch->bundleProgress;
    // Until the download reports more than 0.001, the bar stands at 0.85.
    slider->SetValue(downloaded > kLeastProgress ? kDownloadStart + kDownloadShare * downloaded : kShownBeforeProgress);
}

// Returns true when a load has begun or the video menu was opened. On false nothing has begun, and
// a load already running goes on untouched.
bool GameLoaderKV::OnPlayGameButtonClicked(AssetRef<LocalGameDataKV> data) {
    if (!data) {
        Analytics::SendEvent_LocalAppNotLoaded("unknown", false, "data_not_assigned");
        return false;
    }
    if (IsBusy()) {
        Log::Warning("loading a scene already!");
        return false;
    }
    if (data->IsPilvex) return OpenVideoMenu(*data);
    // A news item can ask for a world while the video menu is open, which would cover the download.
    if (topTwoStatesTVButton && topTwoStatesTVButton->IsActiveState()) topTwoStatesTVButton->OnClicked();

    // Starts the clock from which the later events take their durations, so it precedes all the
    // work.
    Analytics::SendEvent_LocalAppClicked(data->AppBundleName, true, data->AddressableCatalogueIsLocal);
    if (const auto popups = UIManager::PopupTools()) popups->OpenWaitingOzzimar(true);
    State<LastSelectedGame>() = {data->Index, data->AppBundleName};
    GameManagerKV::Instance()->SelectedGameData = data;
    QY::GameManager::SetLocalApp(data->AppName);

    // Each attempt gets a Fetch of its own. A cancelled task that wakes up late still sees its own
    // flag set, even when another world is loading by then. The world is moved out of `data` here,
    // so the lines that read it must stay above.
    m_fetch = std::make_shared<Fetch>(Fetch{.world = std::move(data)});
    StartTask(FetchGameAndLoad(m_fetch));
    return true;
}

bool GameLoaderKV::OpenVideoMenu(const LocalGameDataKV& data) {
    // The video menu needs its catalogue, and a flag that is missing counts as not fetched. No
    // Fetch is made on this path, so nothing has to be cancelled.
    if (!data.CatalogueIsFetched || data.CatalogueIsFetched->IsFalse()) {
        UIManager::PopupTools()->OpenServiceUnavailablePanel();
        return false;
    }
    if (openPilvexMenuEvent) openPilvexMenuEvent->Raise();
    if (!topTwoStatesTVButton) {
        Log::Error("Please assign top two state buttons");
    } else if (!topTwoStatesTVButton->IsActiveState()) {
        topTwoStatesTVButton->SwitchState();
    }
    return true;
}

// Runs the steps in order, each only after the one before succeeded. The Fetch is taken by value,
// because a reference could dangle while the task is suspended. Failures need no clean-up here:
// the failing step has done it.
Task<Result> GameLoaderKV::FetchGameAndLoad(SharedFetch fetch) {
    OpenWaitingMinigameCanvas();
    Result result = co_await LoadCatalogue(fetch);
    if (result == Result::succeed) result = co_await RequireCacheOrNetwork(fetch);
    if (result == Result::succeed) result = co_await DownloadBundles(fetch);
    if (result == Result::succeed) LoadWorldManager(fetch);
    if (result == Result::cancelled) QY::Trace("Player", "Process was cancelled");
    QY::Trace("Player", "Finished loading app. Result: {}", EnumName(result));
    co_return result;
}

Task<Result> GameLoaderKV::LoadCatalogue(SharedFetch fetch) {
    using enum AddressablesManager::CatalogResult;
    LocalGameDataKV& world = *fetch->world;
    // A world without a catalogue of its own goes straight on to the cache check.
    if (world.AddressableCatalogue.empty()) co_return Result::succeed;

    // The callback holds this Fetch rather than reading m_fetch, so late progress cannot move
    // another world's bar. A catalogue that is 0.6 done puts the bar at 0.2.
    const AddressablesManager::Progress onProgress{this,
                                                   [fetch](float done) { fetch->progress = done * kCatalogueShare; }};
    const auto loaded = co_await AddressablesManager::Instance()->LoadContentCatalogAsync(
        world.AddressableCatalogue, world.AddressableCatalogueIsLocal, onProgress);
    // Has to come before anything below: after a cancel m_fetch is empty or belongs to another
    // world, and OpenWaitingMinigameCanvas writes through it.
    if (fetch->cancelled) co_return Result::cancelled;
    // Only these two results end the load; with any other the task goes on to the bundles.
    if (loaded == not_found || loaded == no_internet_available) {
        Log::Error("Error while retrieving catalog: {}. Message: {}", world.AddressableCatalogue, EnumName(loaded));
        CancelLoading();
        co_return loaded == not_found ? Result::failed : Result::not_online;
    }
    world.CatalogueLoaded = true;
    OpenWaitingMinigameCanvas();
    co_return Result::succeed;
}

Task<Result> GameLoaderKV::RequireCacheOrNetwork(SharedFetch fetch) {
    // A cached world opens without a network, so the online check is made only when there is no
    // copy.
    bool reachable = co_await AddressablesManager::IsCached(fetch->world->SceneToLoadAddress);
    // The check must not open its own popup: the child may cancel while it waits.
    if (!reachable && !fetch->cancelled) reachable = co_await QY::Functions::WWWUtility::GetIsOnlineAsync(false);
    if (fetch->cancelled) co_return Result::cancelled;
    if (reachable) co_return Result::succeed;

    QY::Trace("Network", "Online catalog not found. Returning");
    // Closes the waiting indicator and the loading canvas before the panel opens.
    CancelLoading();
    UIManager::PopupTools()->OpenNoInternetPanel();
    co_return Result::not_online;
}

Task<Result> GameLoaderKV::DownloadBundles(SharedFetch fetch) {
    LocalGameDataKV& world = *fetch->world;
    // From here Update shows bundleProgress instead of the catalogue's progress.
    fetch->stage = Stage::Bundles;
    AddressablesManager& content = *AddressablesManager::Instance();
    bool succeeded = co_await DownloadDependencies(fetch);
    // A catalogue new from the server that cannot bring its world, whatever it gets wrong, gives way to the copy
    // that brought it before, and the world plays as it was.
    if (!succeeded && !fetch->cancelled && co_await content.GoBackToCachedCatalogue(world.AddressableCatalogue) &&
        !fetch->cancelled) {
        // Tried once more at most, and only if there was an earlier catalogue to go back to.
        succeeded = co_await DownloadDependencies(fetch);
    }
    // A cancelled download also comes back as false. Without this test it would be reported as a
    // failure, and its cache would be deleted.
    if (fetch->cancelled) co_return Result::cancelled;
    if (succeeded) co_return co_await ReadNewWorld(fetch);
    world.StoreIsCached(false);
    ReportFailedDownload(world);
    co_return Result::failed;
}

Task<Result> GameLoaderKV::ReadNewWorld(SharedFetch fetch) {
    LocalGameDataKV& world = *fetch->world;
    AddressablesManager& content = *AddressablesManager::Instance();
    // Asked before the read, since a read that fails gives the update up and the answer would
    // change.
    const bool updatesACopy = content.IsOnTrial(world.AddressableCatalogue) &&
                              AddressablesManager::HasCopyOnDevice(world.AddressableCatalogue);
    // Kept in the Fetch so that CancelLoading can release it while this task waits.
    fetch->download = content.ReadWorldOnTrial(world.AddressableCatalogue);
    while (!fetch->download.IsDone()) {
        co_await NextFrame{};
        if (fetch->cancelled) co_return Result::cancelled;
    }
    // Taken out of the Fetch, so that the CancelLoading calls below do not release it. A handle
    // that is not valid counts as a whole world.
    const LoadHandle read = std::exchange(fetch->download, {});
    const bool whole = !read.IsValid() || read.Succeeded();
    // An update that does not read has been given up, and the world that it was to replace is back: this visit ends
    // as one to a scene that does not read.
    if (!whole && updatesACopy) {
        // Unlike ReportFailedDownload, this path deletes no cache and leaves the cached flag
        // alone, because the earlier copy is still to be played.
        CancelLoading();
        UIManager::PopupTools()->OpenErrorPanel();
        co_return Result::failed;
    }
    world.StoreIsCached(whole);
    if (!whole) ReportFailedDownload(world);
    co_return whole ? Result::succeed : Result::failed;
}

// Gives false for a cancel as well as for a failure; the caller tells them apart by the flag.
Task<bool> GameLoaderKV::DownloadDependencies(SharedFetch fetch) {
    const LocalGameDataKV& world = *fetch->world;
    QY::Trace("Network", "Downloading dependencies for scene: {}", world.SceneToLoadAddress);
    fetch->download = AddressablesManager::DownloadDependenciesAsync(world.SceneToLoadAddress);
    while (!fetch->download.IsDone()) {
        fetch->bundleProgress = Hastened(fetch->download.Fraction());
        co_await NextFrame{};
        // Tested before the handle is used again, because CancelLoading has released it by then.
        if (fetch->cancelled) co_return false;
    }

    // From here this method alone owns the handle: CancelLoading finds an empty one and cannot
    // release it a second time. Status and error are read before the release below.
    const LoadHandle download = std::exchange(fetch->download, {});
    const bool succeeded = download.Succeeded();
    QY::Trace("Network", "Finished downloading dependencies '{}'. Result: {} {}", world.SceneToLoadAddress,
              StatusName(download.Status()), download.Error());
    QY::Trace("Network", "Releasing dependencies operation");
    AddressablesManager::ReleaseOperation(download);
    co_return succeeded;
}

void GameLoaderKV::ReportFailedDownload(const LocalGameDataKV& world) {
    QY::Trace("Network", "Error! Returning");
    // Comes first, so that the waiting canvas is closed and the hub is the current app again
    // before the cache is cleared and the panel opens.
    CancelLoading();
    Analytics::SendEvent_LocalAppNotLoaded(world.AppBundleName, world.AddressableCatalogueIsLocal, "request_failed");
    DeleteCacheDataForCatalog(world.AddressableCatalogue);
    UIManager::PopupTools()->OpenErrorPanel();
}

void GameLoaderKV::LoadWorldManager(const SharedFetch& fetch) {
    const LocalGameDataKV& world = *fetch->world;
    // Ends the bar's movement in Update. The "loaded" event below therefore means that the bundles
    // are there; the manager can still fail to load.
    fetch->stage = Stage::Manager;
    Analytics::SendEvent_LocalAppLoaded(world.AppBundleName, world.AddressableCatalogueIsLocal);
    // Has to precede the next line, which builds the manager's address from the current app's
    // code.
    QY::GameManager::SetLocalApp(world.AppName);

    const std::string address = QY::GameManager::LocalAppCode() + kGameManagerSuffix;
    QY::Trace("Player", "Loading Manager {}", address);
    const auto onLoaded = [this, fetch](AssetRef<Template> manager) {
        // The load cannot be called back, so an answer that arrives after a cancel is dropped
        // here.
        if (!fetch->cancelled) OnLocalGameLoaded(fetch, manager);
    };
    const auto onError = [this, fetch](std::string missing) {
        if (!fetch->cancelled) OnLocalGameCouldNotBeLoaded(missing);
    };
    AddressablesManager::LoadAssetPersistentAsync<Template>(address, {this, onLoaded}, {this, onError}, true);
}

void GameLoaderKV::OnLocalGameLoaded(const SharedFetch& fetch, const AssetRef<Template>& managerTemplate) {
    const Ref<SceneObject> instance = Instantiate(managerTemplate);
    const auto manager = instance ? instance->GetComponent<QY::Interfaces::IGameManagerApp>() : nullptr;
    // Covers both a template that gave no object and one that lacks the interface.
    if (!manager) {
        Destroy(instance);
        Log::Error(
            "ERROR! Game Manager Loaded but could not instantiate go. Are you sure it implements the IGameManagerApp "
            "interface?");
        return CancelLoading();
    }

    QY::Trace("Player", "Loaded go {}", instance->Name());
    // The scene switch that follows would otherwise take the manager away with the hub's scene.
    instance->KeepAcrossScenes();
    // Unloads the world before. From now on CancelLoading also disposes of this manager, through
    // UnloadLocalGame.
    GameManagerKV::SetLocalAppGameManager(manager, instance);
    // Added before InitializeGame, which may raise the event itself, as GameManagerKV does.
    // InvokeAndClear drops the listeners, so the call after it then finds none and the scene is
    // loaded once.
    manager->OnAfterGameInitializedAction.Add(this, [this, fetch] { StartTask(OnLocalGameManagerInitialized(fetch)); });
    manager->InitializeGame();
    if (manager->AutoCallOnGameInitializedAndLoadFirstScene()) manager->OnAfterGameInitializedAction.InvokeAndClear();
    CloseWaitingIndicator();
}

void GameLoaderKV::OnLocalGameCouldNotBeLoaded(const std::string& address) {
    Log::Error("operation failed. Status: {}", address);
    CancelLoading();
}

Routine GameLoaderKV::OnLocalGameManagerInitialized(SharedFetch fetch) {
    // A quick finger can get here while the hub is still fading in, when a switch would be ignored.
    co_await Until([] { return QY::ScenesManager::Instance()->LoadSceneIsAllowed(); });
    if (fetch->cancelled) co_return;
    // The point of no return: CancelLoading does nothing from this stage on.
    fetch->stage = Stage::SceneSwitch;
    QY::ScenesManager::Instance()->FadeAndLoadScene(fetch->world->SceneToLoadAddress, true, false, /*fadeIn=*/true,
                                                    fadeOutWhenLoaded);
}

void GameLoaderKV::CancelLoading() {
    // Makes repeated calls harmless: a second one finds no Fetch.
    if (!m_fetch || m_fetch->stage == Stage::SceneSwitch) return;
    const SharedFetch fetch = std::exchange(m_fetch, nullptr);
    // Set before the handle is released and the world unloaded, so that whatever wakes up
    // meanwhile already sees the cancel.
    fetch->cancelled = true;
    AddressablesManager::ReleaseOperation(fetch->download);
    GameManagerKV::UnloadLocalGame();
    CloseWaitingIndicator();
    CloseWaitingCanvas();
    // Undoes the SetLocalApp calls made when the world was picked and when its manager was loaded.
    QY::GameManager::SetLocalApp(QY::Constants::Apps::CurrentAppName::Kestrova);
}

void GameLoaderKV::OpenWaitingMinigameCanvas() {
    QY::Trace("Player", "opening minigame canvas");
    // Needs a current Fetch: callers make sure that m_fetch is set and not cancelled.
    m_fetch->progress = 0;
    minigameParent->SetActive(true);
    SetMenusTouchable(false);
    canvasOnLoading->alpha = 0;
    canvasOnLoading->SetActive(true);
    // The menus are blocked at once, but the canvas appears only after a second.
    FadeLoadingCanvas(1).Delay(kCanvasDelaySeconds);
}

void GameLoaderKV::CloseWaitingCanvas() {
    // The canvas stays active until it has faded out, while the menus below can be touched again
    // straight away.
    FadeLoadingCanvas(0).OnComplete(this, [this] { canvasOnLoading->SetActive(false); });
    minigameParent->SetActive(false);
    SetMenusTouchable(true);
}

Tween GameLoaderKV::FadeLoadingCanvas(float alpha) {
    // Ends the fade before, so that two fades do not pull at the same alpha, such as when a cancel
    // comes during the fade-in.
    m_canvasFade.Kill();
    return m_canvasFade = Tweens::Fade(canvasOnLoading, alpha, kFadeSeconds).Easing(Ease::InOutSine);
}

void GameLoaderKV::SetMenusTouchable(bool touchable) {
    // The top canvas may arrive after this object, so it is looked up when first needed and then
    // kept.
    if (!topCanvas && topCanvasLoader && topCanvasLoader->TopCanvas()) {
        topCanvas = topCanvasLoader->TopCanvas()->GetComponent<CanvasGroup>();
    }
    for (const Ref<CanvasGroup>& group : {gameSelectionCanvas, topCanvas}) {
        if (group) group->interactable = group->blocksRaycasts = touchable;
    }
}

/// A bundle that is mounted matches its catalogue: it stays, so that the world still plays offline after a failure
/// of the network or the server.
void GameLoaderKV::DeleteCacheDataForCatalog(const std::string& name) {
    for (const fs::path& folder : DirSearch(name)) {
        if (BundleCache::HoldsMountedBundle(folder)) continue;
        QY::Trace("Network", "Found path to delete: {}", folder.string());
        // With an error code a folder that cannot be removed is logged, and the loop goes on to
        // the next instead of throwing.
        std::error_code error;
        fs::remove_all(folder, error);
        if (error) Log::Warning("Could not delete {}: {}", folder.string(), error.message());
    }
    if (const auto carousel = Managers::GameSelectionUICanvasKV::Instance()) carousel->ReloadAllUiColorsAndSprites();
}

/// The cache's folders whose own name contains a catalogue's.
std::vector<fs::path> GameLoaderKV::DirSearch(std::string name) {
    std::vector<fs::path> found;
    // Every folder name contains the empty string, so without this line a world with no catalogue
    // would match the whole cache, which the caller deletes.
    if (name.empty()) return found;
    // Only the wanted name is put in lower case: "Moon" finds "moon_1" but not "Moon_1". The cast
    // to unsigned char matters because tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });

    std::error_code noCacheYet;
    // When the cache folder does not exist, the error code makes this an empty loop. Only the top
    // level is searched.
    for (const fs::directory_entry& entry : fs::directory_iterator(Addresses::CacheFolder(), noCacheYet)) {
        const bool isNamed = entry.path().filename().string().find(name) != std::string::npos;
        if (isNamed && entry.is_directory()) found.push_back(entry.path());
    }
    return found;
}

}  // namespace KV
