/*
 * Turns bundle entries into shared assets and scene trees. `Lookup` and `Choose` pick the entry
 * that a name means; `Load` answers from `AssetCache` or goes through `Read`, which makes a
 * reader, unpacks, runs the caller's step and turns exceptions into `Fail`. Names met while an
 * asset is filled come back through `ResolveAsset` into `Load`, so reads nest and
 * `Readers::current` behaves as a stack. The coroutines do similar work over several frames, and
 * put `current` back before they wait.
 */
#include "engine/assets/asset_reader.h"

#include "engine/assets/content_index.h"
#include "engine/assets/load_operation.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/workers.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_reader.h"

namespace Engine {
namespace {

/// The objects made, or components' fields read, in one frame of a scene's load: a millisecond or so. Counted in
/// steps, not time, so that every run takes the same frames.
constexpr size_t kSceneStepsPerFrame = 250;

// `current` is borrowed: the running `Read` or coroutine owns that reader, and must put the outer
// one back before it goes.
struct Readers {
    AssetReader::Factory factory = [](SharedEntry entry) { return std::make_unique<AssetReader>(std::move(entry)); };
    AssetReader* current = nullptr;
};

std::string CacheKeyOf(const AssetId& id) { return fmt::format("{}:{}", id.kind, id.key); }

// Needs a loader whose `type` is set, as `LoaderRegistration` does. A request for plain `Asset`
// accepts any kind that has a loader.
bool LoaderGives(std::string_view kind, const TypeInfo& type) {
    const AssetLoader* loader = FindLoader(kind);
    return loader && (loader->type->IsA(type) || &type == &TypeOf<Asset>());
}

}  // namespace

AssetReader* AssetReader::Current() { return State<Readers>().current; }

void AssetReader::SetFactory(Factory factory) { State<Readers>().factory = std::move(factory); }

bool AssetReader::Read(const SharedEntry& entry, std::optional<PackedAsset> unpacked,
                       const std::function<void(PackedAsset&, AssetReader&)>& read) {
    auto& readers = State<Readers>();
    const std::unique_ptr<AssetReader> reader = readers.factory(entry);
    AssetReader* outer = std::exchange(readers.current, reader.get());
    try {
        // Unpacking happens inside the try, so that a damaged entry, which makes `Unpack` throw,
        // is reported like a mistake found while reading.
        if (!unpacked) unpacked = reader->UnpackEntry();
        read(*unpacked, *reader);
        reader->Finish(*unpacked);
    } catch (const std::exception& error) {
        reader->Fail({}, error.what());
    }
    readers.current = outer;
    return !reader->Refuses();
}

// A mistake alone refuses nothing: in a pack that is not remote, it is logged and what could be
// read is still used.
bool AssetReader::Refuses() const {
    if (!m_failed) return false;
    const KnownPack* pack = ContentIndex::Get().FindPack(PackName());
    if (!pack || !pack->info.IsRemote()) return false;
    Log::Error("The {} {} is damaged, and refused", m_entry->id.kind, m_entry->id.key);
    return true;
}

AssetRef<Asset> AssetReader::FindLoaded(const AssetId& id) { return AssetCache::Find(CacheKeyOf(id)); }

AssetRef<Asset> AssetReader::Load(const SharedEntry& entry, std::optional<PackedAsset> unpacked) {
    AssetRef<Asset> loaded = FindLoaded(entry->id);
    if (loaded) {
        loaded->AfterFoundLoaded();
        return loaded;
    }
    const bool usable = Read(entry, std::move(unpacked), [&](PackedAsset& packed, AssetReader& reader) {
        const AssetLoader* loader = FindLoader(entry->id.kind);
        if (!loader) return reader.Fail({}, fmt::format("nothing loads assets of the kind '{}'", entry->id.kind));
        const AssetRef<Asset> asset = loader->make(packed, reader);
        if (!asset) return;
        asset->SetName(entry->name);
        // Inserted before `fill`: if A names B and B names A, the inner `Load` of A finds this
        // unfinished asset instead of recursing without end.
        AssetCache::Insert(CacheKeyOf(entry->id), asset);
        loader->fill(*asset, packed, reader);
        asset->AfterLoad();
        // Set last, so that a throw in `fill` or `AfterLoad` leaves `loaded` empty and the early
        // cache entry is forgotten below. A mistake reported through `Fail` without a throw does
        // get here.
        loaded = asset;
    });
    if (!usable) loaded = nullptr;
    if (!loaded) AssetCache::Forget(CacheKeyOf(entry->id));
    return loaded;
}

std::unique_ptr<SceneObject> AssetReader::ReadScene(const SharedEntry& entry, std::optional<PackedAsset> unpacked) {
    std::unique_ptr<SceneObject> tree;
    const bool usable = Read(entry, std::move(unpacked),
                             [&](PackedAsset& packed, AssetReader& reader) { tree = ReadTree(packed.data, reader); });
    return usable ? std::move(tree) : nullptr;
}

// The entry, data and operation are taken by value, because the coroutine outlives the caller's
// expression and uses them after each wait.
Task<std::unique_ptr<SceneObject>> AssetReader::ReadSceneOverFrames(SharedEntry entry, PackedAsset unpacked,
                                                                    std::shared_ptr<LoadOperation> operation) {
    // An operation that reads ahead gets 250 / 2 = 125 steps in a frame.
    const size_t stepsPerFrame = operation->behind ? kSceneStepsPerFrame / 2 : kSceneStepsPerFrame;
    const std::unique_ptr<AssetReader> reader = State<Readers>().factory(entry);
    TreeReading reading(unpacked.data, *reader);
    std::unique_ptr<SceneObject> tree;
    for (bool whole = false; !whole;) {
        // Another load may read in the frames between.
        AssetReader* outer = std::exchange(State<Readers>().current, reader.get());
        try {
            // Lives for one step and is gone before the coroutine waits, so it does not span the
            // work of other loads between the frames.
            const Texture::NotingFetches noting(operation->fetches);
            whole = reading.Continue(stepsPerFrame);
            if (whole) {
                tree = reading.Take();
                reader->Finish(unpacked);
            }
        } catch (const std::exception& error) {
            reader->Fail({}, error.what());
            // A throw ends the loop too, as the reading cannot go on from there. `tree` is still
            // empty unless `Finish` was what threw.
            whole = true;
        }
        // Must come before the wait: otherwise `Current` would name this reader to whatever runs
        // until the next frame.
        State<Readers>().current = outer;
        if (!whole) co_await NextFrame{};
    }
    if (reader->Refuses()) tree.reset();
    // A large scene's data takes a while to free.
    const auto data = std::make_shared<Value>(std::move(unpacked.data));
    // The job empties the value rather than just dropping its pointer, so the contents are freed
    // there whichever side lets go last.
    Workers::Run([data] { *data = {}; });
    co_return tree;
}

// Unlike `Load`, this caches the template when its tree is complete, so no other load sees a
// half-read one between the frames. The price is that two loads may read the same entry at once,
// which the second lookup settles.
Task<AssetRef<Asset>> AssetReader::LoadTemplateOverFrames(SharedEntry entry) {
    if (AssetRef<Asset> loaded = FindLoaded(entry->id)) co_return loaded;
    const BundleReading reading;
    const auto operation = std::make_shared<LoadOperation>(LoadOperation{.behind = true});
    PreloadedEntry preloaded = co_await Preload(entry, operation);
    std::unique_ptr<SceneObject> root = co_await ReadSceneOverFrames(entry, std::move(preloaded.unpacked), operation);
    // The preload and the reading share one operation, so the fetches noted in it are awaited here
    // together, before the template enters the cache.
    co_await Texture::FetchedAhead(operation->fetches);
    // A load in the frames between may have made it already; that one is the one in use.
    if (AssetRef<Asset> loaded = FindLoaded(entry->id)) co_return loaded;
    // Checked after the second lookup, so a template that another load made is returned even if
    // this reading failed.
    if (!root) co_return nullptr;
    const AssetRef<Template> made = MakeAsset<Template>(std::move(root));
    made->SetName(entry->name);
    AssetCache::Insert(CacheKeyOf(entry->id), made);
    made->AfterLoad();
    co_return made;
}

BundleEntries AssetReader::MountedEntries(std::string_view key) { return ContentIndex::Get().Entries(key); }

// The order of `ids` decides first: a data entry under the first id wins over an exact match under
// the second. Within one key, an entry whose loader gives the type wins over a data entry,
// wherever it stands.
SharedEntry AssetReader::Choose(std::span<const AssetId> ids, const TypeInfo& type, const KeyEntries& entriesOf) {
    for (const AssetId& id : ids) {
        const BundleEntries entries = entriesOf(id.key);
        const BundleEntry* data = nullptr;
        for (const BundleEntry& entry : entries) {
            // An id without a kind matches entries of every kind, and the type alone decides.
            if (!id.kind.empty() && id.kind != entry.id.kind) continue;
            if (LoaderGives(entry.id.kind, type)) return entries.Share(entry);
            if (entry.id.kind == kDataKind) data = &entry;
        }
        // A data asset's class shows only when it is loaded.
        if (data && type.kind == TypeInfo::Kind::DataAsset) return entries.Share(*data);
    }
    return nullptr;
}

SharedEntry AssetReader::Lookup(std::string_view name, std::string_view pack, const TypeInfo& type,
                                const KeyEntries& entriesOf) {
    if (name.find('/') != std::string_view::npos) return Choose({{AssetId{.key = std::string(name)}}}, type, entriesOf);
    // "moon" written by the pack "hub" is looked for as "hub/moon", then as "global/moon".
    const std::array<AssetId, 2> ids = {AssetId{.key = fmt::format("{}/{}", pack, name)},
                                        AssetId{.key = fmt::format("{}/{}", kGlobalPack, name)}};
    return Choose(ids, type, entriesOf);
}

SharedEntry AssetReader::ResolveEntry(const Value& name, const TypeInfo& type) {
    SharedEntry entry = Lookup(name.Text(), PackOfKey(m_entry->id.key), type);
    if (!entry) FailNoAsset(name, type);
    return entry;
}

AssetRef<Asset> AssetReader::ResolveAsset(const Value& name, const TypeInfo& type) {
    const SharedEntry entry = ResolveEntry(name, type);
    return entry ? Load(entry) : nullptr;
}

// Does not throw, so reading goes on and can report further mistakes. The flag is what `Refuses`
// looks at once the reading is over.
void AssetReader::Fail(const Value&, std::string message) {
    m_failed = true;
    Log::Error("Loading the {} {}: {}", m_entry->id.kind, m_entry->id.key, message);
}

}  // namespace Engine
