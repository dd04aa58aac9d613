#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace KV {

/// Where a template whose path may come from a server is looked for.
enum class ResourceType { addressables, resources };

/// Gives nothing when there is no such template. A resource comes at once. Either way the path is only a key into the
/// table of content, and cannot lead to a file.
Engine::Task<Engine::AssetRef<Engine::Template>> LoadTemplate(ResourceType source, std::string path);

}  // namespace KV
