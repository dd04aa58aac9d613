/*
 * Keeps the enabled renderers in one flat list and, once a frame in the draw phase, tells objects
 * when their renderers come into or go out of view. A renderer stores its slot in the list, so
 * that it is found without a search; removal only empties the slot, and the next step closes the
 * gaps before anything else. The step then tests the renderers of listening objects against a view
 * volume per camera, and announces last. Changes gather in a queue, which removal fills too, so
 * that hooks run outside the pass that finds them.
 */
#include "engine/render/detail/render_world.h"

#include "engine/render/sprite_mask.h"

namespace Engine {
namespace {

/// How far past each edge of a view a renderer is made ready ahead of its drawing, in shares of the view's width and
/// height: a picture that moves in from there, or that the view moves to, comes in over a few frames at the least,
/// and a worker decodes a large page in about two.
constexpr float kAheadShare = 0.25f;

}  // namespace

ViewVolume::ViewVolume(const Camera& camera)
    : m_camera(&camera),
      m_position(camera.GetTransform().Position()),
      m_forward(camera.GetTransform().Forward()),
      m_seesEveryLayer(camera.cullingMask == LayerMask::All()) {
    // Only such a view has the same rectangle at every depth. For others it stays unset, and Sees
    // asks the camera again at the renderer's depth.
    if (camera.orthographic && Approximately(m_forward, kForward)) m_rect = camera.VisibleRect();
}

std::optional<Bounds> ViewVolume::Sees(const Renderer& renderer, bool* ahead) const {
    if (renderer.IsOverlay()) return std::nullopt;
    const Camera* only = renderer.OnlyCamera();
    // A renderer tied to one camera is judged by that camera alone: its layer is not looked at.
    if (only ? only != m_camera : !m_seesEveryLayer && !m_camera->cullingMask.Contains(renderer.Owner().Layer())) {
        return std::nullopt;
    }

    const Bounds bounds = renderer.WorldBounds();
    const Vec3 low = bounds.Min(), high = bounds.Max();
    // Measured at the box's highest z, not its center, and the view's rectangle below is taken at
    // that same z.
    if (!m_camera->orthographic && DistanceTo(WithZ(bounds.center, high.z)) < m_camera->nearClip) return std::nullopt;
    const Rect seen = m_rect ? *m_rect : m_camera->VisibleRect(high.z);
    const auto overlaps = [&](float marginX, float marginY) {
        return high.x >= seen.Left() - marginX && low.x <= seen.Right() + marginX &&
               high.y >= seen.Bottom() - marginY && low.y <= seen.Top() + marginY;
    };
    if (overlaps(0, 0)) return bounds;
    // With a view 16 wide the margin is 4: a box that ends 3 left of the view is ahead, one that
    // ends 5 left is not. The returns further up leave `ahead` untouched, so the caller must set
    // it first.
    if (ahead) *ahead = overlaps(seen.width * kAheadShare, seen.height * kAheadShare);
    return std::nullopt;
}

RenderWorld::RenderWorld() { Subscribe(Phase::Draw); }

void RenderWorld::Add(Renderer& renderer) {
    // Zero means not yet numbered. A renderer switched off and on again goes to the end of the
    // list but keeps its number.
    if (renderer.m_wakeNumber == 0) renderer.m_wakeNumber = ++m_wakeCount;
    renderer.m_slot = uint32_t(m_renderers.size());
    const bool isMask = dynamic_cast<SpriteMask*>(&renderer) != nullptr;
    const bool mayBeOverlay = renderer.MayBeOverlay();
    m_maskCount += isMask;
    m_mayBeOverlayCount += mayBeOverlay;
    // Both flags are stored so that Remove takes off the counts just what was added here, whatever
    // the renderer would answer by then.
    m_renderers.push_back({&renderer, renderer.m_wakeNumber, isMask, mayBeOverlay});
}

void RenderWorld::Renumber(Renderer& renderer) {
    renderer.m_wakeNumber = ++m_wakeCount;
    // The slot of a renderer that is off may be stale and belong to another; Add copies the new
    // number when it comes back.
    if (renderer.ActiveAndEnabled()) m_renderers[renderer.m_slot].wakeNumber = renderer.m_wakeNumber;
}

void RenderWorld::Remove(Renderer& renderer) {
    // A second removal, or a stale slot, ends here before the counts are touched.
    if (renderer.m_slot >= m_renderers.size() || m_renderers[renderer.m_slot].renderer != &renderer) return;
    m_maskCount -= m_renderers[renderer.m_slot].isMask;
    m_mayBeOverlayCount -= m_renderers[renderer.m_slot].mayBeOverlay;
    // Erasing the entry would shift those after it and make their stored slots wrong.
    m_renderers[renderer.m_slot].renderer = nullptr;
    m_hasGaps = true;
    SetVisible(renderer, false);
}

const SortingGroup* RenderWorld::GroupOf(const SceneObject* object) const {
    if (m_groups.empty()) return nullptr;
    for (; object; object = object->ParentObject()) {
        if (const auto found = m_groups.find(object); found != m_groups.end()) return found->second.group;
    }
    return nullptr;
}

void RenderWorld::Step(Phase) {
    if (std::exchange(m_hasGaps, false)) CloseGaps();
    UpdateVisibility();
    AnnounceChanges();
}

void RenderWorld::CloseGaps() {
    // The order is kept: A, null, C becomes A, C, and C's slot goes from 2 to 1.
    std::erase_if(m_renderers, [](const Entry& entry) { return !entry.renderer; });
    for (uint32_t slot = 0; slot < m_renderers.size(); ++slot) m_renderers[slot].renderer->m_slot = slot;
}

void RenderWorld::UpdateVisibility() {
    std::vector<Ref<Component>>& arrived = State<VisibilityListeners>().arrived;
    m_listeners.insert(m_listeners.end(), arrived.begin(), arrived.end());
    arrived.clear();
    std::erase_if(m_listeners, [](const Ref<Component>& listener) { return !listener; });
    // With nobody listening, the renderers' visible flags are left as they were.
    if (m_listeners.empty()) return;

    // Two listeners on one object see its renderers twice; only a change is told.
    m_views.clear();
    for (const Camera* camera : m_cameras) m_views.emplace_back(*camera);
    for (const Ref<Component>& listener : m_listeners) {
        listener->Owner().ForEachComponent<Renderer>([&](Renderer& renderer) {
            if (renderer.ActiveAndEnabled()) SetVisible(renderer, Sees(renderer, m_views));
        });
    }
}

bool RenderWorld::Sees(const Renderer& renderer) const {
    // Built afresh, as m_views dates from the last step and may point to cameras removed since.
    std::vector<ViewVolume> views;
    for (const Camera* camera : m_cameras) views.emplace_back(*camera);
    return Sees(renderer, views);
}

bool RenderWorld::Sees(const Renderer& renderer, std::span<const ViewVolume> views) {
    const auto sees = [&](const ViewVolume& view) { return view.Sees(renderer).has_value(); };
    // Overlays must be let through here, since a view volume reports them as not seen.
    return renderer.IsOverlay() || std::ranges::any_of(views, sees);
}

void RenderWorld::SetVisible(Renderer& renderer, bool visible) {
    // On and off within one frame queues two changes, told in that order.
    if (std::exchange(renderer.m_visible, visible) != visible) m_changes.push_back({renderer.Owner(), visible});
}

// Hooks may switch renderers on and off; what they change is announced in the next frame.
void RenderWorld::AnnounceChanges() {
    // m_announcing was left empty by the last call, so hooks append to a fresh queue and cannot
    // disturb this loop.
    std::swap(m_changes, m_announcing);
    for (const auto& [object, visible] : m_announcing) {
        // The object may be gone by now, destroyed since the change was queued or by a hook called
        // earlier in this loop.
        if (!object) continue;
        object->ForEachComponent<Component>([&](Component& component) {
            // An object switched off as a whole is not told that it became invisible, though
            // Remove queued the change.
            if (!component.HasWoken() || !component.ActiveInHierarchy()) return;
            visible ? component.OnBecameVisible() : component.OnBecameInvisible();
        });
    }
    m_announcing.clear();
}

}  // namespace Engine
