#pragma once

#include "engine/render/detail/batcher.h"
#include "engine/render/detail/render_world.h"

namespace Engine {

class SpriteMask;

/// Culls and sorts the render world, camera by camera, and has the renderers draw into a batcher.
class FrameComposer {
public:
    FrameComposer(const RenderWorld& world, Batcher& batcher) : m_world(world), m_batcher(batcher) {}

    /// `size` is that of the frame's surface, in pixels.
    void Compose(Vec2 size);

private:
    /// A renderer, or else a group, in its place among the members of `parent`.
    struct Item {
        const SortingGroup* parent;
        /// The sorting layer, then the order.
        uint64_t rank;
        /// Far before near, then the wake number.
        uint64_t tieBreak;
        Renderer* renderer;
        const SortingGroup* group;
    };

    struct Mask {
        const SortingGroup* parent;
        SpriteMask* mask;
    };

    void OrderCameras();
    void ComposeCamera(const Camera& camera, Vec2 size);
    void ComposeOverlays(Vec2 size);
    void Gather(const ViewVolume& view);
    void DrawItems();
    void DrawMembers(const SortingGroup* group);
    /// For a pass over `items`, at `index`: brings in what drawing reads of those a few places on.
    static void ReadAhead(std::span<const Item> items, size_t index);
    void DrawRenderer(Renderer& renderer);
    Masking PrepareMasks(const Renderer& renderer);

    const RenderWorld& m_world;
    Batcher& m_batcher;
    std::vector<const Camera*> m_cameras;
    std::vector<Item> m_items;
    std::vector<Mask> m_masks;
    /// Those of the groups that are being drawn, and those of no group.
    std::vector<SpriteMask*> m_masksInScope;
    std::vector<SpriteMask*> m_masksWanted;
    /// What the sprite mask layer holds.
    std::vector<SpriteMask*> m_masksDrawn;
};

}  // namespace Engine
