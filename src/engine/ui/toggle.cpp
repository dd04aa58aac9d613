/*
 * Holds an on/off state that a tap flips, shown by a checkmark; only `SetOn` raises the event,
 * after the checkmark has followed.
 */
#include "engine/ui/toggle.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>();
    type.Field("isOn", &Toggle::m_on);
    type.Field("checkmark", &Toggle::checkmark);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Operation("SetOn", &Toggle::SetOn);
}
ENGINE_REGISTER(Toggle);

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    SetOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    m_on = on;
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!m_on);
}

void Toggle::Wake() {
    Control::Wake();
    // Brings the checkmark in line with a state set from data, without an event.
    SetOnWithoutNotify(m_on);
}

}  // namespace Engine
