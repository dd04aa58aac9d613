/*
 * Registers the button's data and raises its event on a tap, provided that it is active, enabled
 * and interactable.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Control>();
    type.Field("onClick", &Button::onClick);
    type.Operation("Click", &Button::Click);
}
ENGINE_REGISTER(Button);

void Button::Click() {
    if (ActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace Engine
