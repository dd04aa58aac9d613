/*
 * Maps a finger's place on the track to a clamped value, which the handle's span then shows; only
 * `SetValue` raises the event.
 */
#include "engine/ui/scrollbar.h"

namespace Engine {

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<TrackControl>();
    type.Field("value", &Scrollbar::m_value);
    type.Field("handleSize", &Scrollbar::m_handleSize);
    type.Operation("SetValue", &Scrollbar::SetValue);
}
ENGINE_REGISTER(Scrollbar);

void Scrollbar::SetValue(float value) {
    if (Clamp01(value) == m_value) return;
    Show(value, m_handleSize);
    onValueChanged.Invoke(m_value);
}

void Scrollbar::Show(float value, float handleSize) {
    m_value = Clamp01(value);
    m_handleSize = Clamp01(handleSize);
    ShowValue();
}

void Scrollbar::FollowFinger(float fraction, bool justPressed) {
    if (justPressed) {
        const float grip = fraction - HandleStart();
        // Off the handle, it centres on the finger: size 0.2, value 0.5, pressed at 0.9, gives
        // grip 0.1 and value 1.
        m_grip = grip >= 0 && grip <= m_handleSize ? grip : m_handleSize / 2;
    }
    // A full-length handle has no room to move, and would divide by zero.
    if (m_handleSize < 1) SetValue((fraction - m_grip) / (1 - m_handleSize));
}

void Scrollbar::ShowValue() {
    if (handle) Span(*handle, HandleStart(), HandleStart() + m_handleSize);
}

}  // namespace Engine
