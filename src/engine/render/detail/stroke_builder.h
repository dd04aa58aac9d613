#pragma once

#include "engine/render/stroke_renderer.h"

namespace Engine {

/// Replaces `vertices` and `indices` with a band along `path`, in which no point repeats the one before it. A path of
/// one point is a dot, if the style has caps.
void BuildStroke(std::span<const Vec2> path, const StrokeStyle& style, bool closed, std::vector<Vertex>& vertices,
                 std::vector<uint16_t>& indices);

}  // namespace Engine
