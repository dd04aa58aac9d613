/*
 * Starts loads by address and carries them out as tasks. Each public loading call makes a
 * `LoadOperation` and passes it to `LoadOperation::Start` with the task that does the work, and
 * the tasks here report failure by throwing. The task behind `Load` fetches bundles, chooses an
 * entry for the type, reuses a loaded asset or builds one, and then announces it.
 */
#include "engine/assets/addresses.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/content_index.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"
#include "engine/net/url.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

namespace Engine::Addresses {
namespace {

/// How much of an asset's load its download stands for.
constexpr float kDownloadShare = 0.8f;

struct Loads {
    Event<AssetId> loaded;
};

Task<> ReadInstalledCatalogue() {
    // The result is dropped, as getting the index is what reads the installed catalogue.
    ContentIndex::Get();
    co_return;
}

/// One that does not lie among the installed content came from a server, and may only add to what there is.
Task<> ReadCatalogue(std::filesystem::path file) {
    // Reading and parsing happen in the background, and the index is touched only after the wait.
    const Catalogue catalogue = co_await InBackground<Catalogue>([file] {
        const std::optional<std::string> text = ReadFile(file, kRecordFileBytes);
        if (!text) throw std::runtime_error("cannot read " + file.string());
        return Catalogue::FromJson(*text);
    });
    // Compares the paths as text, so "a/./b" equals "a/b" but links on the disk are not followed.
    const bool installed = file.parent_path().lexically_normal() == RuntimeFolder().lexically_normal();
    // Comes before `Add`, so a catalogue that is refused here has added nothing.
    if (!installed) ContentIndex::Get().CheckRemote(catalogue);
    ContentIndex::Get().Add(catalogue, file.parent_path());
}

// The address is the task's own copy, but `type` is only pointed to and has to live until the load
// ends.
Task<> LoadAsset(std::string address, const TypeInfo* type, bool (*accepts)(const Asset&),
                 LoadOperation::Shared operation) {
    const std::vector<AssetId> ids = co_await BundleCache::Fetch(address, operation, kDownloadShare);
    const SharedEntry entry = AssetReader::Choose(ids, *type);
    AssetRef<Asset> asset = entry ? AssetReader::FindLoaded(entry->id) : nullptr;
    if (entry && !asset) {
        PreloadedEntry preloaded = co_await Preload(entry, operation);
        {
            // The block ends `noting` before the next wait, so it does not stay in force while the
            // task is suspended.
            const Texture::NotingFetches noting(operation->fetches);
            asset = AssetReader::Load(entry, std::move(preloaded.unpacked));
        }
        // What is made of it at once shows its pictures without making them.
        co_await Texture::FetchedAhead(operation->fetches);
    }
    // Covers a missing entry, a load that gave nothing and an asset that `accepts` turns down.
    if (!asset || !accepts(*asset))
        throw std::runtime_error(fmt::format("there is no {} at '{}'", type->name, address));
    operation->asset = std::move(asset);
    // An asset is found only through an entry, so `entry` is set here. The operation already holds
    // the asset when listeners run.
    State<Loads>().loaded.Invoke(entry->id);
}

Task<> IgnoringResult(Task<std::vector<AssetId>> task) { co_await std::move(task); }

}  // namespace

Event<AssetId>& OnLoaded() { return State<Loads>().loaded; }

LoadHandle Initialize() { return LoadOperation::Start(std::make_shared<LoadOperation>(), ReadInstalledCatalogue()); }

LoadHandle LoadCatalogue(const std::filesystem::path& file) {
    return LoadOperation::Start(std::make_shared<LoadOperation>(), ReadCatalogue(file));
}

bool Exists(std::string_view address) { return !ContentIndex::Get().Resolve(address).empty(); }

LoadHandle Load(std::string_view address, const TypeInfo& type, bool (*accepts)(const Asset&), bool behind) {
    const auto operation = std::make_shared<LoadOperation>(LoadOperation{.behind = behind});
    return LoadOperation::Start(operation, LoadAsset(std::string(address), &type, accepts, operation));
}

LoadHandle DownloadDependencies(std::string_view address) {
    const auto operation = std::make_shared<LoadOperation>();
    // The download is the whole of this load, hence a share of 1 instead of `kDownloadShare`.
    return LoadOperation::Start(operation, IgnoringResult(BundleCache::Fetch(std::string(address), operation, 1)));
}

LoadHandle QueryDownloadSize(std::string_view address) {
    const auto operation = std::make_shared<LoadOperation>();
    return LoadOperation::Start(operation, IgnoringResult(BundleCache::Survey(std::string(address), operation)));
}

std::filesystem::path RuntimeFolder() { return Runtime::Options().contentFolder / kAppFolder; }

std::filesystem::path CacheFolder() { return Runtime::Options().dataFolder / "bundles"; }

std::string ContentServer() {
    std::string server = Settings::Get("content_server");
    if (server.empty()) server = FileUrl(std::filesystem::absolute(Runtime::Options().contentFolder / kServerFolder));
    return server.ends_with('/') ? server : server + '/';
}

}  // namespace Engine::Addresses
