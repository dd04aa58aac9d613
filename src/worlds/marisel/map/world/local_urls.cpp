/*
 * Builds the paths of the world's data folders and creates the folders on the way.
 */
#include "worlds/marisel/map/world/local_urls.h"

#include <filesystem>
#include <system_error>

#include "engine/core/runtime.h"

namespace WX::Constants::LocalUrls {
namespace {

// A folder that cannot be made raises no error here: the path is returned all the same.
std::string Made(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder.string();
}

}  // namespace

std::string PersistentDataPath() { return Made(Engine::Runtime::Options().dataFolder / "Data" / "Marisel") + "/"; }

// Relies on the slash that ends PersistentDataPath(); its own result has none.
std::string PersistentErasableDataPath() { return Made(PersistentDataPath() + "Client"); }

}  // namespace WX::Constants::LocalUrls
