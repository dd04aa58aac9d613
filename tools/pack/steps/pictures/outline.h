#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/pixels.h"

namespace Pack {

/// Corners in a picture's pixels, running anticlockwise as seen on screen.
using Polygon = std::vector<glm::vec2>;

/// A polygon of at most eight corners, within the picture, that holds every pixel that shows.
Polygon CoveringHull(const Engine::Pixels& picture);

/// The largest upright rectangle of fully opaque pixels, kept clear of its edges by a margin that filtering at a
/// quarter of the size cannot cross, in pixels from the top left; empty if it would be too small to be worth knowing.
Engine::Rect OpaqueArea(const Engine::Pixels& picture);

/// A coarse outline of each solid island, largest first. Holes, specks and faint shadows are left out.
std::vector<Polygon> SolidOutlines(const Engine::Pixels& picture);

}  // namespace Pack
