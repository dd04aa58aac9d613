#include "app_shell/news/message_notifications_manager.h"
#include "app_shell/news/news_manager.h"
#include "app_shell/ui/ui_manager.h"
#include "framework/core/app_shell_link.h"

using namespace Engine;

namespace QY {

/// Lets the framework's start-up and its online check reach the shell. It belongs in the manager scene.
class AppShell : public Behaviour, public Interfaces::IAppShell {
public:
    void InitUIManager(Ref<Transform> parent) override { UIManager::Init(parent); }
    void InitMessageNotificationsManager(Ref<Transform> parent) override { MessageNotificationsManager::Init(parent); }
    void InitNewsManager(Ref<Transform> parent) override { NewsManager::Init(parent); }

    void OpenNoInternetPanel(Callback<> onPanelClose) override {
        if (const Ref<PopupPanelTools> popups = UIManager::PopupTools()) popups->OpenNoInternetPanel(onPanelClose);
    }
};
ENGINE_REGISTER(AppShell);

}  // namespace QY
