/*
 * Finds a scene's entry in content, reads its tree of objects and opens it, either within the call
 * or as a coroutine that shares a LoadOperation with the handle given back. A background load
 * fetches the bundle, preloads what the entry needs, reads the tree over several frames, waits for
 * the pictures and only then opens the scene. A preload stops before the opening and leaves its
 * tree in TreesBuiltAhead, where the next background load of that scene takes it.
 */
#include "engine/assets/scene_loading.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/content_index.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// How much of a scene's load its download stands for.
constexpr float kDownloadShare = 0.5f;

// A name can lead to ids of several kinds: those of another kind are passed over, while one
// without a kind is tried as a scene. The first that has an entry wins; null means that none has.
SharedEntry SceneAmong(const std::vector<AssetId>& ids) {
    for (const AssetId& id : ids) {
        if (!id.kind.empty() && id.kind != kSceneKind) continue;
        if (SharedEntry entry = ContentIndex::Get().Entry(kSceneKind, id.key)) return entry;
    }
    return nullptr;
}

/// The sleeping trees that preloads have built, for the next load of their scene to open at once. One lasts as long as
/// its preload's operation, and holds nothing of the bundle.
struct TreesBuiltAhead {
    struct Tree {
        AssetId scene;
        // Weak, so that this list does not itself keep the preload's operation alive.
        std::weak_ptr<LoadOperation> preload;
        std::unique_ptr<SceneObject> tree;
    };

    void Add(const AssetId& scene, const LoadOperation::Shared& preload, std::unique_ptr<SceneObject> tree) {
        ForgetReleased();
        // A tree that could not be read is not kept, so a later load reads the scene for itself.
        if (tree) trees.push_back({scene, preload, std::move(tree)});
    }

    /// The one built for `scene`, if any: `load` goes on to wait for the pictures that its preload read.
    std::unique_ptr<SceneObject> Take(const AssetId& scene, LoadOperation& load) {
        ForgetReleased();
        const auto found = std::ranges::find(trees, scene, &Tree::scene);
        if (found == trees.end()) return nullptr;
        // ForgetReleased has just dropped the trees whose operation is gone, so the lock gives
        // one.
        const std::vector<uint64_t>& preloaded = found->preload.lock()->fetches.tickets;
        load.fetches.tickets.insert(load.fetches.tickets.end(), preloaded.begin(), preloaded.end());
        std::unique_ptr<SceneObject> tree = std::move(found->tree);
        trees.erase(found);
        return tree;
    }

    void ForgetReleased() {
        std::erase_if(trees, [](const Tree& tree) { return tree.preload.expired(); });
    }

    std::vector<Tree> trees;
};

Ref<Scene> Open(const BundleEntry& entry, std::unique_ptr<SceneObject> tree, SceneLoadMode mode) {
    // Checked before anything is unloaded: a scene that cannot be read leaves the loaded ones in
    // place, even in Single mode.
    if (!tree) return nullptr;
    const bool replaces = mode == SceneLoadMode::Single;
    if (replaces) {
        for (const Ref<Scene>& scene : Scenes::Loaded()) Scenes::Unload(scene);
        // Comes after the old scenes have gone, so that what only they used can count as unused.
        AssetCache::UnloadUnused();
        Texture::LetGoOfUnshownAfterNextFrame();
    }
    return Scenes::Open(entry.name, std::move(tree), replaces);
}

Task<> LoadScene(std::string name, SceneLoadMode mode, LoadOperation::Shared operation) {
    const SharedEntry entry = SceneAmong(co_await BundleCache::Fetch(name, operation, kDownloadShare));
    if (entry) {
        std::unique_ptr<SceneObject> tree = State<TreesBuiltAhead>().Take(entry->id, *operation);
        if (!tree) {
            PreloadedEntry preloaded = co_await Preload(entry, operation);
            tree = co_await AssetReader::ReadSceneOverFrames(entry, std::move(preloaded.unpacked), operation);
        }
        // Its first frame shows its pictures without making them.
        co_await Texture::FetchedAhead(operation->fetches);
        operation->scene = Open(*entry, std::move(tree), mode);
    }
    // With an entry but no scene, the tree came out null; without an entry, nothing was found
    // under the name.
    if (!operation->scene && entry) throw std::runtime_error(fmt::format("the scene '{}' cannot be read", name));
    if (!operation->scene) throw std::runtime_error(fmt::format("there is no scene '{}'", name));
}

Task<> PreloadScene(std::string name, LoadOperation::Shared operation) {
    const SharedEntry entry = SceneAmong(co_await BundleCache::Fetch(name, operation, kDownloadShare));
    if (!entry) throw std::runtime_error(fmt::format("there is no scene '{}'", name));
    PreloadedEntry preloaded = co_await Preload(entry, operation);
    // The operation holds the dependencies for as long as it lives, as the tree kept below will
    // need them when it is opened.
    operation->held = std::move(preloaded.dependencies);
    std::unique_ptr<SceneObject> tree =
        co_await AssetReader::ReadSceneOverFrames(entry, std::move(preloaded.unpacked), operation);
    State<TreesBuiltAhead>().Add(entry->id, operation, std::move(tree));
}

Task<> UnloadScene(Ref<Scene> scene) {
    if (!scene) throw std::runtime_error("the scene is not loaded");
    Scenes::Unload(scene);
    co_return;
}

}  // namespace

Ref<Scene> SceneHandle::Result() const { return m_operation ? m_operation->scene : nullptr; }

namespace SceneLoading {

bool IsInstalled(std::string_view scene) {
    ContentIndex& index = ContentIndex::Get();
    const SharedEntry entry = SceneAmong(index.Resolve(scene));
    return entry && !index.FindPack(PackOfKey(entry->id.key))->info.IsRemote();
}

// Does not look in TreesBuiltAhead: it reads a tree of its own, and a preloaded one stays there
// for Load.
Ref<Scene> LoadNow(std::string_view scene, SceneLoadMode mode) {
    if (const SharedEntry entry = SceneAmong(ContentIndex::Get().Resolve(scene)))
        return Open(*entry, AssetReader::ReadScene(entry), mode);
    Log::Error("Cannot load the scene '{}'", scene);
    return nullptr;
}

SceneHandle Load(std::string_view scene, SceneLoadMode mode) {
    // The handle and the coroutine share this one operation, through which the opened scene
    // reaches SceneHandle::Result.
    const auto operation = std::make_shared<LoadOperation>();
    return SceneHandle(LoadOperation::Start(operation, LoadScene(std::string(scene), mode, operation)));
}

LoadHandle Preload(std::string_view scene) {
    const auto operation = std::make_shared<LoadOperation>(LoadOperation{.behind = true});
    return LoadOperation::Start(operation, PreloadScene(std::string(scene), operation));
}

LoadHandle Unload(Ref<Scene> scene) {
    return LoadOperation::Start(std::make_shared<LoadOperation>(), UnloadScene(scene));
}

}  // namespace SceneLoading
}  // namespace Engine
