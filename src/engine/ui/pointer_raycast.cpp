#include "engine/ui/pointer_raycast.h"

#include <algorithm>

#include "engine/input/touch_probe.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/detail/canvas_list.h"
#include "engine/ui/detail/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace Engine {
namespace {

struct RankedHit {
    PointerHit hit;
    /// Camera depth, sorting layer, order and nearness: the greater is in front.
    std::tuple<float, SortingLayer, int, float> rank;
};

/// Back to front among equals.
using RankedHits = std::vector<RankedHit>;

/// Canvases at one distance differ by rounding, which must not decide between them.
float Nearness(float distance) { return -Round(distance * 1000); }

float DistanceFrom(const Camera& camera, Vec3 point) { return camera.WorldToScreen(point).z; }

bool TakesTouch(const RectTransform& rect, Vec2 point) {
    const RectTransform::Parts& parts = rect.GetParts();
    if (parts.touchAreas > 0 && rect.ContainsScreenPoint(point)) return true;
    return std::ranges::any_of(parts.graphics, [&](const Graphic* graphic) {
        return graphic->raycastTarget && rect.ContainsScreenPoint(point, graphic->raycastPadding);
    });
}

template <class Found>
void CastAtRect(const RectTransform& rect, Vec2 point, const CanvasGroup::Effect& outer, const Found& found) {
    const RectTransform::Parts& parts = rect.GetParts();
    if (parts.canvas && !parts.canvas->receivesTouches) return;
    if (parts.mask && !rect.ContainsScreenPoint(point)) return;
    const CanvasGroup::Effect effect = EffectInside(rect, outer);
    if (effect.blocksRaycasts && TakesTouch(rect, point)) found(rect);
    ForEachDrawnChild(rect.Owner(), [&](const RectTransform& child) { CastAtRect(child, point, effect, found); });
}

void CastAtCanvases(Vec2 point, RankedHits& hits) {
    for (const Canvas* canvas : Service::Get<CanvasList>().Canvases()) {
        if (!canvas->StandsAlone()) continue;
        const Ref<Camera> camera = canvas->ViewCamera();
        const float distance = camera ? DistanceFrom(*camera, canvas->GetTransform().Position()) : 0;
        CastAtRect(canvas->GetRectTransform(), point, EffectAbove(*canvas), [&](const RectTransform& rect) {
            hits.push_back(
                {{rect.Owner(), rect.ScreenToWorld(point), distance, true},
                 {camera ? camera->depth : kInfinity, canvas->sortingLayer, canvas->order, Nearness(distance)}});
        });
    }
}

void CastAtColliders(Vec2 point, RankedHits& hits) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 onPlane = camera->ScreenToPlane(point);
    const std::vector<Ref<Collider>> colliders = Physics::OverlapPointAll(onPlane);
    for (auto collider = colliders.rbegin(); collider != colliders.rend(); ++collider) {
        SceneObject& object = (*collider)->Owner();
        if (!camera->cullingMask.Contains(object.Layer())) continue;
        const Vec3 position = WithZ(onPlane, object.GetTransform().Position().z);
        const float distance = DistanceFrom(*camera, position);
        const Ref<Renderer> look = object.GetComponent<Renderer>();
        hits.push_back({{object, position, distance, false},
                        {camera->depth, look ? look->sortingLayer : SortingLayer::Default, look ? look->order : 0,
                         Nearness(distance)}});
    }
}

std::vector<PointerHit> ForemostFirst(RankedHits hits) {
    std::ranges::stable_sort(hits, {}, &RankedHit::rank);
    std::vector<PointerHit> sorted;
    for (auto ranked = hits.rbegin(); ranked != hits.rend(); ++ranked) sorted.push_back(ranked->hit);
    return sorted;
}

std::vector<TouchHit> FindTouchHits(Vec2 point) {
    std::vector<TouchHit> hits;
    for (const PointerHit& hit : RaycastScreen(point))
        hits.push_back({hit.object, hit.isUi && IsInteractive(*hit.object)});
    return hits;
}

const TouchProbe kProbe{&FindTouchHits};

}  // namespace

std::vector<PointerHit> RaycastScreen(Vec2 screenPoint) {
    RankedHits hits;
    CastAtColliders(screenPoint, hits);
    CastAtCanvases(screenPoint, hits);
    return ForemostFirst(std::move(hits));
}

std::vector<PointerHit> RaycastUi(Vec2 screenPoint) {
    RankedHits hits;
    CastAtCanvases(screenPoint, hits);
    return ForemostFirst(std::move(hits));
}

bool IsInteractive(const SceneObject& object) {
    return static_cast<bool>(object.GetComponentInParent<IPointerListener>());
}

}  // namespace Engine
