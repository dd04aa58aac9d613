#pragma once

#include <array>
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
    /// lies in `area`, in pixels from the bottom left. The same triangles cut to several areas in a row are placed
    /// once: the frame's vertices that they index must not change meanwhile.
    void Append(FrameBatches& frame, const Batch& batch, std::span<const uint32_t> triangles, const Rect& area,
                std::vector<uint32_t>& out);

private:
    /// A vertex with where it falls in clip space.
    struct Corner {
        BatchVertex vertex;
        Vec3 clip;
    };

    /// A triangle's corners in clip space, and the box round them on the screen where they all lie before the camera.
    struct Placed {
        std::array<Vec3, 3> clip;
        Vec2 low, high;
        bool boxed = false;
    };

    Vec3 ClipOf(const FrameBatches& frame, const Batch& batch, const BatchVertex& vertex) const;
    void Place(const FrameBatches& frame, const Batch& batch, std::span<const uint32_t> triangles);
    static Corner Between(const Corner& a, const Corner& b, float t);

    Vec2 m_target;
    /// Of the triangles last cut.
    std::vector<Placed> m_placed;
    std::span<const uint32_t> m_placedOf;
    std::vector<Corner> m_polygon;
    std::vector<Corner> m_cut;
};

}  // namespace Engine
