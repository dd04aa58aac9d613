#pragma once

#include "engine/core/routine.h"

namespace WX {

/// Every minigame plays without the submarine: this waits for it to exist (it may still be arriving from the map), then
/// stops its steering and motor and hides it until a map shows it again.
Engine::Routine HideSubmarineAsync();

}  // namespace WX
