/*
 * Prepares one row of background blocks for looping: it can order them, lists them with their
 * distance updaters, and works out xMargin from the row. CollectBlocks takes the children in
 * sibling order and treats the first and last as the row's ends, so Sort has to come before it if
 * they are out of order.
 */
#include "components/backgrounds/background_parallax_v2_layer_data.h"

#include <algorithm>
#include <cmath>

#include "components/distance/updater_on_distance_behaviour.h"
#include "engine/render/sprite_renderer.h"

using namespace Engine;

namespace {

// Looks only at the block itself, and prefers a box with extents to the sprite. MeasureLoop takes
// 0 to mean that no width was found.
float WidthOf(const Transform& block) {
    const auto updater = block.GetComponent<UpdaterOnDistanceBehaviour>();
    if (updater && updater->UpdaterBounds.extents != Vec3(0)) return updater->UpdaterBounds.Size().x;
    const auto sprite = block.GetComponent<SpriteRenderer>();
    return sprite ? sprite->WorldBounds().Size().x : 0;
}

float SpanOfChildren(const Transform& block) {
    const int count = block.ChildCount();
    return count < 2 ? 0 : block.Child(count - 1)->LocalPosition().x - block.Child(0)->LocalPosition().x;
}

}  // namespace

void BackgroundParallaxV2LayerData::Describe(Type<BackgroundParallaxV2LayerData>& type) {
    type.Field("effectForce", &BackgroundParallaxV2LayerData::effectForce);
    type.Field("loop", &BackgroundParallaxV2LayerData::loop);
    type.Field("addLastSpriteBounds", &BackgroundParallaxV2LayerData::addLastSpriteBounds);
    type.Field("moveY", &BackgroundParallaxV2LayerData::moveY);
    type.Field("yForce", &BackgroundParallaxV2LayerData::yForce);
    type.Field("useCustomStartAndEndPositions", &BackgroundParallaxV2LayerData::useCustomStartAndEndPositions);
    type.Field("startPosTransform", &BackgroundParallaxV2LayerData::startPosTransform);
    type.Field("endPosTransform", &BackgroundParallaxV2LayerData::endPosTransform);
    type.Operation("Sort", &BackgroundParallaxV2LayerData::Sort);
}
ENGINE_REGISTER(BackgroundParallaxV2LayerData);

void BackgroundParallaxV2LayerData::Sort() {
    std::vector<Ref<Transform>> children = GetTransform().Children();
    std::ranges::stable_sort(children, {}, [](const Ref<Transform>& child) { return child->Position().x; });
    // Moving each child to the end in turn leaves them in ascending order; those with equal x keep
    // their former order.
    for (const Ref<Transform>& child : children) child->SetAsLastSibling();
}

void BackgroundParallaxV2LayerData::CollectBlocks() {
    Blocks.clear();
    for (const Ref<Transform>& child : GetTransform().Children()) {
        Blocks.push_back(
            {child, child->GetComponentInChildren<QY::Interfaces::IUpdateDependsOnPlayerDistance>(Inactive::Include)});
    }
    // front() and back() need at least one block. Without any, xMargin keeps its value.
    if (Blocks.empty()) return;
    const auto reference = [this](Ref<Transform> custom, const BackgroundParallaxBlock& block) {
        return useCustomStartAndEndPositions && custom ? custom : block.transform;
    };
    xMargin = MeasureLoop(*reference(startPosTransform, Blocks.front()), *reference(endPosTransform, Blocks.back()));
}

// Each x is local to its own parent, so the difference is a distance only if both ends share one.
float BackgroundParallaxV2LayerData::MeasureLoop(const Transform& start, const Transform& end) {
    const float startX = start.LocalPosition().x;
    const float endX = end.LocalPosition().x;
    if (addLastSpriteBounds) {
        // The start is added, not taken away: scenes put their first block at 0, or are tuned to this.
        if (const float width = WidthOf(end); width > 0) return std::abs(width + endX + startX);
        Log::Warning("Cannot add bounds from last element. Missing or zero");
        // Cleared so that later measurements go straight to the span below, without the warning.
        addLastSpriteBounds = false;
    }
    // With the first block at 0, the last at 40 and its children spread over 20, the loop is 20 +
    // 40 - 0 = 60.
    return SpanOfChildren(end) + endX - startX;
}
