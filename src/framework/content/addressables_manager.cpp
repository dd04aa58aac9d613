/*
 * Loads assets, sprite atlases and scenes by address, and holds on to what has to stay loaded.
 * `Start` readies the content system, then hooks up the atlas requests and the clean-up at scene
 * changes. A load becomes a `Request` that goes either through `LoadForCallback`, which lets go of
 * the asset after its callback, or through `LoadPersistent`, which also puts it in one of two
 * lists of records. Releases take records out of these lists again. Without a manager loads by
 * address still run, but nothing is recorded.
 */
#include "framework/content/addressables_manager.h"

#include "engine/assets/assets.h"
#include "engine/device/clock.h"
#include "engine/render/sprite_atlas.h"
#include "framework/core/game_manager.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace QY {
namespace {

// Counts frames and not time: 150 seconds at 60 frames a second, but 300 at 30.
constexpr int kMaxInitializationFrames = 9000;
constexpr std::string_view kCloneSuffix = "(Clone)";

// Kept apart from the manager's own fields, so that the static queries can answer while there is
// no manager.
struct Initialization {
    bool isDone = false;
    bool addedAtlasListener = false;
    Event<> onDone;
};

// Looks "GlobalUi" up as the resource "Atlas/GlobalUi". When it is missing, the callback is not
// called at all.
void AnswerFromResources(const std::string& tag, const SpriteAtlas::Receiver& callback) {
    const AssetRef<SpriteAtlas> atlas = Assets::FindResource<SpriteAtlas>("Atlas/" + tag);
    if (!atlas) return Log::Error("Atlas: Global atlas not found in resources: {}", tag);
    Trace("Addressables", "Atlas: Invoking callback of atlas with tag {}", tag);
    callback(atlas);
}

// Takes its arguments by value because it goes on after the caller has returned. The address is
// put together before the wait, so a change of the local app during the load does not affect it.
Task<> AnswerByAddress(std::string tag, SpriteAtlas::Receiver callback) {
    const std::string app = Constants::Apps::IsKestrova ? GameManager::LocalAppCode() : Constants::Apps::Kestrova;
    const std::string address = fmt::format("{}/Atlas/{}.spriteatlas", app, tag);
    const AssetHandle<SpriteAtlas> load = Addresses::Load<SpriteAtlas>(address);
    co_await load;
    Trace("Addressables", "atlas loading finished: {}", tag);
    if (load.Result()) {
        Trace("Player", "Atlas: Invoking callback of atlas with tag {}. Full Address: {}", tag, address);
        callback(load.Result());
    } else {
        Log::Error(
            "Atlas: Atlas with tag {} not found in addressables. Remember to place or atlases under folder "
            "[APP-CODE]/Atlas/[atlas].spriteatlas",
            tag);
    }
    // Comes after the callback, so that the handle still holds the atlas while the receiver takes
    // it.
    load.Release();
}

}  // namespace

bool AddressablesManager::IsAddressablesInitialized() { return State<Initialization>().isDone; }

Event<>& AddressablesManager::OnAddressablesInitialized() { return State<Initialization>().onDone; }

bool AddressablesManager::AddedAtlasListener() { return State<Initialization>().addedAtlasListener; }

void AddressablesManager::Start() { StartTask(Initialize()); }

Task<> AddressablesManager::Initialize() {
    auto& initialization = State<Initialization>();
    initialization.isDone = false;
    Trace("Addressables", "Initializing addressables");
    co_await Addresses::Initialize();
    Trace("Addressables", "Addressables initialized");
    // Set before the event is raised, so that a listener which asks, or starts a load, already
    // finds the system ready. As the event is emptied, code that comes later has to check the flag
    // instead of subscribing.
    initialization.isDone = true;
    initialization.onDone.InvokeAndClear();
    if (!std::exchange(initialization.addedAtlasListener, true)) {
        SpriteAtlas::SetRequestHandler({this, &AddressablesManager::OnAtlasRequested});
    }
    ScenesManager::OnSceneLoaded().Add(this, &UnloadDataOnSceneLoaded);
}

// Ends in the same way whether the system is ready or the frames have run out. The loads that
// await it then go ahead in either case, and a failure shows up in their own result.
Routine AddressablesManager::WaitForInitialization() {
    for (int frames = 0; !IsAddressablesInitialized() && frames < kMaxInitializationFrames; ++frames)
        co_await NextFrame{};
}

// Before the manager exists its loads run on the game manager, which must exist by then.
void AddressablesManager::Host(Routine routine) {
    if (Instance()) {
        Instance()->StartRoutine(std::move(routine));
    } else {
        GameManager::Instance()->StartRoutine(std::move(routine));
    }
}

void AddressablesManager::LoadTemplateAsync(std::string address, OnLoaded<Template> onCompleted,
                                            OnAddressFailed onError) {
    LoadAssetAsync<Template>(std::move(address), std::move(onCompleted), std::move(onError));
}

Routine AddressablesManager::LoadTemplateAsyncCR(std::string address, OnLoaded<Template> onCompleted,
                                                 OnAddressFailed onError) {
    return LoadAssetAsyncCR<Template>(std::move(address), std::move(onCompleted), std::move(onError));
}

// `addressMessage` is used only for loads by address; those by reference have one fixed text.
// `onError` already carries the caller's key, so it needs no argument.
void AddressablesManager::ReportFailure(const Request& request, std::string_view addressMessage) {
    Log::Error("{}{}", request.byReference ? "asset could not be loaded. Asset Reference: " : addressMessage,
               request.address);
    request.onError();
}

// In both kinds of load the callbacks belong to `waiter`, which goes with the routine: they may point into the locals
// of a caller that has been stopped meanwhile.

Routine AddressablesManager::LoadForCallback(Request request) {
    co_await WaitForInitialization();
    // Only a request for exactly `Sprite` takes this way. It gets a record for the scene, and an
    // earlier record can serve it without a new load.
    if (!request.byReference && request.type == &TypeOf<Sprite>()) co_return co_await LoadPersistent(request, false);
    // A reference without a key, or one with no manager and no handle callback, ends here quietly:
    // neither `onLoaded` nor `onError` is called.
    if (request.byReference && (request.address.empty() || (!Instance() && !request.onHandle))) co_return;

    const LoadHandle load = Addresses::Load(request.address, *request.type, request.accepts);
    const Object waiter;
    load.OnCompleted({waiter, [request](const LoadHandle& done) {
                          if (!done.Succeeded())
                              return ReportFailure(request, "Could not load asset from bundle. Address: ");
                          request.onHandle ? request.onHandle(done) : request.onLoaded(done.LoadedAsset());
                      }});
    load.Release();  // Takes effect after the callback.
    // Keeps the routine, and `waiter` with it, in being until the load is done. If the routine
    // ended sooner, the callback would go with `waiter`.
    co_await load;
}

Routine AddressablesManager::LoadPersistent(Request request, bool keepBetweenScenes) {
    if (request.address.empty()) {
        Log::Error("Null Ref Exception from Addressables loading");
        co_return;
    }
    // Asked before the wait, so that a recorded asset is handed over at once. Loads of the same
    // address that overlap all miss the record, and each adds its own.
    if (ServeFromRecord(request, keepBetweenScenes)) co_return;
    co_await WaitForInitialization();

    const LoadHandle load = Addresses::Load(request.address, *request.type, request.accepts);
    const Object waiter;
    load.OnCompleted({waiter, [request, keepBetweenScenes](const LoadHandle& done) {
                          if (!done.Succeeded()) {
                              return ReportFailure(
                                  request, "Error on operation finished. persistent asset not loaded! Address: ");
                          }
                          if (!request.byReference) Trace("Player", "operation finished with success");
                          request.onLoaded(done.LoadedAsset());
                          // Made only after the callback has returned, so a release from within
                          // the callback does not reach this record.
                          Record(request, done.LoadedAsset(), keepBetweenScenes);
                      }});
    co_await load;
}

std::vector<AddressablesManager::AddressableLoadedObjectData>& AddressablesManager::Records(bool keepBetweenScenes) {
    return keepBetweenScenes ? loadedObjectsKeptBetweenScenes : loadedObjectsResetedEndOfScene;
}

// Searches only the list for the lifetime asked for: an asset kept between scenes does not serve a
// load for the scene, which loads it again. The newest record is tried first. The class is checked
// as well as the address, because one address may be on record with assets of different classes.
bool AddressablesManager::ServeFromRecord(const Request& request, bool keepBetweenScenes) {
    if (!Instance()) return false;
    for (const AddressableLoadedObjectData& record : Instance()->Records(keepBetweenScenes) | std::views::reverse) {
        if (record.address != request.address || !record.loadedObject || !request.accepts(*record.loadedObject))
            continue;
        Trace("Network", "Found Match Addressable already loaded: {}", request.address);
        request.onLoaded(AssetRef<Asset>(record.loadedObject));  // A copy: the callback may release the record.
        return true;
    }
    return false;
}

// Without a manager there is nowhere to keep the asset, so it lasts only as long as its other
// users hold it.
void AddressablesManager::Record(const Request& request, const AssetRef<Asset>& asset, bool keepBetweenScenes) {
    if (!Instance()) return;
    if (!request.byReference) {
        Trace("Player", "Adding data to list: {} // Object Type: {}", asset->Name(), asset->GetType().name);
    }
    Instance()
        ->Records(keepBetweenScenes)
        .push_back({.name = asset->Name(),
                    .hashCode = request.byReference ? request.address : std::to_string(asset.GetHandle().index),
                    .loadedObject = asset,
                    .address = request.address});
}

// The counts are added, not joined with `||`, so that both lists are always gone through. With
// `||`, a match in the first would leave those in the second.
bool AddressablesManager::DropRecords(const std::function<bool(const AddressableLoadedObjectData&)>& matches) {
    return std::erase_if(loadedObjectsResetedEndOfScene, matches) +
               std::erase_if(loadedObjectsKeptBetweenScenes, matches) >
           0;
}

// Records without an object go first, since `isNamed` reads the object's name. The search is for
// the record's name within `objectName`: "RoadSign(Clone)" drops the records of "RoadSign" and
// also of "Road" and "Sign". An empty `objectName` drops nothing more.
void AddressablesManager::DropRecordsNamedIn(const std::string& objectName) {
    DropRecords([](const AddressableLoadedObjectData& record) { return !record.loadedObject; });
    const auto isNamed = [&](const AddressableLoadedObjectData& record) {
        return objectName.find(record.loadedObject->Name()) != std::string::npos;
    };
    if (objectName.empty() || !DropRecords(isNamed)) {
        Trace("Player", "Trying to unload an asset that has not been saved. Name: {}", objectName);
    }
}

void AddressablesManager::ReleaseAsset(const Object* loadedObjectOrInstanceOfObject) {
    if (loadedObjectOrInstanceOfObject && Instance())
        Instance()->DropRecordsNamedIn(loadedObjectOrInstanceOfObject->Name());
}

// Drops one record at most, looking in the scene's list first. All fields must be equal, so a copy
// that was changed in any of them finds nothing.
void AddressablesManager::ReleaseAsset(AddressableLoadedObjectData record) {
    if (!Instance()) return;
    for (const bool keepBetweenScenes : {false, true}) {
        auto& records = Instance()->Records(keepBetweenScenes);
        if (const auto found = std::ranges::find(records, record); found != records.end()) {
            records.erase(found);
            return;
        }
    }
}

void AddressablesManager::ReleaseAssetByAssetReference(const AssetReference& reference) {
    if (!reference || !Instance()) return Log::Error("Asset reference is null. Could not unload asset!");
    // A reference that has nothing loaded passes an empty name, which only clears out records
    // without an object.
    const AssetRef<Asset> asset = reference.LoadedAsset();
    Instance()->DropRecordsNamedIn(asset ? asset->Name() : "");
}

void AddressablesManager::ReleaseAssetByName(std::string name, bool isFullAddress) {
    if (isFullAddress) name = GetAssetNameFromAddress(name);
    if (!Instance()) return;
    // Cuts at the first parenthesis, so "Sign(Clone)(Clone)" becomes "Sign" too. The comparison
    // below is for the exact name, unlike the releases by object.
    if (name.ends_with(kCloneSuffix)) name.erase(name.find('('));
    Instance()->DropRecords([&](const AddressableLoadedObjectData& record) { return record.name == name; });
}

void AddressablesManager::UnloadAddressablesThatResetOnEndOfScene() { loadedObjectsResetedEndOfScene.clear(); }

// Runs once the new scene has loaded, so records for the scene that were made while it was still
// loading are dropped as well.
void AddressablesManager::UnloadDataOnSceneLoaded(const std::string&) {
    if (Instance()) Instance()->UnloadAddressablesThatResetOnEndOfScene();
}

// Without a manager the scene loads but is not listed, and `UnloadScene` will later log an error
// for it.
SceneHandle AddressablesManager::LoadScene(std::string_view key, SceneLoadMode loadMode) {
    const SceneHandle load = SceneLoading::Load(key, loadMode);
    if (Instance()) {
        load.OnCompleted({Instance().Get(), [](const LoadHandle& done) { Instance()->OnNewSceneLoaded(done); }});
    }
    return load;
}

SceneHandle AddressablesManager::LoadScene(const AssetReference& reference, SceneLoadMode loadMode) {
    return LoadScene(reference.RuntimeKey(), loadMode);
}

// Adds to both lists together, because `UnloadScene` uses one index for the two. A failed load
// adds to neither.
void AddressablesManager::OnNewSceneLoaded(const LoadHandle& handle) {
    const Ref<Scene> scene = SceneHandle(handle).Result();
    if (!scene) return Trace("Player", "something went wrong while saving scene. Exception: {}", handle.Error());
    Trace("Player", "Finish scene loading! Scene is: {}", scene->Name());
    loadedScenes.push_back(scene);
    loadedSceneNames.push_back(scene->Name());
}

// The scene is taken by value because `UnloadAllAddressableScenes` passes an element of the very
// list that is erased from here. A scene that is not listed is still unloaded, after the error.
LoadHandle AddressablesManager::UnloadScene(Ref<Scene> scene) {
    const Ref<AddressablesManager> self = Instance();
    if (self && std::ranges::count(self->loadedScenes, scene) > 0) {
        const auto index = std::ranges::find(self->loadedScenes, scene) - self->loadedScenes.begin();
        self->loadedScenes.erase(self->loadedScenes.begin() + index);
        self->loadedSceneNames.erase(self->loadedSceneNames.begin() + index);
    } else {
        Log::Error("Trying to unload a not loaded scene");
    }
    return SceneLoading::Unload(scene);
}

// The loop ends because `UnloadScene` takes the scene off the list within the call. Nothing here
// waits for the unloading itself to finish.
void AddressablesManager::UnloadAllAddressableScenes() {
    const Ref<AddressablesManager> self = Instance();
    if (!self) return;
    self->UnloadAddressablesThatResetOnEndOfScene();
    while (!self->loadedScenes.empty()) UnloadScene(self->loadedScenes.back());
}

LoadHandle AddressablesManager::DownloadDependenciesAsync(std::string_view address, OnOperationDone onCompleted) {
    const LoadHandle download = Addresses::DownloadDependencies(address);
    download.OnCompleted(std::move(onCompleted));
    return download;
}

LoadHandle AddressablesManager::DownloadDependenciesAsync(const AssetReference& reference,
                                                          OnOperationDone onCompleted) {
    Trace("NotImplemented", "CHECK LOAD CATALOGUE INSTEAD OF PRELOAD DEPENDENCIES!!");
    return DownloadDependenciesAsync(reference.RuntimeKey(), std::move(onCompleted));
}

Task<bool> AddressablesManager::IsCached(std::string address) {
    const LoadHandle query = Addresses::QueryDownloadSize(address);
    co_await query;
    // A size of 0 means that nothing is left to download, but it counts only if the query
    // succeeded.
    co_return query.Succeeded() && query.DownloadSize() == 0;
}

// Tags that begin with "Global" are answered within the call from the resources, with no need of
// the content system. The others are answered later, when their load ends.
void AddressablesManager::OnAtlasRequested(std::string tag, SpriteAtlas::Receiver callback) {
    if (tag.starts_with("Global")) return AnswerFromResources(tag, callback);
    StartTask(AnswerByAddress(std::move(tag), std::move(callback)));
}

// Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is the file.
// The name ends at the first dot: "Atlas/ui.v2.spriteatlas" gives "ui".
std::string AddressablesManager::GetAssetNameFromAddress(std::string_view address) {
    const std::string_view file = address.substr(address.rfind('/') + 1);
    return std::string(file.substr(0, file.find('.')));
}

std::string AddressablesManager::BuildDateFolder() {
    const DateTime now = Clock::Now();
    // The hour maps 0 to 12, 12 to 12 and 13 to 1. There is no mark for morning or afternoon, so
    // 01:05 and 13:05 of one day give the same name.
    return fmt::format("{:02}-{:02}-{:02}_{:02}-{:02}", now.date.day, now.date.month, now.date.year % 100,
                       (now.hour + 11) % 12 + 1, now.minute);
}

}  // namespace QY
