#pragma once

#include "engine/ui/drag_area.h"

namespace Engine {

/// A position in a row of items, counted in items, that is dragged, flung and comes to rest on one of them. It moves
/// nothing itself: a `RecyclingView` or other listener shows the position. It runs on real time.
class ScrollPositionController : public DragArea {
public:
    static void Describe(Type<ScrollPositionController>& type);

    int ItemCount() const { return m_itemCount; }
    void SetItemCount(int count) { m_itemCount = count; }

    /// With `loop` it runs on below 0 and past the last item.
    float Position() const { return m_position; }
    /// The item nearest to the position.
    int CurrentItem() const { return ItemAt(m_position); }
    bool IsMoving() const { return IsDragging() || m_glide.has_value(); }

    /// The short way round, with `loop`. A duration of 0 arrives at once.
    void ScrollTo(int index, float duration);

    bool vertical = false;
    /// Off, it springs back at both ends.
    bool loop = false;
    float itemLength = 0;       ///< the finger's travel for one item; 0: the length of its rectangle
    float flingTime = 0.2f;     ///< seconds for which a fling's speed counts towards where it ends
    int maxFlingItems = 3;      ///< how far past the finger a fling may carry
    float snapDuration = 0.4f;  ///< seconds
    Event<float> onPositionChanged;
    /// It has come to rest on this item, after a drag or a `ScrollTo`.
    Event<int> onItemSelected;

protected:
    void LateUpdate() override;

    float Pitch() const;
    virtual void OnMoved() {}
    /// It sets off for this item.
    virtual void OnHeadingFor(int /*index*/) {}

private:
    struct Glide {
        float from = 0, to = 0, duration = 0, elapsed = 0;
    };

    void BeginDrag() override;
    void DragBy(Vec2 travel) override;
    void EndDrag() override;

    float Restrained(float position) const;
    int ItemAt(float position) const { return WrapIndex(RoundToInt(Restrained(position)), m_itemCount); }
    void GlideTo(float position, float duration);
    void AdvanceGlide(float seconds);
    void MoveTo(float position);

    int m_itemCount = 0;
    float m_position = 0;
    float m_lastPosition = 0;
    float m_positionAtDragStart = 0;
    float m_speed = 0;  ///< items a second, while dragged
    std::optional<Glide> m_glide;
};

}  // namespace Engine
