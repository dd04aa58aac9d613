/*
 * Works out how fading, locking and touch blocking add up down the hierarchy. A group enters
 * itself in its rectangle's parts while it is enabled. EffectOn climbs to the top by recursion and
 * applies the groups on the way back down through Within.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/detail/canvas_walk.h"

namespace Engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Base<UiElement>();
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    type.Operation("SetAlpha", [](CanvasGroup& self, float alpha) { self.alpha = alpha; });
    type.Operation("SetInteractable", [](CanvasGroup& self, bool on) { self.interactable = on; });
    type.Operation("SetBlocksRaycasts", [](CanvasGroup& self, bool on) { self.blocksRaycasts = on; });
}
ENGINE_REGISTER(CanvasGroup);

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    // The outermost comes first, since a group that ignores its parents must drop all that was
    // gathered above it. Objects without a rectangle pass the effect on unchanged.
    const Effect outer = object.ParentObject() ? EffectOn(*object.ParentObject()) : Effect{};
    const Ref<RectTransform> rect = RectTransform::Of(object);
    return rect ? EffectInside(*rect, outer) : outer;
}

// Alphas of 0.5 and 0.5 come to 0.25. A flag that is off stays off further down, until a group
// ignores its parents.
CanvasGroup::Effect CanvasGroup::Within(const Effect& outer) const {
    const Effect base = ignoreParentGroups ? Effect{} : outer;
    return {base.alpha * Clamp01(alpha), base.interactable && interactable, base.blocksRaycasts && blocksRaycasts};
}

// Code adds groups to objects of any kind; on one without a rectangle a group just holds its values.
void CanvasGroup::OnEnable() {
    if (const Ref<RectTransform> rect = RectTransform::Of(*this)) rect->GetParts().group = this;
}

void CanvasGroup::OnDisable() {
    if (const Ref<RectTransform> rect = RectTransform::Of(*this)) rect->GetParts().group = nullptr;
}

}  // namespace Engine
