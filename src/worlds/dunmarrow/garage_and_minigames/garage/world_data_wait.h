#pragma once

#include "engine/core/routine.h"

namespace DM {

/// Whether `DataDunmarrow` exists within that many frames. It does not wait at all when it already does.
Engine::Task<bool> WaitForWorldData(int mostFrames);
/// For a scene that cannot do without it: gives up after some 40 seconds, and goes back to the garage.
Engine::Task<bool> RequireWorldData();

}  // namespace DM
