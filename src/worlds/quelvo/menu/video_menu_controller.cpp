#include "app_shell/ui/popups/popup_panel_tools.h"
#include "app_shell/ui/ui_manager.h"
#include "worlds/quelvo/game_manager_quelvo.h"

using namespace Engine;

namespace QUELVO {

/// Shows and hides the whole video menu.
class VideoMenuController : public Behaviour {
public:
    static void Describe(Type<VideoMenuController>& type) {
        type.Field("ParentCanvas", &VideoMenuController::ParentCanvas).Required();
        type.Operation("OpenMenu", &VideoMenuController::OpenMenu);
        type.Operation("CloseMenu", &VideoMenuController::CloseMenu);
        type.Operation("OpenOnVideoErrorPopup", &VideoMenuController::OpenOnVideoErrorPopup);
    }

    /// While the menu is open, the hub holds the world's manager.
    void OpenMenu() {
        ParentCanvas->SetActive(true);
        GameManagerQuelvo::Hold(*this, [this] { return ParentCanvas && ParentCanvas->ActiveSelf(); });
    }
    void CloseMenu() {
        ParentCanvas->SetActive(false);
        GameManagerQuelvo::Release();
    }
    void OpenOnVideoErrorPopup() { QY::UIManager::PopupTools()->OpenErrorPanel(); }

    Ref<Transform> ParentCanvas;

private:
    void Start() override { CloseMenu(); }
};
ENGINE_REGISTER(VideoMenuController);

}  // namespace QUELVO
