#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// An unseen shape. Renderers with a `maskInteraction` show only inside, or only outside, of all masks together.
class SpriteMask : public Renderer {
public:
    static void Describe(Type<SpriteMask>& type);

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;

    /// Whether it reaches a renderer that is sorted there.
    bool Reaches(SortingLayer layer, int rendererOrder) const;

    AssetRef<Sprite> sprite;
    /// Reach only what is sorted after the back and no later than the front.
    bool customRange = false;
    SortingLayer backLayer = SortingLayer::Default;
    int backOrder = 0;
    SortingLayer frontLayer = SortingLayer::Default;
    int frontOrder = 0;
};

}  // namespace Engine
