/*
 * Decides once, at the start of the scene, whether the rate-us popup is due, then leaves the wait
 * and the opening to a task. The component removes itself when the popup is not due or has been
 * opened.
 */
#include "app_shell/ui/popups/open_rate_us_panel_on_session_number.h"

#include "app_shell/ui/ui_manager.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;
using namespace QY;

namespace {

// Caps the wait, so the popup still opens if the scene stays covered.
constexpr int kMaxWaitFrames = 301;

bool IsSceneCovered() {
    return (ScenesManager::Instance() && ScenesManager::Instance()->IsFadingOut()) ||
           UIManager::PopupTools()->WaitingOzzimarOnScreen;
}

}  // namespace

void OpenRateUsPanelOnSessionNumber::Describe(Type<OpenRateUsPanelOnSessionNumber>& type) {
    type.Field("numberOfSessionsToShowRateUs", &OpenRateUsPanelOnSessionNumber::numberOfSessionsToShowRateUs);
    type.Field("delay", &OpenRateUsPanelOnSessionNumber::delay);
    type.Field("testOpenAlways", &OpenRateUsPanelOnSessionNumber::testOpenAlways);
}
ENGINE_REGISTER(OpenRateUsPanelOnSessionNumber);

void OpenRateUsPanelOnSessionNumber::Start() {
    if (!UIManager::PopupTools()) return;
    const UIManager& ui = *UIManager::Instance();
    // The count must match exactly: with the default of 2, a third session is no longer due.
    const bool isDue = !ui.HasClickedOnRateUs() && ui.GetNumberOfSessionsForPopups() == numberOfSessionsToShowRateUs;
    if (!isDue && !testOpenAlways) return Destroy(this);
    StartTask(OpenWhenSceneShows());
}

Task<> OpenRateUsPanelOnSessionNumber::OpenWhenSceneShows() {
    for (int frames = 0; frames < kMaxWaitFrames && IsSceneCovered(); ++frames) co_await NextFrame();
    co_await Seconds(delay);
    UIManager::PopupTools()->OpenRateUsPanelWithCalculator();
    // Recorded only after the opening call, not when the wait begins.
    UIManager::Instance()->SetRateUsPanelShown();
    Destroy(this);
}
