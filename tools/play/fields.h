#pragma once

#include <string_view>

#include "engine/core/value.h"
#include "engine/scene/scene_object.h"

namespace Play {

/// Reads "Type.field" from a component of the object. The type may be a base, and its namespace left out. More steps
/// may follow: a record's field, a list's index or `size`, or `x`, `y`, `z`. Throws `Failure` for an unknown name.
Engine::Value ReadField(const Engine::SceneObject& object, std::string_view path);
Engine::Value ReadField(Engine::Asset& asset, std::string_view path);

/// `comparison` is ==, !=, <, <=, >, >= or contains; `expected` is spelled as in a script.
bool Compare(const Engine::Value& actual, std::string_view comparison, std::string_view expected);

}  // namespace Play
