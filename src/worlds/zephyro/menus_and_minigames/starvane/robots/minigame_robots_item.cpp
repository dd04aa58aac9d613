/*
 * Lends a robot part's pictures to another parent and later restores their parent, pose and
 * sorting layers. Start records that state, so it has to run before the first ExtractRenderer or
 * SetSortingLayer.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/robots/minigame_robots_item.h"

#include "engine/tween/tweens.h"

using namespace Engine;

void MinigameRobotsItem::Describe(Type<MinigameRobotsItem>& type) {
    using Self = MinigameRobotsItem;
    type.Field("rendererGroup", &Self::rendererGroup).Required();
    type.Field("rendererParent", &Self::rendererParent);
    type.Field("sprites", &Self::sprites);
}
ENGINE_REGISTER(MinigameRobotsItem);

void MinigameRobotsItem::Start() {
    // A parent or sprite list set beforehand is kept; otherwise both are taken from rendererGroup
    // as it stands in the scene.
    if (!rendererParent) rendererParent = rendererGroup->Parent();
    if (sprites.empty()) sprites = rendererGroup->GetComponentsInChildren<SpriteRenderer>();
    rendererLocalStartPos = rendererGroup->LocalPosition();
    rendererLocalStartScale = rendererGroup->LocalScale();
    rendererLocalStartRot = rendererGroup->LocalRotation();
    // Entry i belongs to sprites[i], so the sprite list must keep its order after this.
    startLayerNames.clear();
    for (const Ref<SpriteRenderer>& sprite : sprites) startLayerNames.push_back(sprite->sortingLayer);
}

Ref<Transform> MinigameRobotsItem::ExtractRenderer(Ref<Transform> newParent) {
    rendererGroup->SetParent(newParent, Keep::World);
    return rendererGroup;
}

void MinigameRobotsItem::SetSortingLayer(const std::string& layerName) {
    const SortingLayer layer = SortingLayerNamed(layerName);
    for (const Ref<SpriteRenderer>& sprite : sprites) sprite->sortingLayer = layer;
}

// Stops at the shorter list, so sprites without a recorded layer keep their present one.
void MinigameRobotsItem::ResetSortingLayer() {
    for (size_t i = 0; i < sprites.size() && i < startLayerNames.size(); ++i)
        sprites[i]->sortingLayer = startLayerNames[i];
}

// A tween still running would move the group after its return, so it is killed first. The recorded
// values are relative to rendererParent and are applied once that is the parent again.
void MinigameRobotsItem::ResetRendererParent() {
    Tweens::Kill(rendererGroup);
    rendererGroup->SetParent(rendererParent, Keep::Local);
    rendererGroup->SetLocalPosition(rendererLocalStartPos);
    rendererGroup->SetLocalScale(rendererLocalStartScale);
    rendererGroup->SetLocalRotation(rendererLocalStartRot);
}
