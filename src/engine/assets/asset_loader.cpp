/*
 * Keeps the table of asset loaders, one for each kind, which registration fills and lookups read.
 */
#include "engine/assets/asset_loader.h"

#include <map>

namespace Engine {
namespace {

// Built at its first use, so constants in other source files can register before `main`.
std::map<std::string, AssetLoader, std::less<>>& Loaders() {
    static std::map<std::string, AssetLoader, std::less<>> loaders;
    return loaders;
}

}  // namespace

void RegisterLoader(AssetLoader loader) {
    const std::string kind = loader.kind;
    // A later loader of the same kind replaces the earlier one.
    Loaders()[kind] = std::move(loader);
}

const AssetLoader* FindLoader(std::string_view kind) {
    const auto found = Loaders().find(kind);
    return found == Loaders().end() ? nullptr : &found->second;
}

}  // namespace Engine
