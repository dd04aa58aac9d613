#pragma once

#include "engine/tween/tween.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/place_object_in_screen_space.h"

namespace DM {

enum class ScreenAxis { X, Y };

/// Eases one of a placer's percentages in and out.
Engine::Tween SlidePlacer(Engine::Ref<ScreenSpacePlacer> placer, ScreenAxis axis, float from, float to, float seconds);

}  // namespace DM
