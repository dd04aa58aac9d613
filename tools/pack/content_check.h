#pragma once

#include "pack/output.h"
#include "pack/pack_build.h"

namespace Pack {

/// Loads every draft of the stale packs, in an engine of its own and by the app's own loaders. That finds their
/// mistakes and their dependencies, and spells out the names that a nested template of another pack brought along.
void CheckContent(PackBuilds& builds, const SourceTree& tree, const Output& output);

}  // namespace Pack
