/*
 * Adds a sprite to the draw list with a paint built anew in each `Draw`, so changed colours or
 * substitutions show at the next one without being announced. With no sprite it draws nothing and
 * has default bounds.
 */
#include "engine/render/vector_renderer.h"

namespace Engine {

void VectorRenderer::Describe(Type<VectorRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &VectorRenderer::sprite);
    type.Field("color", &VectorRenderer::color);
    type.Field("substitutions", &VectorRenderer::substitutions);
    type.Shorthand("sprite");
    type.Operation("SetColor", [](VectorRenderer& self, Color value) { self.color = value; });
}
ENGINE_REGISTER(VectorRenderer);

Bounds VectorRenderer::LocalBounds() const { return sprite ? sprite->GetBounds() : Bounds{}; }

void VectorRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    Paint paint = MakePaint(color);
    paint.substitutions = substitutions;
    list.Add(*sprite, GetTransform().LocalToWorld(), paint);
}

}  // namespace Engine
