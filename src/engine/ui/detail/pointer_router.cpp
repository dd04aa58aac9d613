/*
 * Turns touches and the hovering mouse into events for listeners. In each step a touch is aimed at
 * what lies under it and then pressed, dragged or released, with its Finger remembering the
 * receivers between steps. Listeners are sought from the object hit upwards through its parents.
 * Hovered objects are gathered over all pointers and compared with those of the step before, at
 * the end.
 */
#include "engine/ui/detail/pointer_router.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/pointer_raycast.h"

namespace Engine {
namespace {

/// In screen heights. Small fingers wobble, and a wobble must still be a tap.
constexpr float kDragThreshold = 0.02f;

template <class Listener, class Function>
void ForEachListener(const Ref<SceneObject>& object, Function visit) {
    if (!object) return;
    object->ForEachComponent<Listener>([&](Listener& listener) {
        // The listener interface is not itself a component, so the cast crosses over to the
        // component that implements it.
        if (dynamic_cast<Component&>(listener).ActiveAndEnabled()) visit(listener);
    });
}

template <class Listener>
void Send(const Ref<SceneObject>& object, void (Listener::*handler)(const PointerEvent&), const PointerEvent& event) {
    ForEachListener<Listener>(object, [&](Listener& listener) { (listener.*handler)(event); });
}

/// The object itself, or the nearest parent, with an enabled listener of that kind.
template <class Listener>
Ref<SceneObject> FindListening(Ref<SceneObject> object) {
    // Runs off the top and gives null when nobody listens.
    for (; object; object = object->ParentObject()) {
        bool listens = false;
        ForEachListener<Listener>(object, [&](Listener&) { listens = true; });
        if (listens) break;
    }
    return object;
}

}  // namespace

PointerRouter::PointerRouter() { Subscribe(Phase::Pointer); }

void PointerRouter::Select(Ref<SceneObject> object) {
    if (object == m_selected) return;
    // The new selection is stored before anyone is told, so a listener that asks for it or selects
    // something else works from the new state.
    const Ref<SceneObject> before = std::exchange(m_selected, object);
    ForEachListener<ISelectListener>(before, [](ISelectListener& listener) { listener.OnDeselect(); });
    ForEachListener<ISelectListener>(object, [](ISelectListener& listener) { listener.OnSelect(); });
}

void PointerRouter::Step(Phase) {
    // Last step's list is kept for ReportHoverChanges.
    std::swap(m_hovered, m_hoveredBefore);
    m_hovered.clear();
    for (const Touch& touch : Input::Touches()) Follow(touch);
    if (const std::optional<Vec2> position = Input::HoverPosition()) {
        PointerEvent event{.pointerId = PointerEvent::kHoveringMouse};
        Aim(event, *position);
        NoteHover(event);
    }
    ReportHoverChanges();
}

void PointerRouter::Follow(const Touch& touch) {
    Finger& finger = m_fingers[touch.id];
    // Starts afresh, so that nothing of an earlier touch with this id remains.
    if (touch.phase == TouchPhase::Began) finger = {{.pointerId = touch.id, .pressPosition = touch.position}};
    finger.event.delta = touch.delta;
    // Comes before the phases are handled, because Press and Release go by the object hovered now.
    Aim(finger.event, touch.position);

    if (touch.phase == TouchPhase::Began) {
        Press(finger);
    } else if (touch.delta != Vec2(0)) {
        Drag(finger);
    }
    // A finger that is lifted is not noted as hovering, so its objects get their exit in this same
    // step unless another pointer is over them.
    if (touch.IsOver()) return Release(finger, touch.phase == TouchPhase::Canceled);
    NoteHover(finger.event);
}

void PointerRouter::Press(Finger& finger) {
    PointerEvent& event = finger.event;
    // Each kind is sought by itself, so a press can go to a button while the drag goes to
    // something around it.
    finger.toClick = FindListening<IClickListener>(event.hovered);
    finger.toDrag = FindListening<IDragListener>(event.hovered);
    event.pressed = FindListening<IPressListener>(event.hovered);
    // Pressing where nobody can be selected clears the selection. The event is updated afterwards,
    // as Aim filled in the previous one.
    Select(FindListening<ISelectListener>(event.hovered));
    event.selected = m_selected;
    Send(event.pressed, &IPressListener::OnPointerDown, event);
}

void PointerRouter::Drag(Finger& finger) {
    PointerEvent& event = finger.event;
    if (!event.dragging) {
        // Measured from where the finger went down: 20 pixels on a screen 1000 high. Without a
        // drag listener the touch can still click, however far it moves.
        if (!finger.toDrag || Distance(event.position, event.pressPosition) < kDragThreshold * Screen::Size().y) return;
        event.dragging = true;
        event.dragged = finger.toDrag;
        finger.toClick = nullptr;
        Send(event.dragged, &IDragListener::OnBeginDrag, event);
        // The drag takes over from another object that was pressed, which gets its release now.
        // Clearing it keeps Release from sending a second one.
        if (event.pressed != event.dragged) {
            Send(event.pressed, &IPressListener::OnPointerUp, event);
            event.pressed = nullptr;
        }
    }
    Send(event.dragged, &IDragListener::OnDrag, event);
}

void PointerRouter::Release(Finger& finger, bool canceled) {
    const PointerEvent& event = finger.event;
    // The finger must come up over the same click listener that it went down on. After a drag, or
    // where nobody listened, toClick is null and sending to it does nothing.
    const bool clicked = !canceled && FindListening<IClickListener>(event.hovered) == finger.toClick;
    Send(event.pressed, &IPressListener::OnPointerUp, event);
    if (clicked) Send(finger.toClick, &IClickListener::OnPointerClick, event);
    Send(event.dragged, &IDragListener::OnEndDrag, event);
    // Last, because event refers into the finger.
    finger = {};
}

/// Colliders that nobody listens on are all over a world, and hide nothing.
void PointerRouter::Aim(PointerEvent& event, Vec2 position) const {
    const std::vector<PointerHit> hits = RaycastScreen(position);
    // The first hit that counts is taken. UI counts even when nobody listens on it, so it covers
    // the hits that come after it.
    const auto hit = std::ranges::find_if(hits, [](const PointerHit& h) { return h.isUi || IsInteractive(*h.object); });
    event.position = position;
    event.hovered = hit != hits.end() ? hit->object : nullptr;
    event.worldPosition = hit != hits.end() ? hit->worldPosition : Vec3(0);
    event.selected = m_selected;
}

void PointerRouter::NoteHover(const PointerEvent& event) {
    for (Ref<SceneObject> object = event.hovered; object; object = object->ParentObject()) {
        // Parents are hovered as well, so moving between two children does not leave their panel.
        // An object under several pointers is noted once, with the first one's event.
        if (std::ranges::count(m_hovered, object, &Hover::object) == 0) m_hovered.push_back({object, event});
    }
}

void PointerRouter::ReportHoverChanges() {
    const auto report = [](const std::vector<Hover>& in, const std::vector<Hover>& notIn, auto handler) {
        for (const Hover& hover : in) {
            if (std::ranges::count(notIn, hover.object, &Hover::object) == 0) Send(hover.object, handler, hover.event);
        }
    };
    // Exits are sent before enters, so the old object is left before the new one is entered.
    report(m_hoveredBefore, m_hovered, &IHoverListener::OnPointerExit);
    report(m_hovered, m_hoveredBefore, &IHoverListener::OnPointerEnter);
}

}  // namespace Engine
