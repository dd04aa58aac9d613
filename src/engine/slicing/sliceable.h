#pragma once

#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// A thing that a `TrailSlicer` can cut: its `PolygonCollider` gives the shape, and its `MeshRenderer`, which shows
/// the picture over `pictureFrame`, is cut with it. Each piece is a copy of it, under the same parent, that shows its
/// own part of the picture, moves on as it did and can be cut again. An outline with holes is never cut.
class Sliceable : public Behaviour {
public:
    static void Describe(Type<Sliceable>& type);

    /// Every enabled one, in no order.
    static std::span<const Ref<Sliceable>> All();

    /// Its outline in the world, into `into`; false when it has none that can be cut.
    bool WorldOutline(std::vector<Vec2>& into) const;
    Rect WorldRect() const;
    /// Replaces it by pieces of these world outlines, and gives them.
    std::vector<Ref<SceneObject>> SplitInto(const std::vector<std::vector<Vec2>>& worldPieces);

    int layer = 0;  ///< which slicers cut it: see `TrailSlicer::layers`
    /// Where the whole picture lies, in its own space; the renderer's frame, or the shape's extent, when empty.
    Rect pictureFrame;
    /// Units a second at which two pieces move apart.
    float separationSpeed = 0.6f;

private:
    void OnEnable() override;
    void OnDisable() override;
    Rect FrameOfPicture() const;

    mutable bool m_refused = false;
};

}  // namespace Engine
