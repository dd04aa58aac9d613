#pragma once

#include "engine/render/draw_list.h"

namespace Engine {

/// Appends a band round `triangles.outline` that fades out over one pixel. `toPixels` takes local offsets to pixels.
void AppendFringe(const Triangles& triangles, const glm::mat2& toPixels, std::vector<Vertex>& vertices,
                  std::vector<uint16_t>& indices);

/// Appends the triangles with each side cut into `pieces`. Gives false, and appends nothing, if they are fine enough.
bool AppendSubdivided(const Triangles& triangles, int pieces, std::vector<Vertex>& vertices,
                      std::vector<uint16_t>& indices);

}  // namespace Engine
