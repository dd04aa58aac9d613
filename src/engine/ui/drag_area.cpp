/*
 * Follows one finger from the start of a drag to its end and hands a subclass the travel in local
 * units. The finger's id doubles as the dragging flag, so LetGo is the one way out, for a lifted
 * finger and for disabling alike.
 */
#include "engine/ui/drag_area.h"

namespace Engine {
namespace {

constexpr float kRubberGive = 0.55f;    // of the finger's travel, just past the end
constexpr float kSpeedResponse = 0.3f;  // the newest frame's share of the tracked speed

}  // namespace

void DragArea::Describe(Type<DragArea>& type) {
    type.Base<UiElement>();
    type.Field("onBeginDrag", &DragArea::onBeginDrag);
    type.Field("onEndDrag", &DragArea::onEndDrag);
}

void DragArea::OnBeginDrag(const PointerEvent& event) {
    if (IsDragging()) return;
    m_finger = event.pointerId;
    // Taking off this frame's delta gives the point before the movement, so the first DragBy
    // includes that movement.
    m_dragStart = GetRectTransform().ScreenToLocal(event.position - event.delta);
    BeginDrag();
    onBeginDrag.Invoke();
}

void DragArea::OnDrag(const PointerEvent& event) {
    if (m_finger == event.pointerId) DragBy(GetRectTransform().ScreenToLocal(event.position) - m_dragStart);
}

void DragArea::OnEndDrag(const PointerEvent& event) {
    if (m_finger == event.pointerId) LetGo();
}

void DragArea::OnEnable() { ++GetRectTransform().GetParts().touchAreas; }

void DragArea::OnDisable() {
    --GetRectTransform().GetParts().touchAreas;
    if (IsDragging()) LetGo();
}

float DragArea::RubberBand(float excess, float limit) {
    const float pull = excess * kRubberGive;
    // The result nears the limit without reaching it: an excess of 100 with a limit of 200 gives a
    // pull of 55 and a result of about 43.
    return limit > 0 ? pull * limit / (std::abs(pull) + limit) : 0;
}

float DragArea::TrackSpeed(float speed, float travelThisFrame) {
    // At a steady 100 units a second the tracked speed goes 0, 30, 51, 65.7.
    return Lerp(speed, travelThisFrame / Time::kStep, kSpeedResponse);
}

void DragArea::LetGo() {
    // Reset first, so that IsDragging() is already false in EndDrag and in the listeners.
    m_finger.reset();
    EndDrag();
    onEndDrag.Invoke();
}

}  // namespace Engine
