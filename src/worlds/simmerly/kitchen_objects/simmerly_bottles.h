#pragma once

#include <vector>

#include "worlds/simmerly/kitchen_objects/simmerly_draggable_obj_with_on_complete_anim.h"

namespace SIMMERLY {

/// A bottle with its liquid drawn inside it, which keeps just behind the bottle however the drag sorts it.
class SimmerlyBottleSpriteSwap : public SimmerlyDraggableObjWithOnCompleteAnim {
public:
    static void Describe(Engine::Type<SimmerlyBottleSpriteSwap>& type);

    void SetSortingLayerHighPriority() override;
    void ResetSortingLayer() override;
    void SetSortingOrder(int order) override;
    void SetSortingLayer(Engine::SortingLayer layer) override;

    std::vector<Engine::Ref<Engine::SpriteRenderer>> fluidsSprite;

protected:
    void OnStart() override;

private:
    void KeepFluidBehind();
};

/// A sauce bottle whose picture shows squeezed for a moment as it pours.
class SimmerlySquezeBottle : public SimmerlyDraggableObjWithOnCompleteAnim {
public:
    static void Describe(Engine::Type<SimmerlySquezeBottle>& type);

    void OnFluidDropped() { StartTask(SqueezeAsync()); }

    Engine::AssetRef<Engine::Sprite> squeezedSprite;
    float squeezeTime = 0.2f;  ///< seconds
    float squeezeDelay = 0;
    Engine::AssetRef<Engine::Sprite> originalSprite;

private:
    Engine::Task<> SqueezeAsync();
};

}  // namespace SIMMERLY
