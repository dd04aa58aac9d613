#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/assets/asset_id.h"
#include "engine/assets/asset_reference.h"
#include "engine/assets/load_handle.h"
#include "engine/core/event.h"
#include "engine/core/type.h"

/// Content by address. An address is looked up in the installed catalogue and in those loaded since, and the bundles
/// behind it are downloaded first where needed. A file ending (".prefab", ".wav", ...) makes no difference to an
/// address, case only breaks a tie, and an asset's key serves as one.
namespace Engine::Addresses {

/// Reads the installed catalogue. Everything else here does so too when it has to.
LoadHandle Initialize();

/// Adds the addresses of a catalogue file. One that is missing or malformed fails and adds nothing.
LoadHandle LoadCatalogue(const std::filesystem::path& file);

/// Whether a catalogue loaded so far has the address.
bool Exists(std::string_view address);

template <class T>
bool IsOfClass(const Asset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
}

/// `accepts` has the last word on the loaded asset's class. `behind`: read ahead of its use, behind what is shown, in
/// a lighter share of each frame.
LoadHandle Load(std::string_view address, const TypeInfo& type, bool (*accepts)(const Asset&), bool behind = false);

template <class T>
AssetHandle<T> Load(std::string_view address) {
    return AssetHandle<T>(Load(address, TypeOf<T>(), IsOfClass<T>));
}
/// Read ahead of its use, behind what is shown: the frames it shares stay light.
template <class T>
AssetHandle<T> LoadAhead(std::string_view address) {
    return AssetHandle<T>(Load(address, TypeOf<T>(), IsOfClass<T>, true));
}

template <class T>
AssetHandle<T> Load(const AssetReference& reference) {
    return Load<T>(reference.RuntimeKey());
}

/// The asset of each load by address that succeeds, as it ends: what code fetches by name as it runs, beside what the
/// open scenes hold.
Event<AssetId>& OnLoaded();

/// Brings every bundle that the address needs into the cache.
LoadHandle DownloadDependencies(std::string_view address);

/// Asks how much of that is still to be downloaded (`DownloadSize()`: 0 when cached). Fails for an unknown address.
LoadHandle QueryDownloadSize(std::string_view address);

/// Where the catalogues that ship with the app are.
std::filesystem::path RuntimeFolder();

/// Holds a sub-folder for each downloaded bundle, whose name begins with the lower-case name of its catalogue.
/// Deleting one is safe at any time.
std::filesystem::path CacheFolder();

/// The setting `content_server`, or else the packed server folder as a "file://" address. It ends with "/".
std::string ContentServer();

}  // namespace Engine::Addresses
