#pragma once

#include "engine/core/value.h"

namespace Pack {

/// Lays `change` over `base`: maps are merged at every depth, and anything else is replaced.
void MergeFields(Engine::Value& base, const Engine::Value& change);

/// Lays what a scene object writes beside its `from` over the tree that it names. Components are merged, children
/// are appended, `without` removes components and descendants, and `overrides` does all this to descendants by path.
/// Throws a `Mistake`.
void MergeObject(Engine::Value& base, const Engine::Value& change);

}  // namespace Pack
