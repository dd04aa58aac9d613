/*
 * Switches a layout group off and, a frame later, on again when the language changes while this
 * component is enabled.
 */
#include "app_shell/widgets/update_layout_group_on_localized.h"

#include "engine/text/localization.h"

using namespace Engine;

void UpdateLayoutGroupOnLocalized::Describe(Type<UpdateLayoutGroupOnLocalized>& type) {
    type.Field("layoutGroup", &UpdateLayoutGroupOnLocalized::layoutGroup);
}
ENGINE_REGISTER(UpdateLayoutGroupOnLocalized);

void UpdateLayoutGroupOnLocalized::OnEnable() {
    Localization::Register({this, &UpdateLayoutGroupOnLocalized::OnLocalize});
    // Set only after Register, whose own call to OnLocalize must still find it false.
    m_registered = true;
}

void UpdateLayoutGroupOnLocalized::OnDisable() {
    Localization::Unregister(this);
    m_registered = false;
}

void UpdateLayoutGroupOnLocalized::OnLocalize() {
    // Registering calls this too. To answer that would show the children unarranged in their first frame.
    if (m_registered) StartTask(UpdateAsync());
}

Task<> UpdateLayoutGroupOnLocalized::UpdateAsync() {
    if (!layoutGroup) co_return;
    layoutGroup->SetEnabled(false);
    co_await NextFrame{};
    // Asked again, since the group may have been destroyed during the wait.
    if (layoutGroup) layoutGroup->SetEnabled(true);
}
