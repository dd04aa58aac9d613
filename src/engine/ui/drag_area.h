#pragma once

#include <optional>

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_element.h"

namespace Engine {

/// The base of what is scrolled by dragging anywhere in its rectangle. It follows one finger and ignores the others.
class DragArea : public UiElement, public IDragListener {
public:
    static void Describe(Type<DragArea>& type);

    bool IsDragging() const { return m_finger.has_value(); }

    void OnBeginDrag(const PointerEvent& event) final;
    void OnDrag(const PointerEvent& event) final;
    void OnEndDrag(const PointerEvent& event) final;

    Event<> onBeginDrag;
    /// Also when it is disabled in the middle of a drag.
    Event<> onEndDrag;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void BeginDrag() = 0;
    /// From where the drag began, in its own units.
    virtual void DragBy(Vec2 travel) = 0;
    virtual void EndDrag() {}

    /// How far something that is pulled `excess` past its end really goes; never as far as `limit`.
    static float RubberBand(float excess, float limit);
    /// One frame's smoothing of a finger's speed.
    static float TrackSpeed(float speed, float travelThisFrame);

private:
    void LetGo();

    std::optional<int> m_finger;
    Vec2 m_dragStart{0};
};

}  // namespace Engine
