#pragma once

#include <span>
#include <vector>

#include "engine/render/detail/frame_batches.h"

namespace Engine {

/// Cuts a drawing's triangles down to what lies inside a rectangle of the target, so that it can be drawn again there
/// alone. The cut triangles get new vertices at the end of the frame's; those wholly inside keep theirs.
class AreaClipper {
public:
    /// `target` is the target's size in pixels.
    explicit AreaClipper(Vec2 target) : m_target(target) {}

    /// Appends to `out` the indices of the part of `triangles` (indices into `frame`'s vertices, drawn by `batch`) that
    /// lies in `area`, in pixels from the bottom left.
    void Append(FrameBatches& frame, const Batch& batch, std::span<const uint32_t> triangles, const Rect& area,
                std::vector<uint32_t>& out);

private:
    /// A vertex with where it falls in clip space.
    struct Corner {
        BatchVertex vertex;
        Vec3 clip;
    };

    Vec3 ClipOf(const FrameBatches& frame, const Batch& batch, const BatchVertex& vertex) const;
    static Corner Between(const Corner& a, const Corner& b, float t);

    Vec2 m_target;
    std::vector<Corner> m_polygon;
    std::vector<Corner> m_cut;
};

}  // namespace Engine
