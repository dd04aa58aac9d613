/*
 * Two pouring bottles built on the draggable that lands with an animation. The first copies the
 * bottle's sorting to its fluid sprites after each sorting change, so the overrides call the base
 * setter before KeepFluidBehind. The second swaps its picture in a timed task that OnFluidDropped
 * starts.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_bottles.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyBottleSpriteSwap::Describe(Type<SimmerlyBottleSpriteSwap>& type) {
    type.Base<SimmerlyDraggableObjWithOnCompleteAnim>();
    type.Field("fluidsSprite", &SimmerlyBottleSpriteSwap::fluidsSprite);
}
ENGINE_REGISTER(SimmerlyBottleSpriteSwap);

void SimmerlyBottleSpriteSwap::OnStart() {
    if (fluidsSprite.empty()) return Log::Error("No fluid sprites assigned ({})", Path());
    // Everything is hidden before the first fluid is shown, so the first ends up visible even if
    // the list names it twice. Empty slots are skipped.
    for (size_t i = fluidsSprite.size(); i-- > 0;) {
        if (fluidsSprite[i]) fluidsSprite[i]->SetActive(false);
    }
    if (fluidsSprite.front()) fluidsSprite.front()->SetActive(true);
}

void SimmerlyBottleSpriteSwap::KeepFluidBehind() {
    if (!spriteRenderer) return;
    for (const auto& fluid : fluidsSprite) {
        if (!fluid) continue;
        fluid->sortingLayer = spriteRenderer->sortingLayer;
        // One step below on the same layer: a bottle at order 5 puts its fluids at 4.
        fluid->order = spriteRenderer->order - 1;
    }
}

void SimmerlyBottleSpriteSwap::SetSortingLayer(SortingLayer layer) {
    SimmerlyDraggableObject::SetSortingLayer(layer);
    KeepFluidBehind();
}

void SimmerlyBottleSpriteSwap::SetSortingOrder(int order) {
    SimmerlyDraggableObject::SetSortingOrder(order);
    KeepFluidBehind();
}

void SimmerlyBottleSpriteSwap::SetSortingLayerHighPriority() {
    SetSortingLayer(sortingLayerOnDrag);
    KeepFluidBehind();
}

void SimmerlyBottleSpriteSwap::ResetSortingLayer() {
    SetSortingOrder(initialSortingOrder);
    SetSortingLayer(initialSortingLayer);
    KeepFluidBehind();
}

void SimmerlySquezeBottle::Describe(Type<SimmerlySquezeBottle>& type) {
    using Self = SimmerlySquezeBottle;
    type.Base<SimmerlyDraggableObjWithOnCompleteAnim>();
    type.Field("squeezedSprite", &Self::squeezedSprite);
    type.Field("squeezeTime", &Self::squeezeTime);
    type.Field("squeezeDelay", &Self::squeezeDelay);
    type.Field("originalSprite", &Self::originalSprite);
    type.Operation("OnFluidDropped", &Self::OnFluidDropped);
}
ENGINE_REGISTER(SimmerlySquezeBottle);

Task<> SimmerlySquezeBottle::SqueezeAsync() {
    // Taken before this run changes the picture, and kept from then on. A squeeze that starts
    // while the bottle still shows squeezed therefore cannot mistake that picture for the
    // original.
    if (!originalSprite && spriteRenderer) originalSprite = spriteRenderer->sprite;
    co_await Seconds(squeezeDelay);
    if (spriteRenderer && squeezedSprite) {
        spriteRenderer->SetSprite(squeezedSprite);
    } else {
        Log::Error("No sauce squeezed sprite to set! ({})", Path());
    }
    // The wait and the return to the original picture happen even when there was no squeezed
    // picture to show.
    co_await Seconds(squeezeTime);
    if (spriteRenderer && originalSprite) {
        spriteRenderer->SetSprite(originalSprite);
    } else {
        Log::Error("No sauce original sprite to set! ({})", Path());
    }
}

}  // namespace SIMMERLY
