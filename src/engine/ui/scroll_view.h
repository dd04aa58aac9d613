#pragma once

#include "engine/ui/drag_area.h"
#include "engine/ui/scrollbar.h"

namespace Engine {

/// Moves a large content behind its own rectangle. Add a `Mask` to hide what lies outside. Code may move the content
/// too. It runs on real time.
class ScrollView : public DragArea {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    static void Describe(Type<ScrollView>& type);

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    void StopMovement() { velocity = {0, 0}; }

    /// None: the viewport's first child.
    Ref<RectTransform> content;
    /// None: its own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = false;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  ///< seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< the share of the speed that is left after a second
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;  ///< with `direction: BottomToTop`
    Vec2 velocity{0};                  ///< units a second
    /// The normalized position, in each frame in which the content has moved, whoever moved it.
    Event<Vec2> onValueChanged;

protected:
    void Wake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void BeginDrag() override;
    void DragBy(Vec2 travel) override;

private:
    /// The anchored positions of the content at which its two ends meet the viewport's.
    struct Range {
        float low = 0, high = 0;
    };

    bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
    Ref<Scrollbar> ScrollbarOf(Axis axis) const {
        return axis == kHorizontal ? horizontalScrollbar : verticalScrollbar;
    }
    const RectTransform& View() const { return viewport ? *viewport : GetRectTransform(); }
    Range RangeOf(Axis axis) const;
    /// The nearest position that the movement allows at rest.
    float Restrained(Axis axis, float position) const;
    float Coast(Axis axis, float position);
    void UpdateScrollbar(Axis axis) const;

    Vec2 m_positionAtDragStart{0};
    Vec2 m_lastPosition{0};
};

/// A scroll view whose content moves faster or slower than the finger.
class CustomScrollRect : public ScrollView {
public:
    static void Describe(Type<CustomScrollRect>& type);

    float scrollFactor = 1;

private:
    void DragBy(Vec2 travel) override { ScrollView::DragBy(travel * scrollFactor); }
};

}  // namespace Engine
