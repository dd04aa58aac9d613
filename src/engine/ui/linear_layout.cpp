#include "engine/ui/linear_layout.h"

namespace Engine {

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayout::spacing);
    type.Field("controlWidth", &LinearLayout::controlWidth);
    type.Field("controlHeight", &LinearLayout::controlHeight);
    type.Field("expandWidth", &LinearLayout::expandWidth);
    type.Field("expandHeight", &LinearLayout::expandHeight);
}
ENGINE_REGISTER(HorizontalLayout);
ENGINE_REGISTER(VerticalLayout);

LayoutWish LinearLayout::Measure(Axis axis) const {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const auto join = [&](float total, float part) { return axis == m_along ? total + part : std::max(total, part); };
    LayoutWish total;
    for (const RectTransform* child : children) {
        const LayoutWish wish = ChildWish(*child, axis);
        total = {join(total.minimum, wish.minimum), join(total.preferred, wish.preferred),
                 join(total.flexible, wish.flexible)};
    }
    const float gaps = axis == m_along && !children.empty() ? spacing * float(children.size() - 1) : 0;
    const float fixed = gaps + padding.Total()[axis];
    return {total.minimum + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayout::Arrange(Axis axis) { axis == m_along ? ArrangeAlong() : ArrangeAcross(axis); }

LayoutWish LinearLayout::ChildWish(const RectTransform& child, Axis axis) const {
    const float own = child.Size()[axis];
    LayoutWish wish = Controls(axis) ? Layout::Measure(child, axis) : LayoutWish{own, own};
    if (axis == kHorizontal ? expandWidth : expandHeight) wish.flexible = std::max(wish.flexible, 1.0f);
    return wish;
}

void LinearLayout::ArrangeAlong() {
    const LayoutWish total = Measure(m_along);
    const float available = LocalRect().Size()[m_along];
    const float ease = InverseLerp(total.minimum, total.preferred, available);
    const float share = total.flexible > 0 ? std::max(available - total.preferred, 0.0f) / total.flexible : 0;
    const float used = Lerp(total.minimum, total.preferred, ease) + share * total.flexible;
    const float alignment = m_along == kHorizontal ? align.fraction.x : 1 - align.fraction.y;

    float start = AlignedStart(m_along, used - padding.Total()[m_along]);
    for (RectTransform* child : LaidOutChildren()) {
        const LayoutWish wish = ChildWish(*child, m_along);
        const float slot = Lerp(wish.minimum, wish.preferred, ease) + wish.flexible * share;
        const float length = Controls(m_along) ? slot : wish.preferred;
        PlaceChild(*child, m_along, start + (slot - length) * alignment, length);
        start += slot + spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    for (RectTransform* child : LaidOutChildren()) {
        const LayoutWish wish = ChildWish(*child, axis);
        const float most = Controls(axis) && wish.flexible > 0 ? kInfinity : wish.preferred;
        const float length = Clamp(Room(axis), wish.minimum, most);
        PlaceChild(*child, axis, AlignedStart(axis, length), length);
    }
}

}  // namespace Engine
