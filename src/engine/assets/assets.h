#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/type.h"

/// Synchronous loads from the content that is on the device: the installed packs, and the remote packs whose bundle
/// has arrived. An asset is loaded once and shared. For content that may need downloading see addresses.h.
namespace Engine::Assets {

AssetRef<Asset> Find(std::string_view key, const TypeInfo& type);
AssetRef<Asset> Load(std::string_view key, const TypeInfo& type);
AssetRef<Asset> FindResource(std::string_view path, const TypeInfo& type);
std::vector<AssetRef<Asset>> FindResources(std::string_view folder, const TypeInfo& type);

/// The asset with a key such as "global/spark" or "hub/planets#moon"; a bare name is one of `global`. Gives nothing,
/// quietly, if there is none of this type. A fixture pack's key mounts that pack.
template <class T>
AssetRef<T> Find(std::string_view key) {
    return Find(key, TypeOf<T>()).template As<T>();
}

/// As `Find`, but a missing asset is logged as an error.
template <class T>
AssetRef<T> Load(std::string_view key) {
    return Load(key, TypeOf<T>()).template As<T>();
}

/// The installed resource at a path such as "Prefabs/UI/Popup", or nothing. Paths and addresses are one table.
template <class T>
AssetRef<T> FindResource(std::string_view path) {
    return FindResource(path, TypeOf<T>()).template As<T>();
}

/// Every resource of a type below a path, in order of their paths.
template <class T>
std::vector<AssetRef<T>> FindResources(std::string_view folder) {
    std::vector<AssetRef<T>> found;
    for (const AssetRef<Asset>& asset : FindResources(folder, TypeOf<T>())) {
        if (AssetRef<T> typed = asset.template As<T>()) found.push_back(std::move(typed));
    }
    return found;
}

/// The keys of every asset of a kind ("texts", say) in the packs mounted now, in the order of mounting.
std::vector<std::string> KeysOfKind(std::string_view kind);

/// Grows whenever a pack is mounted: tells a table built from `KeysOfKind` that it is out of date.
int MountCount();

/// Adds a pack of tests/fixtures/, with its scenes and addresses, which hide the shipped ones of the same name.
/// The setting `fixtures` (names with commas between) does the same at start-up.
bool MountFixture(std::string_view pack);

}  // namespace Engine::Assets
