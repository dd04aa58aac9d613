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

/// Upright rectangles of fully opaque pixels that do not overlap, kept clear of the picture's other pixels by a margin
/// that filtering at a quarter of the size cannot cross, in pixels from the top left: the largest, then the largest of
/// what is left, and so on while they are large enough to be worth knowing.
std::vector<Engine::Rect> OpaqueAreas(const Engine::Pixels& picture);

/// A coarse outline of each solid island, largest first. Holes, specks and faint shadows are left out.
std::vector<Polygon> SolidOutlines(const Engine::Pixels& picture);

}  // namespace Pack
