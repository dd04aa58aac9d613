/*
 * Answers typed requests for content on the device. A key, path or folder becomes a list of ids,
 * from which `LoadFirst` has `AssetReader` choose one entry and load it before returning.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/content_index.h"
#include "engine/core/log.h"

namespace Engine::Assets {
namespace {

// One entry is chosen and tried: if it cannot be made, the result is null and later ids are not
// attempted.
AssetRef<Asset> LoadFirst(std::span<const AssetId> ids, const TypeInfo& type) {
    const SharedEntry entry = AssetReader::Choose(ids, type);
    return entry ? AssetReader::Load(entry) : nullptr;
}

}  // namespace

AssetRef<Asset> Find(std::string_view key, const TypeInfo& type) {
    const bool isBare = key.find('/') == std::string_view::npos;
    // "spark" becomes "global/spark". The kind stays empty, so `type` picks among entries that
    // share the key.
    const AssetId id{.key = isBare ? fmt::format("{}/{}", kGlobalPack, key) : std::string(key)};
    return LoadFirst({&id, 1}, type);
}

AssetRef<Asset> Load(std::string_view key, const TypeInfo& type) {
    AssetRef<Asset> asset = Find(key, type);
    if (!asset) Log::Error("Cannot load the {} '{}'", type.name, key);
    return asset;
}

AssetRef<Asset> FindResource(std::string_view path, const TypeInfo& type) {
    return LoadFirst(ContentIndex::Get().Resolve(path), type);
}

std::vector<AssetRef<Asset>> FindResources(std::string_view folder, const TypeInfo& type) {
    std::vector<AssetRef<Asset>> found;
    // Each id is asked for on its own, as a single call with all of them would stop at the first
    // match.
    for (const AssetId& id : ContentIndex::Get().ResolveBelow(folder)) {
        if (AssetRef<Asset> asset = LoadFirst({&id, 1}, type)) found.push_back(std::move(asset));
    }
    return found;
}

std::vector<std::string> KeysOfKind(std::string_view kind) {
    std::vector<std::string> keys;
    for (const KnownPack* pack : ContentIndex::Get().Mounted()) {
        for (const BundleEntry& entry : pack->bundle->Entries()) {
            // Keys are not compared across packs, so one that two mounted packs hold is listed
            // twice.
            if (entry.id.kind == kind) keys.push_back(entry.id.key);
        }
    }
    return keys;
}

int MountCount() { return ContentIndex::Get().MountCount(); }

bool MountFixture(std::string_view pack) { return ContentIndex::Get().MountFixture(pack); }

}  // namespace Engine::Assets
