/*
 * Polls the back key each frame and asks the popup tools for the quit panel when nothing else
 * claims the key. MayPrompt reads the other screens live, so the one state kept here is
 * allowPrompt. The parents' area drives that flag through the callbacks added in
 * FollowParentsArea: off at once when a panel opens, on again 0.2 seconds after it closes.
 */
#include "app_shell/ui/quit_application_controller.h"

#include "app_shell/parents/for_parents_menu_canvas_controller.h"
#include "app_shell/ui/fullscreen_video.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/input/input.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;
using namespace QY;

namespace {

constexpr float kAllowDelaySeconds = 0.2f;

}  // namespace

void QuitApplicationController::Describe(Type<QuitApplicationController>& type) {
    type.Order(-10);  // it sees the screen as the key found it, before anything has closed
    type.Field("allowPrompt", &QuitApplicationController::allowPrompt);
    type.Field("allowForKestrova", &QuitApplicationController::allowForKestrova);
    type.Operation("AllowPrompt", &QuitApplicationController::AllowPrompt);
    type.Operation("AllowPromptTrue", &QuitApplicationController::AllowPromptTrue);
    type.Operation("AllowPromptFalse", &QuitApplicationController::AllowPromptFalse);
}
ENGINE_REGISTER(QuitApplicationController);

void QuitApplicationController::Start() {
    if (!allowForKestrova) return SetEnabled(false);
    StartTask(FollowParentsArea());
}

// The parents' area may not be known to the manager yet when Start runs, so this looks again every
// frame until it is.
Task<> QuitApplicationController::FollowParentsArea() {
    while (!UIManager::ForParentsTools()) co_await NextFrame();
    UIManager::ForParentsTools()->onPanelOpenedCallback.Add(this, &QuitApplicationController::AllowPromptFalse);
    UIManager::ForParentsTools()->onPanelClosedCallback.Add(this, &QuitApplicationController::AllowPromptTrue);
}

void QuitApplicationController::AllowPrompt(bool allow) {
    // A delayed allow may still be waiting. Left alone, a close followed by an open within 0.2
    // seconds would end with the prompt allowed over the open panel.
    CancelCalls();
    if (allow) {
        CallAfter(kAllowDelaySeconds, [this] { allowPrompt = true; });
    } else {
        allowPrompt = false;
    }
}

void QuitApplicationController::Update() {
    if (Input::KeyWentDown(Key::Escape) && MayPrompt()) UIManager::PopupTools()->OpenCloseAppPanel();
}

bool QuitApplicationController::MayPrompt() const {
    const Ref<ScenesManager> scenes = ScenesManager::Instance();
    // The test of PopupTools also covers the call in Update, which uses the result untested.
    return allowPrompt && scenes && !scenes->IsFading() && UIManager::PopupTools() && !UIManager::IsAnyMenuOpened() &&
           !ForParentsMenuCanvasController::IsOpened() && !Interfaces::IFullscreenVideo::AnyInFullscreen();
}
