#include "app_shell/ui/popups/popup_panel_tools.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/render/texture.h"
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
        m_open = true;
        ParentCanvas->SetActive(true);
        GameManagerQuelvo::Hold(*this, [this] { return ParentCanvas && ParentCanvas->ActiveSelf(); });
    }
    void CloseMenu() {
        ParentCanvas->SetActive(false);
        GameManagerQuelvo::Release();
        // The films live in the hub's scene, so no change of scene lets the card go of their pictures: without this,
        // the carousel would hold them for the ten seconds after which the card lets go of what is not drawn.
        if (std::exchange(m_open, false)) Texture::LetGoOfUnshownAfterNextFrame();
    }
    void OpenOnVideoErrorPopup() { QY::UIManager::PopupTools()->OpenErrorPanel(); }

    Ref<Transform> ParentCanvas;

private:
    void Start() override { CloseMenu(); }

    bool m_open = false;
};
ENGINE_REGISTER(VideoMenuController);

}  // namespace QUELVO
