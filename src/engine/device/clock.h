#pragma once

#include "engine/device/date.h"

/// The wall clock, in local time. So that a run can be repeated, off screen it starts at noon on 15 June 2026 and moves
/// with the frames. The `date` setting ("2026-12-24") makes it start at noon of that day, on screen too.
namespace Engine::Clock {

DateTime Now();
Date Today();

}  // namespace Engine::Clock
