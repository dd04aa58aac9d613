#pragma once

#include <optional>

#include "engine/math/vector.h"

/// How a child who cannot read finds her way back: every screen but the carousel shows a round button with a house,
/// an arrow to the left, a cross, a tick that closes a note, or arrows that shrink a film, and it is the thing in front
/// where it stands.
namespace Play::WayHome {

/// The planets' carousel is in front: one of its planets can be tapped.
bool AtCarousel();
/// Where to tap to go back one screen, if some such button can be tapped now.
std::optional<Engine::Vec2> FindWayBack();

}  // namespace Play::WayHome
