/*
 * Opens the popup chosen in `panel` when the button on the same object is clicked, or when the
 * OpenPopup operation is called. The popup tools are looked up at each call rather than kept, and
 * when there are none it logs an error and opens nothing.
 */
#include "app_shell/ui/popups/open_popup_on_click.h"

#include "app_shell/ui/ui_manager.h"
#include "engine/ui/button.h"

using namespace Engine;

void OpenPopupOnClick::Describe(Type<OpenPopupOnClick>& type) {
    type.Field("panel", &OpenPopupOnClick::panel);
    type.Shorthand("panel");
    type.Operation("OpenPopup", &OpenPopupOnClick::OpenPopup);
}
ENGINE_REGISTER(OpenPopupOnClick);

// The object must carry a Button, as the result is used without a check.
void OpenPopupOnClick::Start() { GetComponent<Button>()->onClick.Add(this, &OpenPopupOnClick::OpenPopup); }

void OpenPopupOnClick::OpenPopup() {
    const Ref<PopupPanelTools> popups = QY::UIManager::PopupTools();
    if (!popups) return Log::Error("Could not open popup panel");
    // A value that has no case here opens nothing and logs nothing.
    switch (panel) {
        case PopupPanel::no_internet:
            return popups->OpenNoInternetPanel();
        case PopupPanel::rate_us:
            return popups->OpenRateUsPanelWithCalculator();
        case PopupPanel::update_mandatory:
            return popups->OpenUpdateMandatoryPanel();
        case PopupPanel::update_optional:
            return popups->OpenUpdatOptionalPanel();
        case PopupPanel::get_notifs:
            return popups->OpenGetNotificationsPanel();
        case PopupPanel::ozzimar:
            return popups->OpenWaitingOzzimar(true);
    }
}
