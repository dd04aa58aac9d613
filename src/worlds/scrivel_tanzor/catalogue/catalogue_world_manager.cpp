/*
 * Stops the loading animation, opens the error panel if there are popup tools, and fades to the
 * main menu as soon as the scenes manager allows another load.
 */
#include "worlds/scrivel_tanzor/catalogue/catalogue_world_manager.h"

#include "app_shell/ui/popups/popup_panel_tools.h"
#include "app_shell/ui/ui_manager.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

Routine Catalogues::GiveUpAndGoHome() {
    const Ref<QY::ScenesManager> scenes = QY::ScenesManager::Instance();
    scenes->StopLoadingAnimation();
    if (const auto popups = QY::UIManager::PopupTools()) popups->OpenErrorPanel();
    co_await Until([scenes] { return scenes->LoadSceneIsAllowed(); });
    scenes->FadeAndLoadScene(QuilloryData::App::MainMenuSceneName, false, true);
}
