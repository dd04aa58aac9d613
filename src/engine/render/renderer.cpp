/*
 * Ties a renderer to the render world, which holds it only between `OnEnable` and `OnDisable` and
 * answers for its visibility and its place among equals. Materials may be shared, so a renderer
 * that needs a different one gets a copy in place of the shared asset.
 */
#include "engine/render/renderer.h"

#include "engine/render/detail/render_world.h"

namespace Engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Component>();
    type.Field("sortingLayer", &Renderer::sortingLayer);
    type.Field("order", &Renderer::order);
    type.Field("maskInteraction", &Renderer::maskInteraction);
    type.Field("material", &Renderer::material);
    type.Field("properties", &Renderer::properties);
    type.Operation("SetOrder", [](Renderer& self, int value) { self.order = value; });
    type.Operation("SetSortingLayer", [](Renderer& self, SortingLayer value) { self.sortingLayer = value; });
    type.Check([](const Renderer& self, Checker& checker) {
        // Without a material there are no names to hold the properties against, so they go
        // unchecked.
        if (self.material) self.material->CheckNames(self.properties, checker);
    });
}

// Worked out from the transform at each call and kept nowhere, so there is nothing to refresh
// after a move.
Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(GetTransform().LocalToWorld()); }

// The world is asked only about an active renderer, as `OnDisable` takes the others out of it.
bool Renderer::IsVisible() const { return ActiveAndEnabled() && Service::Get<RenderWorld>().Sees(*this); }

const AssetRef<Material>& Renderer::OwnMaterial() { return Material::Unshare(material, m_ownMaterial); }

bool Renderer::ReplaceUnsupportedMaterial() {
    if (!material || !material->shader || material->shader->IsSupported()) return false;
    // The shader is cleared on a copy, so that others who use the material keep theirs. With no
    // shader left, a second call returns false at the check above.
    AssetRef<Material> plain = material->Copy();
    plain->shader = nullptr;
    material = std::move(plain);
    return true;
}

void Renderer::DrawAfterEquals() { Service::Get<RenderWorld>().Renumber(*this); }

void Renderer::OnEnable() { Service::Get<RenderWorld>().Add(*this); }

void Renderer::OnDisable() { Service::Get<RenderWorld>().Remove(*this); }

}  // namespace Engine
