#pragma once

#include "engine/ui/ui_element.h"

namespace Engine {

/// What a rectangle asks of a layout along one axis.
struct LayoutWish {
    float minimum = 0;
    float preferred = 0;
    float flexible = 0;  ///< its share of the room that is left over
};

/// A component that sets the size of its own rectangle, or arranges its children.
class LayoutController : public UiElement {
public:
    /// All widths are arranged before any height, and parents before their children.
    virtual void Arrange(Axis axis) = 0;
    /// Call it after changing a field.
    void MarkDirty();

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
};

/// Layouts run late in the frame, and only where something has changed.
namespace Layout {

/// Has the layouts that this rectangle takes part in run again in this frame. Resizing, activating and re-parenting do
/// so by themselves.
void MarkDirty(RectTransform& rect);
/// Lays the rectangle and everything below it out at once, so that sizes can be read.
void RebuildNow(RectTransform& rect);
/// Does at once all that is waiting for the end of the frame.
void Flush();

/// From its layout element, else its layout group, else its graphics.
LayoutWish Measure(const RectTransform& rect, Axis axis);

}  // namespace Layout

}  // namespace Engine
