#pragma once

#include <span>
#include <vector>

#include "engine/render/vertex.h"

namespace Engine {

/// Fills `outline` with the edges that only one triangle has, as pairs of indices with the inside on their left.
void FindOutline(std::span<const Vertex> vertices, std::span<const uint16_t> indices, std::vector<uint16_t>& outline);

}  // namespace Engine
