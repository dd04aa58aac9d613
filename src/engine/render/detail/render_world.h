#pragma once

#include <unordered_map>

#include "engine/core/prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"

namespace Engine {

/// What a camera sees, worked out once for many renderers.
class ViewVolume {
public:
    explicit ViewVolume(const Camera& camera);

    /// Where the renderer is, if the camera sees it. One that it does not see but that lies within a margin past the
    /// edges of the view sets `ahead`, if given: it may come into view soon.
    std::optional<Bounds> Sees(const Renderer& renderer, bool* ahead = nullptr) const;
    /// Along the camera's line of sight.
    float DistanceTo(Vec3 point) const { return Dot(point - m_position, m_forward); }

private:
    const Camera* m_camera;
    Vec3 m_position;
    Vec3 m_forward;
    /// Then a renderer's object need not be read for its layer.
    bool m_seesEveryLayer;
    /// None if what is seen depends on z.
    std::optional<Rect> m_rect;
};

/// The enabled renderers, cameras and sorting groups. Keeps up to date in every frame the visibility of the renderers
/// whose objects hear of it.
class RenderWorld : public Service {
public:
    struct Entry {
        /// Null where one was removed during this frame.
        Renderer* renderer;
        uint32_t wakeNumber;
        bool isMask;
        bool mayBeOverlay;
    };

    struct Group {
        const SortingGroup* group;
        uint32_t wakeNumber;
    };

    RenderWorld();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Renumber(Renderer& renderer);
    void Add(Camera& camera) { m_cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(m_cameras, &camera); }
    void Add(SortingGroup& group) { m_groups[&group.Owner()] = {&group, ++m_wakeCount}; }
    void Remove(SortingGroup& group) { m_groups.erase(&group.Owner()); }

    std::span<const Entry> Renderers() const { return m_renderers; }
    /// How many places on a pass over the renderers asks for what it will read of one: for its transform, and at twice
    /// that for the renderer itself.
    static constexpr size_t kReadAhead = 8;
    /// For a pass over the renderers: brings in what is read of the transform of `near`, which comes `kReadAhead`
    /// places on, and `far` itself, which comes twice as far on. Either may be null. Their objects are left out: only
    /// a camera that leaves out layers reads them.
    static void ReadAhead(const Renderer* near, const Renderer* far) {
        if (far) Prefetch(far, kRendererBytes);
        if (near) near->GetTransform().ReadAheadOfReading();
    }
    /// The same for a pass over `entries` in their order, at `index`.
    static void ReadAhead(std::span<const Entry> entries, size_t index) {
        const auto at = [&](size_t ahead) { return ahead < entries.size() ? entries[ahead].renderer : nullptr; };
        ReadAhead(at(index + kReadAhead), at(index + 2 * kReadAhead));
    }
    bool HasMasks() const { return m_maskCount > 0; }
    /// Whether any renderer may be an overlay, so that a frame need pass over them all to look for one.
    bool MayHaveOverlays() const { return m_mayBeOverlayCount > 0; }
    /// In the order in which they were enabled.
    std::span<Camera* const> Cameras() const { return m_cameras; }
    const std::unordered_map<const SceneObject*, Group>& Groups() const { return m_groups; }
    /// The nearest group on or above an object.
    const SortingGroup* GroupOf(const SceneObject* object) const;
    /// Whether an enabled camera sees it now, or it is an overlay.
    bool Sees(const Renderer& renderer) const;

private:
    /// What such a pass reads of a renderer: the largest kinds are about this size.
    static constexpr size_t kRendererBytes = 4 * kCacheLineBytes;

    struct VisibilityChange {
        Ref<SceneObject> object;
        bool visible;
    };

    void Step(Phase phase) override;
    void CloseGaps();
    void UpdateVisibility();
    static bool Sees(const Renderer& renderer, std::span<const ViewVolume> views);
    void SetVisible(Renderer& renderer, bool visible);
    void AnnounceChanges();

    std::vector<Entry> m_renderers;
    int m_maskCount = 0;
    int m_mayBeOverlayCount = 0;
    bool m_hasGaps = false;
    std::vector<Camera*> m_cameras;
    std::unordered_map<const SceneObject*, Group> m_groups;
    uint32_t m_wakeCount = 0;
    /// The components that hear of visibility; one destroyed leaves in the next frame.
    std::vector<Ref<Component>> m_listeners;
    std::vector<ViewVolume> m_views;
    std::vector<VisibilityChange> m_changes;
    std::vector<VisibilityChange> m_announcing;
};

}  // namespace Engine
