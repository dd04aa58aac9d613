#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/load_operation.h"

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

}  // namespace Engine::BundleCache
