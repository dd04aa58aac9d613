/*
 * Describes a sorting group's fields, and keeps the group in the render world from `OnEnable` to
 * `OnDisable`, so a disabled one has no part there.
 */
#include "engine/render/sorting_group.h"

#include "engine/render/detail/render_world.h"

namespace Engine {

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Base<Component>();
    type.Field("sortingLayer", &SortingGroup::sortingLayer);
    type.Field("order", &SortingGroup::order);
}
ENGINE_REGISTER(SortingGroup);

void SortingGroup::OnEnable() { Service::Get<RenderWorld>().Add(*this); }

void SortingGroup::OnDisable() { Service::Get<RenderWorld>().Remove(*this); }

}  // namespace Engine
