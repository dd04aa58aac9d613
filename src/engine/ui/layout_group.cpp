#include "engine/ui/layout_group.h"

#include "engine/ui/layout_element.h"

namespace Engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Base<UiElement>();
    type.Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::align);
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : Owner().ChildObjects()) {
        const Ref<RectTransform> rect = RectTransform::Of(*child);
        if (!rect || !child->ActiveSelf()) continue;
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (!element || !element->Enabled() || !element->ignoreLayout) children.push_back(rect.Get());
    }
    return children;
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float spare = Room(axis) - length;
    return axis == kHorizontal ? padding.left + spare * align.fraction.x : padding.top + spare * (1 - align.fraction.y);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float start, float length) {
    Vec2 size = child.Size();
    size[axis] = length;
    child.SetAnchors({0, 1});
    child.SetSizeDelta(size);
    if (axis == kHorizontal) {
        child.SetAnchoredX(start + length * child.Pivot().x);
    } else {
        child.SetAnchoredY(-start - length * (1 - child.Pivot().y));
    }
}

}  // namespace Engine
