#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// What the targets of a script stand for. The spellings are in docs/playing.md.
namespace Play::Targets {

/// The objects that a target names: the visible ones, then the other active ones, then the inactive ones, each in the
/// order of the hierarchy.
std::vector<Engine::Ref<Engine::SceneObject>> Find(std::string_view target);
/// The first of them. Throws `Failure`, with the nearest name, when there is none.
Engine::SceneObject& FindOne(std::string_view target);

bool IsVisible(std::string_view target);
/// Where a finger goes, in pixels. Throws `Failure` when the target cannot be seen.
Engine::Vec2 Locate(std::string_view target);
std::optional<Engine::Vec2> TryLocate(std::string_view target);

}  // namespace Play::Targets
