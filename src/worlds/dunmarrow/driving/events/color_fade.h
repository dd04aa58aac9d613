#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace DM {

/// The half second in which a recoloured thing changes: calls `show` with a blend that steps from 0 to exactly 1.
Engine::Routine FadeColors(std::function<void(float)> show);

}  // namespace DM
