#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace Play {

/// The object and the active ones below it, one a line, with their screen positions in 0..1 and their components.
std::string ListTree(const Engine::SceneObject& object, int depth = 0);
/// The same for every scene.
std::string ListScenes();

}  // namespace Play
