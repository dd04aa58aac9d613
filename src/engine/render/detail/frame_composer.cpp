/*
 * Turns the world's renderers into one frame of batches, camera by camera and then the overlays.
 * For each camera it first tries to draw in the order remembered from an earlier frame, and if
 * that fails it culls, sorts and draws from scratch. Gathered items and masks sit in member lists
 * that are filled for one pass and emptied by `DrawItems`, so passes must be composed one after
 * another. Renderers just out of view may be told to prepare themselves, judged by what moved
 * since the last frame drawn.
 */
#include "engine/render/detail/frame_composer.h"

#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"

namespace Engine {
namespace {

/// Depths are compared in these steps, so that the rounding noise of mirrored art cannot make equals swap places.
constexpr float kDepthStepsPerUnit = 4096;
// Twice this distance, times 4096 steps, is 819,200,000, which fits the 32 bits that `TieBreak`
// gives it.
constexpr float kMaxSortedDistance = 100000;

uint64_t Pack(uint32_t high, uint32_t low) { return uint64_t(high) << 32 | low; }

// Compares by layer first, then by order. Flipping the sign bit makes signed orders compare
// rightly as unsigned: -1 becomes 0x7FFFFFFF, 0 becomes 0x80000000.
uint64_t Rank(SortingLayer layer, int order) { return Pack(uint32_t(layer), uint32_t(order) ^ 0x80000000u); }

// Farther gives a smaller number and so sorts first; at equal steps the wake number decides.
// Distances 10 and 10.0001 both come to step 409559040. The sum is done in double because float
// cannot hold every step at this size.
uint64_t TieBreak(float distance, uint32_t wakeNumber) {
    // NaN fails the comparison too and ends up at one of the limits, so the conversion to an
    // integer stays in range.
    const float bounded =
        std::abs(distance) < kMaxSortedDistance ? distance : std::copysign(kMaxSortedDistance, distance);
    return Pack(uint32_t((double(kMaxSortedDistance) - bounded) * kDepthStepsPerUnit + 0.5), wakeNumber);
}

/// Frames in which a camera sorts after its order changed: one whose renderers keep changing places would otherwise
/// cull and draw twice in every frame.
constexpr int kFramesToSortAfterAChange = 10;

// Takes pixels from the bottom left to clip space: on a screen 800 wide, x of 0, 400 and 800
// become -1, 0 and 1.
Mat4 ScreenProjection() {
    Mat4 projection(1);
    projection[0].x = 2 / Screen::Size().x;
    projection[1].y = 2 / Screen::Size().y;
    projection[3] = {-1, -1, 0, 1};
    return projection;
}

}  // namespace

void FrameComposer::Compose(Vec2 size, Composing composing) {
    m_composing = composing;
    m_batcher.BeginFrame(composing);
    m_batcher.BakeRecoloured();
    OrderCameras();
    // With no camera to clear the frame's own surface, or no camera at all, an empty pass clears
    // it to black before anything is drawn.
    if (std::ranges::none_of(m_cameras, [](const Camera* camera) { return camera->clear && !camera->target; })) {
        m_batcher.BeginPass({.size = size, .clear = Colors::kBlack});
    }
    // Needs the list that `OrderCameras` has just made. The remembered pointers are only compared
    // here, since their cameras may be gone.
    std::erase_if(m_lastOrders, [&](const LastOrder& order) {
        return std::ranges::find(m_cameras, order.camera) == m_cameras.end();
    });
    for (const Camera* camera : m_cameras) ComposeCamera(*camera, size);
    ComposeOverlays(size);
    m_batcher.EndFrame();
    if (composing == Composing::ToMeasure) return;
    // `LookAhead` searches last frame's places by binary search, hence the sort. A measured frame
    // has returned by now, so the places of the last frame drawn stay.
    std::swap(m_aheadPlaces, m_lastAheadPlaces);
    std::ranges::sort(m_lastAheadPlaces, std::less(), &AheadPlace::renderer);
    m_aheadPlaces.clear();
}

// Render targets come first, so that whatever shows them shows this frame. Unlike std::stable_sort, inserting
// allocates nothing.
void FrameComposer::OrderCameras() {
    // False sorts before true, so a camera with a target and depth 5 precedes one without and
    // depth -1. Inserting at the upper bound keeps equals in the world's order.
    const auto place = [](const Camera* camera) { return std::pair(!camera->target, camera->depth); };
    m_cameras.clear();
    for (const Camera* camera : m_world.Cameras()) {
        m_cameras.insert(std::ranges::upper_bound(m_cameras, place(camera), {}, place), camera);
    }
}

void FrameComposer::ComposeCamera(const Camera& camera, Vec2 size) {
    Texture* target = camera.target.Get();
    // Only a texture target keeps the background's transparency; the frame's own surface is
    // cleared opaque.
    const Color background = target ? camera.backgroundColor : WithAlpha(camera.backgroundColor, 1);
    m_batcher.BeginPass({.camera = &camera,
                         .viewProjection = camera.ViewProjection(),
                         .size = target ? target->Size() : size,
                         .target = target,
                         .clear = camera.clear ? std::optional(background) : std::nullopt});
    const ViewVolume view(camera);
    LastOrder& order = LastOrderOf(camera);
    // A camera's first frame is no move: what waits past its edges then is no nearer to coming into view. A frame only
    // measured looks nowhere ahead, and leaves the view of the last one drawn for the next to compare with.
    if (m_composing == Composing::ToDraw) {
        const Mat4 viewProjection = camera.ViewProjection();
        const Mat4 last = std::exchange(order.viewProjection, viewProjection);
        m_viewMoved = last != Mat4(0) && last != viewProjection;
    }
    if (DrawInLastOrder(view, order)) return;
    Gather(view);
    SortItems();
    RememberOrder(order);
    DrawItems();
}

FrameComposer::LastOrder& FrameComposer::LastOrderOf(const Camera& camera) {
    const auto found = std::ranges::find(m_lastOrders, &camera, &LastOrder::camera);
    return found != m_lastOrders.end() ? *found : m_lastOrders.emplace_back(LastOrder{&camera});
}

// Groups and masks need the whole of a frame's items before anything is drawn.
bool FrameComposer::DrawInLastOrder(const ViewVolume& view, LastOrder& order) {
    if (!m_world.Groups().empty() || m_world.HasMasks() || order.slots.empty()) return false;
    // After a change is found, that frame and the next ten sort; the one after tries the
    // remembered order again.
    if (order.framesToSort > 0) return --order.framesToSort, false;

    // Renderers enabled since come last. The slots are those of the last frame: those of renderers gone since point
    // past the end, or at others, which are culled and drawn just the same. Each place is visited once.
    std::vector<uint32_t>& slots = order.slots;
    for (auto slot = uint32_t(slots.size()); slot < m_world.Renderers().size(); ++slot) slots.push_back(slot);
    // Fetched again after each drawing, which could enable a renderer, against the rules.
    std::span<const RenderWorld::Entry> entries = m_world.Renderers();
    const auto entryAt = [&](size_t index) -> const RenderWorld::Entry* {
        return index < slots.size() && slots[index] < entries.size() ? &entries[slots[index]] : nullptr;
    };
    const auto rendererAt = [&](size_t index) {
        const RenderWorld::Entry* entry = entryAt(index);
        return entry ? entry->renderer : nullptr;
    };

    // Taken after the camera's pass has begun, so rewinding removes the drawings but keeps the
    // pass.
    const Batcher::Mark start = m_batcher.Position();
    Item last{.rank = 0, .tieBreak = 0};
    bool drewAny = false;
    for (size_t index = 0; index < slots.size(); ++index) {
        RenderWorld::ReadAhead(rendererAt(index + RenderWorld::kReadAhead),
                               rendererAt(index + 2 * RenderWorld::kReadAhead));
        const RenderWorld::Entry* entry = entryAt(index);
        Renderer* renderer = entry ? entry->renderer : nullptr;
        if (!renderer) continue;
        // Its renderer stays null unless the guarded code runs to its end, so what is out of view
        // is skipped below.
        Item item{.renderer = nullptr};
        Guarded(*renderer, [&] {
            bool ahead = false;
            const std::optional<Bounds> bounds = view.Sees(*renderer, &ahead);
            if (!bounds) return ahead ? LookAhead(*renderer) : void();
            item = {nullptr, Rank(renderer->sortingLayer, renderer->order),
                    TieBreak(view.DistanceTo(bounds->center), entry->wakeNumber), renderer};
        });
        if (!item.renderer) continue;
        // If each visible item follows the one before, the whole sequence is sorted. Renderers out
        // of view are never compared, so they may stand anywhere in the slots.
        if (drewAny && !item.Follows(last)) {
            m_batcher.Rewind(start);
            order.framesToSort = kFramesToSortAfterAChange;
            return false;
        }
        last = item;
        drewAny = true;
        DrawRenderer(*renderer);
        entries = m_world.Renderers();
    }
    return true;
}

// Prepares a renderer near the view only if the camera moved or its own transform changed since
// the last frame drawn. One not listed in that frame counts as unmoved, but its version is noted
// for the next.
void FrameComposer::LookAhead(Renderer& renderer) {
    // What a measured frame made ready would be kept on the card, or decoded, for frames that may never draw it.
    if (m_composing == Composing::ToMeasure) return;
    const uint32_t version = renderer.GetTransform().WorldVersion();
    m_aheadPlaces.push_back({&renderer, version});
    const auto last = std::ranges::lower_bound(m_lastAheadPlaces, &renderer, std::less(), &AheadPlace::renderer);
    const bool moved = last != m_lastAheadPlaces.end() && last->renderer == &renderer && last->version != version;
    if (m_viewMoved || moved) renderer.PrepareAhead();
}

// Must run before `DrawItems`, which empties the items. Visible slots come first as sorted, then
// the others: of four renderers with 2 and 0 visible, the slots are 2, 0, 1, 3. With groups or
// masks the list stays empty, which sends the next frame down the full path.
void FrameComposer::RememberOrder(LastOrder& order) {
    order.slots.clear();
    if (!m_world.Groups().empty() || m_world.HasMasks()) return;
    const size_t count = m_world.Renderers().size();
    m_placed.assign(count, false);
    for (const Item& item : m_items) {
        order.slots.push_back(item.slot);
        m_placed[item.slot] = true;
    }
    for (uint32_t slot = 0; slot < count; ++slot) {
        if (!m_placed[slot]) order.slots.push_back(slot);
    }
}

// Overlays have no distance, so the wake number alone breaks ties. No masks are gathered for this
// pass, so an overlay visible only inside a mask is not drawn.
void FrameComposer::ComposeOverlays(Vec2 size) {
    m_batcher.BeginPass({.viewProjection = ScreenProjection(), .size = size});
    if (!m_world.MayHaveOverlays()) return;
    for (const auto& [renderer, wakeNumber, isMask, mayBeOverlay] : m_world.Renderers()) {
        if (!mayBeOverlay || !renderer || !renderer->IsOverlay()) continue;
        m_items.push_back({nullptr, Rank(renderer->sortingLayer, renderer->order), wakeNumber, renderer});
    }
    SortItems();
    DrawItems();
}

void FrameComposer::Gather(const ViewVolume& view) {
    const std::span<const RenderWorld::Entry> entries = m_world.Renderers();
    for (size_t index = 0; index < entries.size(); ++index) {
        RenderWorld::ReadAhead(entries, index);
        const RenderWorld::Entry& entry = entries[index];
        Renderer* renderer = entry.renderer;
        if (!renderer) continue;
        Guarded(*renderer, [&] {
            bool ahead = false;
            const std::optional<Bounds> bounds = view.Sees(*renderer, &ahead);
            if (!bounds) return ahead ? LookAhead(*renderer) : void();
            const SortingGroup* parent = m_world.GroupOf(&renderer->Owner());
            // Masks are kept apart from the items: they draw nothing by themselves, only for
            // renderers that they reach. The cast relies on `isMask` being set for nothing but
            // sprite masks.
            if (entry.isMask) return m_masks.push_back({parent, static_cast<SpriteMask*>(renderer)});
            m_items.push_back({parent, Rank(renderer->sortingLayer, renderer->order),
                               TieBreak(view.DistanceTo(bounds->center), entry.wakeNumber), renderer, nullptr,
                               uint32_t(index)});
        });
    }
    // A group is an item among the members of the group round its parent object, so its members
    // are drawn together at its place. Groups are not culled; one with nothing in view just draws
    // nothing.
    for (const auto& [object, entry] : m_world.Groups()) {
        const SortingGroup& group = *entry.group;
        m_items.push_back({m_world.GroupOf(object->ParentObject()), Rank(group.sortingLayer, group.order),
                           TieBreak(view.DistanceTo(group.GetTransform().Position()), entry.wakeNumber), nullptr,
                           &group});
    }
}

// Gives null past the end and for groups, which have no renderer to read.
void FrameComposer::ReadAhead(std::span<const Item> items, size_t index) {
    const auto at = [&](size_t ahead) { return ahead < items.size() ? items[ahead].renderer : nullptr; };
    RenderWorld::ReadAhead(at(index + RenderWorld::kReadAhead), at(index + 2 * RenderWorld::kReadAhead));
}

// Sorting by parent first puts the members of each group side by side, as the search in
// `DrawMembers` needs. `std::less` orders unrelated pointers, which a plain `<` does not promise.
void FrameComposer::SortItems() {
    const auto before = [](const Item& a, const Item& b) {
        if (a.parent != b.parent) return std::less()(a.parent, b.parent);
        return b.Follows(a);
    };
    if (!std::ranges::is_sorted(m_items, before)) std::ranges::sort(m_items, before);
}

void FrameComposer::DrawItems() {
    DrawMembers(nullptr);
    m_items.clear();
    m_masks.clear();
    // Forgotten with the pass, so that the next one draws its masks anew, even the same ones, from
    // its own point of view.
    m_masksDrawn.clear();
}

// Calls itself for nested groups, starting from null for what is in no group. A group's masks are
// added to those of the groups round it and dropped at the end, so they affect its members and
// nested groups but not its siblings. The items must not change meanwhile, as `members` points
// into them.
void FrameComposer::DrawMembers(const SortingGroup* group) {
    const size_t outerMasks = m_masksInScope.size();
    for (const Mask& mask : m_masks) {
        if (mask.parent == group) m_masksInScope.push_back(mask.mask);
    }
    const auto members = std::ranges::equal_range(m_items, group, {}, &Item::parent);
    for (size_t index = 0; index < members.size(); ++index) {
        ReadAhead(members, index);
        const Item& item = members[index];
        item.renderer ? DrawRenderer(*item.renderer) : DrawMembers(item.group);
    }
    m_masksInScope.resize(outerMasks);
}

void FrameComposer::DrawRenderer(Renderer& renderer) {
    // Comes before `BeginRenderer`, which ends the drawing of mask shapes; the other way round,
    // the renderer itself would be added to the masks.
    const Masking masking = PrepareMasks(renderer);
    // No mask reaches it, so nothing of it could show. One visible outside masks is drawn whole
    // instead.
    if (masking == Masking::None && renderer.maskInteraction == MaskInteraction::VisibleInsideMask) return;
    m_batcher.BeginRenderer(masking);
    Guarded(renderer, [&] { renderer.Draw(m_batcher); });
}

Masking FrameComposer::PrepareMasks(const Renderer& renderer) {
    if (renderer.maskInteraction == MaskInteraction::None) return Masking::None;
    m_masksWanted.clear();
    for (SpriteMask* mask : m_masksInScope) {
        if (mask->Reaches(renderer.sortingLayer, renderer.order)) m_masksWanted.push_back(mask);
    }
    if (m_masksWanted.empty()) return Masking::None;

    // Neighbours in the order with the same masks share one drawing of them: renderers wanting A,
    // A, B, A cause three.
    if (m_masksWanted != m_masksDrawn) {
        m_masksDrawn = m_masksWanted;
        m_batcher.BeginSpriteMasks();
        for (SpriteMask* mask : m_masksDrawn) mask->Draw(m_batcher);
    }
    return renderer.maskInteraction == MaskInteraction::VisibleInsideMask ? Masking::Inside : Masking::Outside;
}

}  // namespace Engine
