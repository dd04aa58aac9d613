/*
 * Shows one of two objects at a time, and swaps them for `timeToReclose` seconds on each Open.
 */
#include "components/characters/open_eyes.h"

using namespace Engine;

void OpenEyes::Describe(Type<OpenEyes>& type) {
    type.Field("openedEyes", &OpenEyes::openedEyes).Required();
    type.Field("closedEyes", &OpenEyes::closedEyes).Required();
    type.Field("timeToReclose", &OpenEyes::timeToReclose);
    type.Operation("Open", &OpenEyes::Open);
}
ENGINE_REGISTER(OpenEyes);

void OpenEyes::Open() {
    // Otherwise the wait from an earlier call would shut the eyes before the new one is over.
    m_reclose.Stop();
    Show(true);
    m_reclose = CallAfter(timeToReclose, [this] { Show(false); });
}

void OpenEyes::Show(bool open) {
    openedEyes->SetActive(open);
    closedEyes->SetActive(!open);
}
