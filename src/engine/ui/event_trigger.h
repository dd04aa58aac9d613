#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

/// Raises the pointer's events on a graphic or a collider as events that data can bind.
class EventTrigger : public Behaviour,
                     public IPressListener,
                     public IClickListener,
                     public IHoverListener,
                     public ISelectListener {
public:
    static void Describe(Type<EventTrigger>& type);

    void OnPointerDown(const PointerEvent&) override { onPointerDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
    void OnPointerEnter(const PointerEvent&) override { onPointerEnter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { onPointerExit.Invoke(); }
    void OnSelect() override { onSelect.Invoke(); }
    void OnDeselect() override { onDeselect.Invoke(); }

    Event<> onPointerDown, onPointerUp, onClick, onPointerEnter, onPointerExit, onSelect, onDeselect;
};

/// The same for drags, with the screen position. It is a class of its own because listening to drags keeps them from a
/// scroll view above, and cancels clicks.
class DragTrigger : public Behaviour, public IDragListener {
public:
    static void Describe(Type<DragTrigger>& type);

    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Invoke(event.position); }
    void OnDrag(const PointerEvent& event) override { onDrag.Invoke(event.position); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Invoke(event.position); }

    Event<Vec2> onBeginDrag, onDrag, onEndDrag;
};

}  // namespace Engine
