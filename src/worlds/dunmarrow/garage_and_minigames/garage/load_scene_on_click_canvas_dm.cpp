/*
 * Makes a UI button leave the present scene: a click plays the sound, reports to analytics and
 * then starts the faded loading of the chosen scene. The reports come before the loading call,
 * while the old scene is still there.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/load_scene_on_click_canvas_dm.h"

#include "engine/ui/button.h"
#include "framework/core/app_codes.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"

using namespace Engine;

namespace DM {

void LoadSceneOnClickCanvasDM::Describe(Type<LoadSceneOnClickCanvasDM>& type) {
    using Self = LoadSceneOnClickCanvasDM;
    type.Field("button", &Self::button);
    type.Field("sceneName", &Self::sceneName);
    type.Field("onClickSound", &Self::onClickSound);
    type.Field("cloudScreenToLoadName", &Self::cloudScreenToLoadName);
    type.Field("cloudScreenToLoadType", &Self::cloudScreenToLoadType);
    type.Field("endMinigame", &Self::endMinigame);
    type.Field("setPopupScreen", &Self::setPopupScreen);
    type.Field("popupScreenName", &Self::popupScreenName);
    type.Operation("LoadScene", &Self::LoadScene);
}
ENGINE_REGISTER(LoadSceneOnClickCanvasDM);

void LoadSceneOnClickCanvasDM::Start() {
    // The fallback searches this object only, so either the field is set or a Button sits beside
    // this component.
    if (!button) button = GetComponent<Button>();
    button->onClick.Add(this, &LoadSceneOnClickCanvasDM::LoadScene);
}

void LoadSceneOnClickCanvasDM::LoadScene() {
    onClickSound.Play();
    Report();
    const auto scenes = QY::ScenesManager::Instance();
    // The hub takes its name from the app's data rather than from this world's scene table, and
    // its loading also asks for all addressables to be unloaded, so it returns before the general
    // case.
    if (sceneName == ScenesNames::TitleScreen) {
        return scenes->FadeAndLoadScene(QuilloryData::App::MainMenuSceneName, false, /*unloadAllAddressables*/ true);
    }
    // The road takes the loading screen down itself.
    const bool fadeOut = sceneName != ScenesNames::Road;
    scenes->FadeAndLoadScene(Constants::Scenes::GetSceneString(sceneName), true, false, true, fadeOut);
}

void LoadSceneOnClickCanvasDM::Report() const {
    using Managers::GaManagerDunmarrow;
    // The level is ended before the new screen is set, so the call is made with the previous
    // screen still current.
    if (endMinigame) GaManagerDunmarrow::EndMinigameLevel(LogEventCallback::Return, false);
    if (!cloudScreenToLoadName.empty())
        GaManagerDunmarrow::SetCurrentScreen(cloudScreenToLoadName, cloudScreenToLoadType);
    // Written last, so this name stands whatever the call above has set.
    if (setPopupScreen) CloudAnalytics::currentCloudScreen() = popupScreenName;
}

}  // namespace DM
