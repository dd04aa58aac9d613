#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/addresses.h"
#include "engine/assets/scene_loading.h"
#include "framework/core/singleton.h"

namespace Engine {
class HttpRequest;
class SpriteAtlas;
}  // namespace Engine

namespace QY {

/// The game's gateway to content by address. Loads wait for the content system, log their failures, and can be kept
/// on record for a scene or across scenes. Either callback of a load may be left out.
///
///     AddressablesManager::LoadAssetAsync<Template>(address, {this, &Road::OnLoaded}, {this, &Road::OnMissing});
class AddressablesManager : public Singleton<AddressablesManager> {
public:
    template <class T>
    using OnLoaded = Engine::Callback<Engine::AssetRef<T>>;
    using OnAddressFailed = Engine::Callback<std::string>;
    using OnReferenceFailed = Engine::Callback<Engine::AssetReference>;
    using OnOperationDone = Engine::Callback<const Engine::LoadHandle&>;
    using Progress = Engine::Callback<float>;

    enum class CatalogResult { local_or_cached_succeeded, remote_succeeded, not_found, no_internet_available };

    /// An asset that a persistent load holds on to.
    struct AddressableLoadedObjectData {
        std::string name;
        std::string hashCode;  ///< informational
        Engine::AssetRef<Engine::Asset> loadedObject;
        bool keepBetweenScenes = true;  ///< informational: the list that holds the record decides
        std::string address;

        bool operator==(const AddressableLoadedObjectData&) const = default;
    };

    static constexpr char kLocalCataloguesFolder[] = "Catalogues/";
    /// The base of the worlds' content on the content server.
    static std::string kUri();
    /// The hash in the answer for a catalogue's hash file, without the white space around it. Nothing for an answer
    /// that is no plain token, such as a login page, for it would not be stored as it came.
    static std::optional<std::string> HashOfAnswer(std::string_view answer);

    static bool IsAddressablesInitialized();
    /// Raised once and emptied when the content system is ready.
    static Engine::Event<>& OnAddressablesInitialized();
    static bool AddedAtlasListener();
    /// Gives up after 9000 frames.
    static Engine::Routine WaitForInitialization();

    // Loads for a callback: the caller keeps only what it assigns or instantiates there. A sprite by address is the
    // exception, and stays on record for the scene. The "CR" forms are for awaiting in the caller's own routine.

    template <class T>
    static void LoadAssetAsync(std::string address, OnLoaded<T> onCompleted = {}, OnAddressFailed onError = {}) {
        Host(LoadAssetAsyncCR<T>(std::move(address), onCompleted, onError));
    }
    template <class T>
    static void LoadAssetAsync(Engine::AssetReference reference, OnLoaded<T> onCompleted = {},
                               OnReferenceFailed onError = {}) {
        Host(LoadAssetAsyncCR<T>(std::move(reference), onCompleted, onError));
    }
    template <class T>
    static Engine::Routine LoadAssetAsyncCR(std::string address, OnLoaded<T> onCompleted = {},
                                            OnAddressFailed onError = {}) {
        return LoadForCallback(RequestFor<T>(std::move(address), onCompleted, onError));
    }
    template <class T>
    static Engine::Routine LoadAssetAsyncCR(Engine::AssetReference reference, OnLoaded<T> onCompleted = {},
                                            OnReferenceFailed onError = {}) {
        return LoadForCallback(RequestFor<T>(std::move(reference), onCompleted, onError));
    }
    /// The same with a callback that takes the load's handle; spell out the callback's type to choose this form.
    template <class T, std::same_as<Engine::Callback<Engine::AssetHandle<T>>> OnHandle>
    static Engine::Routine LoadAssetAsyncCR(Engine::AssetReference reference, OnHandle onCompleted,
                                            OnReferenceFailed onError = {}) {
        Request request = RequestFor<T>(std::move(reference), {}, onError);
        request.onHandle = [onCompleted](const Engine::LoadHandle& handle) {
            onCompleted(Engine::AssetHandle<T>(handle));
        };
        return LoadForCallback(std::move(request));
    }
    static void LoadTemplateAsync(std::string address, OnLoaded<Engine::Template> onCompleted = {},
                                  OnAddressFailed onError = {});
    static Engine::Routine LoadTemplateAsyncCR(std::string address, OnLoaded<Engine::Template> onCompleted = {},
                                               OnAddressFailed onError = {});

    // Persistent loads: on record until released or, without `keepBetweenScenes`, until the scene changes. An asset
    // that is already on record is handed over within the call.

    template <class T>
    static void LoadAssetPersistentAsync(std::string address, OnLoaded<T> onCompleted = {},
                                         OnAddressFailed onError = {}, bool keepBetweenScenes = false) {
        Host(LoadAssetPersistentAsyncCR<T>(std::move(address), onCompleted, onError, keepBetweenScenes));
    }
    template <class T>
    static void LoadAssetPersistentAsync(Engine::AssetReference reference, OnLoaded<T> onCompleted = {},
                                         OnReferenceFailed onError = {}, bool keepBetweenScenes = false) {
        Host(LoadAssetPersistentAsyncCR<T>(std::move(reference), onCompleted, onError, keepBetweenScenes));
    }
    template <class T>
    static Engine::Routine LoadAssetPersistentAsyncCR(std::string address, OnLoaded<T> onCompleted = {},
                                                      OnAddressFailed onError = {}, bool keepBetweenScenes = false) {
        return LoadPersistent(RequestFor<T>(std::move(address), onCompleted, onError), keepBetweenScenes);
    }
    template <class T>
    static Engine::Routine LoadAssetPersistentAsyncCR(Engine::AssetReference reference, OnLoaded<T> onCompleted = {},
                                                      OnReferenceFailed onError = {}, bool keepBetweenScenes = false) {
        return LoadPersistent(RequestFor<T>(std::move(reference), onCompleted, onError), keepBetweenScenes);
    }

    /// By address or reference, with no wait, log or record. The caller frees it with `ReleaseOperation`.
    template <class T, class Key>
    static Engine::AssetHandle<T> LoadAssetAsyncWithoutReleasing(const Key& addressOrReference) {
        return Engine::Addresses::Load<T>(addressOrReference);
    }

    // A release only drops a record or a count: an asset lives while anything uses it.

    /// Drops every record whose asset's name is a part of this object's name, so an instance releases its template.
    static void ReleaseAsset(const Engine::Object* loadedObjectOrInstanceOfObject);
    template <class T>
    static void ReleaseAsset(const Engine::Ref<T>& object) {
        ReleaseAsset(object.GetHandle().Get());
    }
    template <class T>
    static void ReleaseAsset(const Engine::AssetRef<T>& asset) {
        ReleaseAsset(asset.GetHandle().Get());
    }
    static void ReleaseAsset(const Engine::LoadHandle& handle) { handle.Release(); }
    static void ReleaseAsset(AddressableLoadedObjectData record);
    static void ReleaseAssetByName(std::string name, bool isFullAddress = false);
    static void ReleaseAssetByAssetReference(const Engine::AssetReference& reference);
    static void ReleaseOperation(const Engine::LoadHandle& handle) { handle.Release(); }
    void UnloadAddressablesThatResetOnEndOfScene();
    /// The same, when there is a manager.
    static void UnloadDataOnSceneLoaded(const std::string& sceneName = {});

    static Engine::SceneHandle LoadScene(std::string_view key,
                                         Engine::SceneLoadMode loadMode = Engine::SceneLoadMode::Additive);
    static Engine::SceneHandle LoadScene(const Engine::AssetReference& reference,
                                         Engine::SceneLoadMode loadMode = Engine::SceneLoadMode::Additive);
    static Engine::LoadHandle UnloadScene(Engine::Ref<Engine::Scene> scene);
    static void UnloadAllAddressableScenes();

    static Engine::LoadHandle DownloadDependenciesAsync(std::string_view address, OnOperationDone onCompleted = {});
    static Engine::LoadHandle DownloadDependenciesAsync(const Engine::AssetReference& reference,
                                                        OnOperationDone onCompleted = {});
    /// Whether all that the address needs is on the device. False for an unknown address.
    static Engine::Task<bool> IsCached(std::string address);

    /// Makes a world's addresses known. A remote catalogue is downloaded only when its hash on the server has changed,
    /// and the copy of an earlier run serves while the server cannot be reached. `progress` runs from 0 to 1.
    Engine::Task<CatalogResult> LoadContentCatalogAsync(std::string catalogName, bool isLocal, Progress progress = {});
    /// A catalogue new from the server takes the place of the copy on the device, and its hash that of the stored one,
    /// only once what its world needs has come whole and checked, and every entry of it has read whole: until then the
    /// copy, and the world that it brought, serve whatever the new one gets wrong. This is that moment, and the
    /// bundles that the download replaced go. Nothing when the catalogue is not new.
    void KeepCatalogue(const std::string& catalogName);
    /// Whether a catalogue new from the server waits to be kept, or given up.
    bool IsOnTrial(const std::string& catalogName) const { return m_catalogsOnTrial.contains(catalogName); }
    /// Whether there is a copy of the catalogue on the device from before, with the world that it brought.
    static bool HasCopyOnDevice(const std::string& catalogName);
    /// Reads every entry of the downloaded world of a catalogue new from the server, on the workers and a share of each
    /// frame (`Engine::PackCheck`). As it ends, the catalogue is kept when all of it has read, and given up when an
    /// entry has not. The same for a catalogue that is kept and whose world has come in this run, which has nothing to
    /// give up. A default handle, which counts as done, when neither is new.
    Engine::LoadHandle ReadWorldOnTrial(const std::string& catalogName);
    /// Gives up the catalogue new from the server whose world came but does not read: the copy on the device, its
    /// hash and the bundles that the download replaced are back, with an error, and serve from the next visit on
    /// while the server sends the same. Without a copy the new one goes too, and the next visit downloads it again.
    void GiveUpCatalogue(const std::string& catalogName);
    /// Gives up the catalogue new from the server that could not bring its world, and makes the copy on the device
    /// known again, with an error. False when the catalogue is not new, or there is no copy that loads; without a
    /// copy the new one is kept.
    Engine::Task<bool> GoBackToCachedCatalogue(std::string catalogName);
    /// Reports `startProgressValue` + the request's progress / `progressDivider` in every frame until it is done.
    void GetProgressBarAsync(Engine::HttpRequest request, Progress progress, float startProgressValue,
                             float progressDivider);

    /// "Sign" of "Dunmarrow/Prefabs/Sign.prefab".
    static std::string GetAssetNameFromAddress(std::string_view address);
    /// Now, as "dd-MM-yy_hh-mm" on the 12-hour clock.
    static std::string BuildDateFolder();

    void Start() override;

    std::vector<AddressableLoadedObjectData> loadedObjectsResetedEndOfScene;
    std::vector<AddressableLoadedObjectData> loadedObjectsKeptBetweenScenes;
    /// The scenes that `LoadScene` loaded, and their names in step with them.
    std::vector<Engine::Ref<Engine::Scene>> loadedScenes;
    std::vector<std::string> loadedSceneNames;

private:
    class CatalogLoad;

    /// A load with its asset's class erased, so that the routines exist once.
    struct Request {
        std::string address;
        bool byReference = false;
        const Engine::TypeInfo* type = nullptr;
        bool (*accepts)(const Engine::Asset&) = nullptr;
        std::function<void(const Engine::AssetRef<Engine::Asset>&)> onLoaded;
        std::function<void(const Engine::LoadHandle&)> onHandle;
        std::function<void()> onError;
    };

    template <class T, class Key>
    static Request RequestFor(Key key, OnLoaded<T> onCompleted, Engine::Callback<Key> onError) {
        Request request{.type = &Engine::TypeOf<T>(), .accepts = Engine::Addresses::IsOfClass<T>};
        if constexpr (std::is_same_v<Key, Engine::AssetReference>) {
            request.address = key.RuntimeKey();
            request.byReference = true;
        } else {
            request.address = key;
        }
        request.onLoaded = [onCompleted](const Engine::AssetRef<Engine::Asset>& asset) {
            onCompleted(asset.template As<T>());
        };
        request.onError = [onError, key] { onError(key); };
        return request;
    }

    static void Host(Engine::Routine routine);
    static Engine::Routine LoadForCallback(Request request);
    static Engine::Routine LoadPersistent(Request request, bool keepBetweenScenes);
    static void ReportFailure(const Request& request, std::string_view addressMessage);
    static bool ServeFromRecord(const Request& request, bool keepBetweenScenes);
    static void Record(const Request& request, const Engine::AssetRef<Engine::Asset>& asset, bool keepBetweenScenes);

    std::vector<AddressableLoadedObjectData>& Records(bool keepBetweenScenes);
    /// True when it dropped any.
    bool DropRecords(const std::function<bool(const AddressableLoadedObjectData&)>& matches);
    void DropRecordsNamedIn(const std::string& objectName);
    Engine::Task<> Initialize();
    void OnNewSceneLoaded(const Engine::LoadHandle& handle);
    void OnAtlasRequested(std::string tag, Engine::Callback<Engine::AssetRef<Engine::SpriteAtlas>> callback);

    std::set<std::string> m_loadedExtraCatalogs;
    /// The catalogues loaded from a download that are not yet kept, with the server's hash for each.
    std::map<std::string, std::optional<std::string>> m_catalogsOnTrial;
};

}  // namespace QY
