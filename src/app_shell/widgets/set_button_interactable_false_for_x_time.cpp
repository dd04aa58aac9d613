#include "engine/ui/button.h"

using namespace Engine;

/// Locks the button of its object for a while. Of overlapping locks, the first to end frees it.
class SetButtonInteractableFalseForXTime : public Behaviour {
public:
    static void Describe(Type<SetButtonInteractableFalseForXTime>& type) {
        using Self = SetButtonInteractableFalseForXTime;
        type.Operation("SetNotInteractableForXTime", &Self::SetNotInteractableForXTime);
    }

    void SetNotInteractableForXTime(float seconds) {
        const Ref<Button> button = GetComponent<Button>();
        if (!button) return;
        button->interactable = false;
        CallAfter(seconds, [button] { button->interactable = true; });
    }
};
ENGINE_REGISTER(SetButtonInteractableFalseForXTime);
