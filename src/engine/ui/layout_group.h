#pragma once

#include "engine/ui/layout.h"

namespace Engine {

/// Arranges its active children inside its rectangle. It sets their anchors and positions.
class LayoutGroup : public LayoutController {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// What it needs for its children and its padding.
    virtual LayoutWish Measure(Axis axis) const = 0;

    Insets padding;
    /// Where the children go when there is room to spare.
    RectPoint align;

protected:
    void OnChildrenChanged() override { MarkDirty(); }

    std::vector<RectTransform*> LaidOutChildren() const;
    /// The length inside the padding.
    float Room(Axis axis) const { return LocalRect().Size()[axis] - padding.Total()[axis]; }
    /// Where something of that length starts once aligned. Distances run from the left and from the top.
    float AlignedStart(Axis axis, float length) const;
    static void PlaceChild(RectTransform& child, Axis axis, float start, float length);
};

}  // namespace Engine
