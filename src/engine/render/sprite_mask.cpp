/*
 * Hands a mask's sprite to the draw list and tests which sorted renderers the mask reaches;
 * without a sprite, nothing is drawn.
 */
#include "engine/render/sprite_mask.h"

namespace Engine {

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteMask::sprite);
    type.Field("customRange", &SpriteMask::customRange);
    type.Field("backLayer", &SpriteMask::backLayer);
    type.Field("backOrder", &SpriteMask::backOrder);
    type.Field("frontLayer", &SpriteMask::frontLayer);
    type.Field("frontOrder", &SpriteMask::frontOrder);
    type.Shorthand("sprite");
}
ENGINE_REGISTER(SpriteMask);

Bounds SpriteMask::LocalBounds() const { return sprite ? sprite->GetBounds() : Bounds{}; }

void SpriteMask::Draw(DrawList& list) {
    if (sprite) list.Add(*sprite, GetTransform().LocalToWorld(), MakePaint());
}

// Pairs compare by layer first, then by order. With one layer throughout, back order 0 and front
// order 5, orders 1 to 5 are reached.
bool SpriteMask::Reaches(SortingLayer layer, int rendererOrder) const {
    const std::pair place(layer, rendererOrder);
    return !customRange || (std::pair(backLayer, backOrder) < place && place <= std::pair(frontLayer, frontOrder));
}

}  // namespace Engine
