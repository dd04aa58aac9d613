/*
 * Small helpers that set the click actions, labels and interactable state of buttons.
 */
#include "app_shell/ui/button_wiring.h"

#include "engine/text/localization.h"
#include "engine/text/text.h"

using namespace Engine;

namespace ButtonWiring {

void Add(Ref<Button> button, const Callback<>& action) {
    if (button) button->onClick.Add(action);
}

void Add(const Buttons& buttons, const Callback<>& action) {
    for (const Ref<Button>& button : buttons) Add(button, action);
}

void Replace(Button& button, Lifetime owner, Callback<> action) {
    // Without this, a second call by the same owner would leave both actions to run at one click.
    button.onClick.Remove(owner);
    button.onClick.Add(owner, std::move(action));
}

void SetLabel(const Button& button, std::string_view key) {
    // Hidden texts are searched too, so a label can be set before it is shown.
    const Ref<Text> label = button.GetComponentInChildren<Text>(Inactive::Include);
    if (label && !key.empty()) label->SetText(Localization::Get(key));
}

void SetInteractable(const Buttons& buttons, bool interactable) {
    // Each entry must be set, as it is used here without the check that Add makes.
    for (const Ref<Button>& button : buttons) button->interactable = interactable;
}

}  // namespace ButtonWiring
