/*
 * Connects the button on the same object to the rate-us popup, with optional analytics on the way.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/write_review_on_click_dm.h"

#include "app_shell/ui/popups/popup_panel_tools.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"

using namespace Engine;

namespace DM {

void WriteReviewOnClickDM::Describe(Type<WriteReviewOnClickDM>& type) {
    type.Field("useCalculator", &WriteReviewOnClickDM::useCalculator);
    type.Field("logEvent", &WriteReviewOnClickDM::logEvent);
    type.Field("eventName", &WriteReviewOnClickDM::eventName);
    type.Field("screenName", &WriteReviewOnClickDM::screenName);
}
ENGINE_REGISTER(WriteReviewOnClickDM);

void WriteReviewOnClickDM::Start() {
    // The object must carry a Button, since the result is used without a check.
    GetComponent<Button>()->onClick.Add(this, &WriteReviewOnClickDM::OnButtonClicked);
}

void WriteReviewOnClickDM::OnButtonClicked() {
    const auto popups = QY::UIManager::PopupTools();
    // Without the popup tools the click does nothing at all, so no event is logged for a popup
    // that never opened.
    if (!popups) return;
    if (logEvent) {
        CloudAnalytics::LogEvent(eventName);
        Managers::GaManagerDunmarrow::LogGoogleAnalytics(eventName, "", 0);
    }
    // Set before the popup opens, and even when logEvent is off.
    CloudAnalytics::currentCloudScreen() = screenName;
    popups->OpenRateUsPanel(useCalculator);
}

}  // namespace DM
