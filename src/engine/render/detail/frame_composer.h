#pragma once

#include "engine/render/detail/batcher.h"
#include "engine/render/detail/render_world.h"

namespace Engine {

class SpriteMask;

/// Culls and sorts the render world, camera by camera, and has the renderers draw into a batcher.
class FrameComposer {
public:
    FrameComposer(const RenderWorld& world, Batcher& batcher) : m_world(world), m_batcher(batcher) {}

    /// `size` is that of the frame's surface, in pixels. A frame only measured leaves what was seen of the frame before
    /// for the next one drawn, and makes nothing ready ahead: it shows nothing that could come into view.
    void Compose(Vec2 size, Composing composing = Composing::ToDraw);

private:
    /// A renderer, or else a group, in its place among the members of `parent`.
    struct Item {
        const SortingGroup* parent;
        /// The sorting layer, then the order.
        uint64_t rank;
        /// Far before near, then the wake number.
        uint64_t tieBreak;
        Renderer* renderer;
        const SortingGroup* group = nullptr;
        /// The renderer's place in the render world.
        uint32_t slot = 0;

        /// Every two renderers differ in their wake numbers, and so have an order.
        bool Follows(const Item& other) const {
            return rank != other.rank ? rank > other.rank : tieBreak > other.tieBreak;
        }
    };

    /// The render world's places, in the order in which a camera drew its renderers in a frame, and those that it
    /// did not draw after them: most frames draw in the same order again, and need not sort.
    struct LastOrder {
        const Camera* camera;
        std::vector<uint32_t> slots;
        /// After a frame whose order had changed, the camera sorts in this many before it tries the last order again.
        int framesToSort = 0;
        /// The camera's, in the last frame; zero before its first.
        Mat4 viewProjection{0};
    };

    struct Mask {
        const SortingGroup* parent;
        SpriteMask* mask;
    };

    /// A renderer just past the edges of a view, and the world version of its transform then.
    struct AheadPlace {
        const Renderer* renderer;
        uint32_t version;
    };

    void OrderCameras();
    void ComposeCamera(const Camera& camera, Vec2 size);
    void ComposeOverlays(Vec2 size);
    LastOrder& LastOrderOf(const Camera& camera);
    /// Culls and draws in one pass, in the last order; false, with nothing drawn, if the order has changed.
    bool DrawInLastOrder(const ViewVolume& view, LastOrder& order);
    void RememberOrder(LastOrder& order);
    /// For a renderer just past the edges of the view: if it or the view has moved since the last frame, it may be
    /// about to come into view, and makes ready what it draws. One that waits there, as still as the view, is left
    /// alone like anything else out of view.
    void LookAhead(Renderer& renderer);
    void Gather(const ViewVolume& view);
    void SortItems();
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
    std::vector<LastOrder> m_lastOrders;
    std::vector<bool> m_placed;
    Composing m_composing = Composing::ToDraw;
    /// Whether the camera being composed has moved since the last frame drawn.
    bool m_viewMoved = false;
    /// The renderers just past the edges of a view in this frame, and in the last drawn, sorted there: kept from frame
    /// to frame, neither allocates once it has grown.
    std::vector<AheadPlace> m_aheadPlaces, m_lastAheadPlaces;
    std::vector<Mask> m_masks;
    /// Those of the groups that are being drawn, and those of no group.
    std::vector<SpriteMask*> m_masksInScope;
    std::vector<SpriteMask*> m_masksWanted;
    /// What the sprite mask layer holds.
    std::vector<SpriteMask*> m_masksDrawn;
};

}  // namespace Engine
