/*
 * Settles which scene's event system stays on when several are loaded, and stops a scroll view
 * while a control in it is selected.
 */
#include "worlds/dunmarrow/driving/input/ui_input_switches.h"

#include "engine/ui/scroll_view.h"

using namespace Engine;

namespace DM {

void ActivateEventSystemIfNone::Describe(Type<ActivateEventSystemIfNone>& type) {
    type.Field("evSystem", &ActivateEventSystemIfNone::evSystem);
}
ENGINE_REGISTER(ActivateEventSystemIfNone);

void ActivateEventSystemIfNone::Wake() {
    if (!evSystem) return DestroyImmediate(this);
    // Switched off first, so that `Start` finds active only what another `Start` has switched on.
    evSystem->SetActive(false);
}

void ActivateEventSystemIfNone::Start() {
    const bool anyActive = std::ranges::any_of(FindComponents<ActivateEventSystemIfNone>(), [](const auto& other) {
        return other->evSystem && other->evSystem->ActiveInHierarchy();
    });
    // Destroys the whole owner, and `evSystem` goes with it because it lies below.
    if (anyActive) return Destroy(Owner());
    evSystem->SetActive(true);
}

void UnableRectTransformIfPointerIsOver::Describe(Type<UnableRectTransformIfPointerIsOver>& type) {
    type.Field("scroller", &UnableRectTransformIfPointerIsOver::scroller);
}
ENGINE_REGISTER(UnableRectTransformIfPointerIsOver);

void UnableRectTransformIfPointerIsOver::SetScrolling(bool scrolling) {
    if (scroller) scroller->SetEnabled(scrolling);
}

}  // namespace DM
