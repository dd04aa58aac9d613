#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/load_operation.h"

namespace Engine {
struct KnownPack;
}

/// Brings remote bundles onto the device. A bundle is mounted only when its size and SHA-256 are the catalogue's.
namespace Engine::BundleCache {

/// Finds what an address stands for, and mounts what the cache holds of the packs behind it. The size of the others
/// becomes the operation's download size. Throws for an unknown address.
Task<std::vector<AssetId>> Survey(std::string address, LoadOperation::Shared operation);

/// The same, and then downloads those others, taking the operation's fraction up to `share`. Throws on failure.
Task<std::vector<AssetId>> Fetch(std::string address, LoadOperation::Shared operation, float share);

/// Whether a folder of the cache holds a bundle that has been mounted in this run, and so one whose size and SHA-256
/// are its catalogue's: a world's bundle is unmounted once left, and its file still matches.
bool HoldsMountedBundle(const std::filesystem::path& folder);

/// A download that replaces a cached bundle keeps the replaced one beside it. This puts those of a catalogue's packs
/// back, as when what came proves damaged, and has each pack take its version from the next catalogue that names it.
void PutBackPrevious(std::string_view catalogue);
/// Deletes them, once what came has shown itself whole.
void DropPrevious(std::string_view catalogue);

/// A downloaded pack is `unread` until all of it has been read, in this run and, if the app is killed first, in the
/// next. This trusts it from now on.
void NoteReadWhole(KnownPack& pack);

}  // namespace Engine::BundleCache
