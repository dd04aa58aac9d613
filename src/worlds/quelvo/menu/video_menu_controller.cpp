#include "app_shell/ui/popups/popup_panel_tools.h"
#include "app_shell/ui/ui_manager.h"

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

    void OpenMenu() { ParentCanvas->SetActive(true); }
    void CloseMenu() { ParentCanvas->SetActive(false); }
    void OpenOnVideoErrorPopup() { QY::UIManager::PopupTools()->OpenErrorPanel(); }

    Ref<Transform> ParentCanvas;

private:
    void Start() override { CloseMenu(); }
};
ENGINE_REGISTER(VideoMenuController);

}  // namespace QUELVO
