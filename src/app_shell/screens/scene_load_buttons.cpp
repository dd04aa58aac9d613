/*
 * Holds three ways for a tap to change the scene. Two go through the scenes manager with a fade
 * and a sound: `SceneLoadButton` adds analytics, an event and an optional delay, while
 * `LoadSceneOnClickBasic` chooses its target from several sources at the moment of the tap.
 * `ShiftScene` loads directly through the engine. The first two subscribe to their button in
 * `Start`, and their operations can also be called from data.
 */
#include "app_shell/screens/scene_load_buttons.h"

#include "engine/assets/scene_loading.h"
#include "engine/storage/stored_settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;
using QY::EngineAnalyticsManager;
using QY::ScenesManager;

void SceneLoadButton::Describe(Type<SceneLoadButton>& type) {
    type.Field("sceneName", &SceneLoadButton::sceneName).Required();
    type.Field("addListenerAtStart", &SceneLoadButton::addListenerAtStart);
    type.Field("delayToLoadScene", &SceneLoadButton::delayToLoadScene);
    type.Field("autoFadeOut", &SceneLoadButton::autoFadeOut);
    type.Field("currentSceneName", &SceneLoadButton::currentSceneName);
    type.Field("OnLoadSceneEvent", &SceneLoadButton::OnLoadSceneEvent);
    type.Field("logButtonClicked", &SceneLoadButton::logButtonClicked);
    type.Field("analyticsButtonName", &SceneLoadButton::analyticsButtonName);
    type.Field("logLevelQuit", &SceneLoadButton::logLevelQuit);
    type.Field("logLevelComplete", &SceneLoadButton::logLevelComplete);
    type.Field("quitReason", &SceneLoadButton::quitReason);
    type.Operation("OnButtonClicked", &SceneLoadButton::OnButtonClicked);
    type.Operation("LoadScene", &SceneLoadButton::LoadScene);
}
ENGINE_REGISTER(SceneLoadButton);

void SceneLoadButton::Start() {
    // The button must exist when the listener is added here. With the flag off, something else has
    // to call `OnButtonClicked` or `LoadScene`.
    if (addListenerAtStart) GetComponent<Button>()->onClick.Add(this, &SceneLoadButton::OnButtonClicked);
}

void SceneLoadButton::OnButtonClicked() {
    // Without the variable there is nothing to compare with, and the tap goes through. A direct
    // call of `LoadScene` skips this check and the click report.
    if (currentSceneName && currentSceneName->text() == sceneName) return;
    if (logButtonClicked) EngineAnalyticsManager::SendEvent_ButtonClicked(analyticsButtonName);
    LoadScene();
}

void SceneLoadButton::LoadScene() {
    // Comes before the reports and the event, so a refused switch does not count as a level quit
    // or completed. The click itself has been logged by then.
    if (!ScenesManager::Instance()->LoadSceneIsAllowed()) return;
    // With both flags set, the level is reported as quit, not as complete.
    if (logLevelQuit) {
        EngineAnalyticsManager::SendEvent_LevelQuit(quitReason);
    } else if (logLevelComplete) {
        EngineAnalyticsManager::SendEvent_LevelComplete();
    }
    // Listeners run before the delay, while the old scene is still there.
    OnLoadSceneEvent.Invoke();
    if (delayToLoadScene <= 0) return Switch();
    CallAfter(delayToLoadScene, [this] { Switch(); });
}

void SceneLoadButton::Switch() const {
    QY::SoundManager::Settings()->PlayGoBackButtonSound();
    // The first flag says that the name is an address.
    ScenesManager::Instance()->FadeAndLoadScene(sceneName, true, false, true, autoFadeOut);
}

void LoadSceneOnClickBasic::Describe(Type<LoadSceneOnClickBasic>& type) {
    using Self = LoadSceneOnClickBasic;
    type.Field("isAddressable", &Self::isAddressable);
    type.Field("loadKestrovaGameSelector", &Self::loadKestrovaGameSelector);
    type.Field("autoFadeOut", &Self::autoFadeOut);
    type.Field("tweenScale", &Self::tweenScale);
    type.Field("useStoredSettings", &Self::useStoredSettings);
    type.Field("storedSettingsKey", &Self::storedSettingsKey);
    type.Field("useModular", &Self::useModular);
    type.Field("sceneName", &Self::sceneName);
    type.Field("sceneNameModular", &Self::sceneNameModular);
    type.Operation("LoadScene", &Self::LoadScene);
}
ENGINE_REGISTER(LoadSceneOnClickBasic);

void LoadSceneOnClickBasic::Start() {
    // Adds a button where the object has none, unlike `SceneLoadButton`, which expects one.
    GetOrAddComponent<Button>()->onClick.Add(this, &LoadSceneOnClickBasic::LoadScene);
}

std::string LoadSceneOnClickBasic::ChooseScene() const {
    // The stored setting takes precedence over the variable; `sceneName` is returned when nothing
    // is stored under the key.
    if (useStoredSettings) return StoredSettings::GetString(storedSettingsKey, sceneName);
    if (useModular && sceneNameModular) return sceneNameModular->text();
    // Reached only when a variable was asked for but none is assigned; the load goes on with
    // `sceneName`.
    if (useModular) Log::Error("Could not retrieve last map scene!");
    return sceneName;
}

void LoadSceneOnClickBasic::LoadScene() {
    constexpr float kSwell = 1.25f, kSwellSeconds = 0.5f;
    // Every tap on a refused switch would swell it further.
    if (tweenScale && ScenesManager::Instance()->LoadSceneIsAllowed()) {
        // Relative to the scale at the moment of the tap: 0.8 grows to 1.0. Nothing here brings it
        // back.
        Tweens::Scale(this, GetTransform().LocalScale().x * kSwell, kSwellSeconds).Easing(Ease::OutElastic);
    }
    QY::SoundManager::Settings()->PlayGoBackButtonSound();
    const bool toHub = loadKestrovaGameSelector;
    // The hub overrides both the chosen name and `isAddressable`: with `toHub` the second argument
    // is false even if the data says true.
    ScenesManager::Instance()->FadeAndLoadScene(toHub ? QuilloryData::App::MainMenuSceneName : ChooseScene(),
                                                isAddressable && !toHub, toHub, true, autoFadeOut);
}

void ShiftScene::Describe(Type<ShiftScene>& type) { type.Operation("shiftscene", &ShiftScene::shiftscene); }
ENGINE_REGISTER(ShiftScene);

// No permission check, fade or sound comes first.
void ShiftScene::shiftscene() { SceneLoading::Load(ScenesManager::kManagerSceneName, SceneLoadMode::Single); }
