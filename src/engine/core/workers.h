#pragma once

#include <functional>

#include "engine/core/callback.h"

/// Background threads for decoding and other slow work.
namespace Engine::Workers {

/// Runs `work` on another thread, where it must touch no `Object`, `Ref` or `AssetRef`; then `done` on the main thread
/// at the start of a later frame. Both are destroyed on the main thread. What `work` throws is logged, and `done` runs.
void Run(std::function<void()> work, Callback<> done = {});

/// Blocks until all work has ended. The `done` callbacks still wait for the next frame.
void Finish();

}  // namespace Engine::Workers
