/*
 * Three components set a renderer's place in the drawing order, two on their own object and one on
 * what enters its trigger. The first two go through the local Sort, at start or at each enabling.
 * The trigger listener writes to the sprite directly and leaves its sorting layer as it is.
 */
#include "components/looks/sorting_setters.h"

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

using namespace Engine;

namespace {

void Sort(Ref<Renderer> renderer, SortingLayer layer, int order) {
    // The callers pass on what GetComponent found without testing it, so an object with no fitting
    // renderer ends here.
    if (!renderer) return;
    renderer->sortingLayer = layer;
    renderer->order = order;
}

}  // namespace

void SetLayerSortingOrder::Describe(Type<SetLayerSortingOrder>& type) {
    type.Field("sortingLayer", &SetLayerSortingOrder::sortingLayer);
    type.Field("sortingOrder", &SetLayerSortingOrder::sortingOrder);
}
ENGINE_REGISTER(SetLayerSortingOrder);

void SetLayerSortingOrder::Start() { Sort(GetComponent<Renderer>(), sortingLayer, sortingOrder); }

void AssignSortingLayerToTrailOrLineRend::Describe(Type<AssignSortingLayerToTrailOrLineRend>& type) {
    type.Field("layerName", &AssignSortingLayerToTrailOrLineRend::layerName);
    type.Field("sortOrder", &AssignSortingLayerToTrailOrLineRend::sortOrder);
}
ENGINE_REGISTER(AssignSortingLayerToTrailOrLineRend);

void AssignSortingLayerToTrailOrLineRend::OnEnable() {
    Ref<Renderer> stroke = GetComponent<TrailRenderer>();
    // A trail wins when both are present, and the line then keeps its sorting.
    if (!stroke) stroke = GetComponent<LineRenderer>();
    Sort(stroke, layerName, sortOrder);
}

void ChangeSortingOrderOntriggerEnter::Describe(Type<ChangeSortingOrderOntriggerEnter>& type) {
    type.Field("filteredLayer", &ChangeSortingOrderOntriggerEnter::filteredLayer);
    type.Field("newSortingOrder", &ChangeSortingOrderOntriggerEnter::newSortingOrder);
}
ENGINE_REGISTER(ChangeSortingOrderOntriggerEnter);

void ChangeSortingOrderOntriggerEnter::OnTriggerEnter(Collider& other) {
    if (other.Layer() != filteredLayer) return;
    // A collider of the right layer but without a sprite is ignored. Nothing here gives the old
    // order back on leaving.
    if (const auto sprite = other.GetComponent<SpriteRenderer>()) sprite->order = newSortingOrder;
}
