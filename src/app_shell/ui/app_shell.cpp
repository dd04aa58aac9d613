#include "app_shell/news/message_notifications_manager.h"
#include "app_shell/news/news_manager.h"
#include "app_shell/parents/for_parents_menu_canvas_controller.h"
#include "app_shell/screens/load_scene_on_esc_prompt.h"
#include "app_shell/ui/back_key_layer.h"
#include "app_shell/ui/fullscreen_video.h"
#include "app_shell/ui/quit_application_controller.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/input/input.h"
#include "framework/core/app_codes.h"
#include "framework/core/app_shell_link.h"
#include "framework/core/game_manager.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace QY {

/// Lets the framework's start-up and its online check reach the shell. It belongs in the manager scene.
class AppShell : public Behaviour, public Interfaces::IAppShell {
public:
    static void Describe(Type<AppShell>& type) {
        type.Order(-10);  // it sees the screen as the key found it, before anything has closed
    }

    void InitUIManager(Ref<Transform> parent) override { UIManager::Init(parent); }
    void InitMessageNotificationsManager(Ref<Transform> parent) override { MessageNotificationsManager::Init(parent); }
    void InitNewsManager(Ref<Transform> parent) override { NewsManager::Init(parent); }

    void OpenNoInternetPanel(Callback<> onPanelClose) override {
        if (const Ref<PopupPanelTools> popups = UIManager::PopupTools()) popups->OpenNoInternetPanel(onPanelClose);
    }
    void OpenErrorPanel() override {
        if (const Ref<PopupPanelTools> popups = UIManager::PopupTools()) popups->OpenErrorPanel();
    }

private:
    /// A world's scene whose way back was lost, as to data damaged on the way, still lets the back key lead home.
    void Update() override {
        if (Input::KeyWentDown(Key::Escape) && HasNoWayBack()) {
            ScenesManager::Instance()->FadeAndLoadScene(QuilloryData::App::MainMenuSceneName, false);
        }
    }

    static bool HasNoWayBack() {
        const Ref<ScenesManager> scenes = ScenesManager::Instance();
        if (GameManager::LocalAppCode() == QuilloryData::App::AppBundlesCode || !scenes ||
            !scenes->LoadSceneIsAllowed()) {
            return false;
        }
        // Whatever else has the key.
        if (UIManager::IsAnyMenuOpened() || UIManager::IsPopupShowing() || UIManager::IsGateShowing() ||
            BackKeyLayer::AnyOpen() || ForParentsMenuCanvasController::IsOpened() ||
            Interfaces::IFullscreenVideo::AnyInFullscreen()) {
            return false;
        }
        return !FindComponent<LoadSceneOnEscPrompt>() && !FindComponent<QuitApplicationController>();
    }
};
ENGINE_REGISTER(AppShell);

}  // namespace QY
