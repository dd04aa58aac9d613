/*
 * Turns a press of the back key into a scene change, provided that nothing else on the screen has
 * a claim to the key. `Update` checks the conditions in the frame of the press, while a task
 * started in `Start` follows the parents' area and switches `allowPrompt` off and on as it opens
 * and closes. Both routes meet in that one flag, which data and buttons can set too.
 */
#include "app_shell/screens/load_scene_on_esc_prompt.h"

#include "app_shell/parents/for_parents_menu_canvas_controller.h"
#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/ui/fullscreen_video.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/input/input.h"
#include "framework/core/app_codes.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/android_utility.h"

using namespace Engine;
using QY::ScenesManager;
using QY::UIManager;

void LoadSceneOnEscPrompt::Describe(Type<LoadSceneOnEscPrompt>& type) {
    using Self = LoadSceneOnEscPrompt;
    type.Field("sceneName", &Self::sceneName);
    type.Field("sceneIsAddressable", &Self::sceneIsAddressable);
    type.Field("loadKVMenuInKVApp", &Self::loadKVMenuInKVApp);
    type.Field("useForChromebooks", &Self::useForChromebooks);
    type.Field("useForSmartphonesAndTablets", &Self::useForSmartphonesAndTablets);
    type.Field("useForKVApp", &Self::useForKVApp);
    type.Field("allowPrompt", &Self::allowPrompt);
    type.Operation("AllowPrompt", &Self::AllowPrompt);
    type.Operation("AllowPromptTrue", &Self::AllowPromptTrue);
    type.Operation("AllowPromptFalse", &Self::AllowPromptFalse);
    type.Order(-1);  // it must see a menu as open in the frame whose key press closes that menu
}
ENGINE_REGISTER(LoadSceneOnEscPrompt);

void LoadSceneOnEscPrompt::Start() {
    // Leaves before the task starts, so a removed component never subscribes to the parents' area.
    if (!useForKVApp) return Destroy(this);
    StartTask(FollowParentsArea());
}

Task<> LoadSceneOnEscPrompt::FollowParentsArea() {
    // The tools of the parents' area may appear later than this component, so the subscription
    // waits for them.
    co_await Until([] { return static_cast<bool>(UIManager::ForParentsTools()); });
    UIManager::ForParentsTools()->onPanelOpenedCallback.Add(this, &LoadSceneOnEscPrompt::AllowPromptFalse);
    UIManager::ForParentsTools()->onPanelClosedCallback.Add(this, &LoadSceneOnEscPrompt::AllowPromptTrue);
}

void LoadSceneOnEscPrompt::AllowPromptTrue() {
    constexpr float kPauseSeconds = 0.2f;
    // Blocking takes effect at once but allowing is delayed: a press 0.1 s after the area closes
    // is still ignored, one after 0.3 s counts.
    CallAfter(kPauseSeconds, [this] { allowPrompt = true; });
}

void LoadSceneOnEscPrompt::Update() {
    if (!Input::KeyWentDown(Key::Escape) || !allowPrompt || !useForKVApp) return;
    if (!ScenesManager::Instance() || ScenesManager::Instance()->IsFading()) return;
    // With no UI manager there is no telling whether a menu is open, so the key does nothing.
    if (!UIManager::Instance() || UIManager::IsAnyMenuOpened() || ForParentsMenuCanvasController::IsOpened()) return;
    if (QY::Interfaces::IFullscreenVideo::AnyInFullscreen()) return;

    // The hub is loaded by plain name, not by address, whatever the data says.
    if (loadKVMenuInKVApp) sceneIsAddressable = false;
    // The kind of device picks which flag counts. With the defaults a Chromebook loads the scene,
    // and a phone or tablet ignores the key.
    if (QY::Functions::AndroidUtility::IsChromebook() ? useForChromebooks : useForSmartphonesAndTablets) {
        ScenesManager::Instance()->FadeAndLoadScene(
            loadKVMenuInKVApp ? QuilloryData::App::MainMenuSceneName : sceneName, sceneIsAddressable);
    }
}
