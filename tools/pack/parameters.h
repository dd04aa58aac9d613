#pragma once

#include <vector>

#include "engine/core/value.h"

namespace Pack {

/// Replaces `$name` and `$(arithmetic)` throughout a value, by the map `scope`, and repeats or drops the list items
/// that have an `each` or an `if`. Throws a `Mistake`.
Engine::Value Substitute(const Engine::Value& value, const Engine::Value& scope);

/// What one map becomes: itself substituted, once for each row of its `each`, and not at all where its `if` is false.
std::vector<Engine::Value> Repeat(const Engine::Value& item, const Engine::Value& scope);

/// The scope inside a file: its `params`, with the values that `use` (the map that holds the `from`) gives them.
Engine::Value BindParameters(const Engine::Value& params, const Engine::Value& use);

/// Whether a file can be read without a `with`: none of its `params` lacks a default.
bool StandsAlone(const Engine::Value& document);

/// The entry in which `Repeat` leaves the row of an item that has a `from`.
inline constexpr std::string_view kRowKey = "$row";

}  // namespace Pack
