#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

/// Cutting flat shapes along the path of a blade.
namespace Engine::Slicing {

using Outline = std::vector<Vec2>;

/// The pieces that a blade `width` wide leaves of a simple outline, concave or not, after going along `path`. Empty
/// when the path does not cut it through: it missed it, or only notched it.
std::vector<Outline> Cut(std::span<const Vec2> outline, std::span<const Vec2> path, float width);

/// Positive for an anticlockwise outline.
float SignedArea(std::span<const Vec2> outline);
bool Contains(std::span<const Vec2> outline, Vec2 point);
/// Whether the segment meets an edge of the outline. It allocates nothing.
bool Crosses(std::span<const Vec2> outline, Vec2 from, Vec2 to);

}  // namespace Engine::Slicing
