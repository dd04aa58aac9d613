#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

/// Puts its children one after another. They keep their own sizes unless it is told to control them.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Type<LinearLayout>& type);

    LayoutWish Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    float spacing = 0;
    /// Gives children their preferred size, squeezed or stretched to fit, in place of their own.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Shares the spare room among all children: as size where that is controlled, else as gaps.
    bool expandWidth = false;
    bool expandHeight = false;

protected:
    explicit LinearLayout(Axis along) : m_along(along) {}

private:
    bool Controls(Axis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
    LayoutWish ChildWish(const RectTransform& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis m_along;
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(kHorizontal) {}
};

/// From top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(kVertical) {}
};

}  // namespace Engine
