#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace Pack {

/// Every node knows its line in `file`; a map's entry has the line of its key. Throws a `Mistake`.
Engine::Value ParseYaml(const std::string& text, std::string_view file);

/// `value`, as if written at the place of `origin`.
Engine::Value WrittenAt(Engine::Value value, const Engine::Value& origin);

/// The items of a list; none for null; any other value as a list of one.
std::span<const Engine::Value> ItemsOf(const Engine::Value& value);

/// Throws a `Mistake` unless the value is a map or null.
void ExpectMap(const Engine::Value& value, std::string_view what);

/// A text as it is, and anything else as YAML spells it.
std::string AsText(const Engine::Value& value);

}  // namespace Pack
