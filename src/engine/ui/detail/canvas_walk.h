#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

/// The groups' effect on a rectangle, given that on its parent.
inline CanvasGroup::Effect EffectInside(const RectTransform& rect, const CanvasGroup::Effect& outer) {
    const CanvasGroup* group = rect.GetParts().group;
    return group ? group->Within(outer) : outer;
}

/// The effect of the groups above a canvas's own object.
inline CanvasGroup::Effect EffectAbove(const Canvas& canvas) {
    const SceneObject* parent = canvas.Owner().ParentObject();
    return parent ? CanvasGroup::EffectOn(*parent) : CanvasGroup::Effect{};
}

/// Calls `visit(RectTransform&)` for the nearest active rectangles below an object that are drawn with it, in order.
template <class Visit>
void ForEachDrawnChild(const SceneObject& object, const Visit& visit) {
    for (const auto& child : object.ChildObjects()) {
        if (!child->ActiveSelf()) continue;
        RectTransform* rect = RectTransform::Of(*child).Get();
        if (!rect) {
            ForEachDrawnChild(*child, visit);
        } else if (const Canvas* nested = rect->GetParts().canvas; !nested || !nested->overrideSorting) {
            visit(*rect);
        }
    }
}

}  // namespace Engine
