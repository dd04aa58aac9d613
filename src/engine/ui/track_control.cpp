/*
 * Turns presses and drags into fractions along a track for subclasses to follow, and anchors their
 * parts at such fractions. `Oriented` serves both ways, so subclasses need not deal with
 * direction.
 */
#include "engine/ui/track_control.h"

namespace Engine {

void TrackControl::Describe(Type<TrackControl>& type) {
    type.Base<Control>();
    type.Field("direction", &TrackControl::direction);
    type.Field("handle", &TrackControl::handle);
    type.Field("onValueChanged", &TrackControl::onValueChanged);
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    Follow(event, true);
}

void TrackControl::OnDrag(const PointerEvent& event) { Follow(event, false); }

void TrackControl::Wake() {
    if (!targetGraphic && handle) targetGraphic = handle->GetComponent<Graphic>();
    Control::Wake();
    ShowValue();
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
    Vec2 min = part.AnchorMin(), max = part.AnchorMax();
    // Reversed directions swap the ends: 0 to 0.3 becomes 1 and 0.7, so they are sorted again; the
    // other axis keeps its anchors.
    min[TrackAxis()] = std::min(Oriented(from), Oriented(to));
    max[TrackAxis()] = std::max(Oriented(from), Oriented(to));
    part.SetAnchors(min, max);
}

float TrackControl::Oriented(float fraction) const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom ? 1 - fraction : fraction;
}

void TrackControl::Follow(const PointerEvent& event, bool justPressed) {
    if (!IsInteractable()) return;
    const RectTransform& track = handle ? *RectTransform::Of(*handle->Parent()) : GetRectTransform();
    const float length = track.Size()[TrackAxis()];
    // Measured from the rectangle's least corner: 50 along a length of 200 is 0.25, or 0.75 when
    // reversed.
    const Vec2 fromCorner = track.ScreenToLocal(event.position) - track.LocalRect().Min();
    if (length > 0) FollowFinger(Oriented(fromCorner[TrackAxis()] / length), justPressed);
}

}  // namespace Engine
