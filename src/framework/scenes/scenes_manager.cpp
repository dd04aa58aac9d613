/*
 * Runs scene changes as coroutines behind a loading canvas, with a plain camera standing in
 * between scenes. A switch covers the screen, unloads the active scene, frees what is unused,
 * loads the next scene and uncovers the screen; the first load skips the unloading. The steps
 * share `m_showingLoadingAnimation` and `m_isLoadingScene`, and a new switch is refused while
 * either is set. Listeners hear of the old scene before it goes and of the new one once it has
 * been loaded. In a switch, a failed load by address is tried again as an installed scene, and
 * after that the main menu is loaded.
 */
#include "framework/scenes/scenes_manager.h"

#include "engine/assets/scene_loading.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/app_shell_link.h"
#include "framework/core/constants.h"
#include "framework/utilities/tween_registry.h"

using namespace Engine;

namespace QY {
namespace {

// Static accessors reach this state without a manager instance, so listeners can subscribe before
// the manager exists.
struct SharedState {
    Event<std::string> onBeforeSceneUnloaded;
    Event<std::string> onSceneLoaded;
    bool loadedFromManagerScene = true;
};

}  // namespace

void ScenesManager::Describe(Type<ScenesManager>& type) {
    type.Field("splashScreenTemplate", &ScenesManager::splashScreenTemplate);
    type.Field("loadingAnimation", &ScenesManager::loadingAnimation);
    type.Field("m_fadeCam", &ScenesManager::m_fadeCam);
    type.Operation("FadeAndLoadSceneAddressable", &ScenesManager::FadeAndLoadSceneAddressable);
    type.Operation("StopLoadingAnimation", &ScenesManager::StopLoadingAnimation);
}
ENGINE_REGISTER(ScenesManager);

void LevelLoader::Describe(Type<LevelLoader>& type) {
    type.Operation("LoadLevel", &LevelLoader::LoadLevel);
    type.Operation("LoadLevelAddressable", &LevelLoader::LoadLevelAddressable);
}
ENGINE_REGISTER(LevelLoader);

Event<std::string>& ScenesManager::OnBeforeSceneUnloaded() { return State<SharedState>().onBeforeSceneUnloaded; }
Event<std::string>& ScenesManager::OnSceneLoaded() { return State<SharedState>().onSceneLoaded; }
bool ScenesManager::LoadedFromManagerScene() { return State<SharedState>().loadedFromManagerScene; }

void ScenesManager::LoadVBScenesManagerScene(bool verifyIfAlreadyLoaded) {
    // With the check on, the manager scene is loaded only if there is no manager yet and at most
    // one scene is loaded. Passing false loads it regardless.
    if (!verifyIfAlreadyLoaded || (!Instance() && Scenes::Loaded().size() <= 1)) SceneLoading::Load(kManagerSceneName);
}

void ScenesManager::OnCreated() {
    SetUpFadeCamera();
    if (!loadingAnimation)
        loadingAnimation = SceneObject::Create("LoadingCanvas", GetTransform())->AddComponent<LoadingCanvasBase>();
    if (IsFirstFade && LoadedFromManagerScene()) ShowSplash();
    m_fadeCam->SetActive(false);
    // The manager scene alone counts as one, which gives true; a scene opened beside it makes two,
    // which gives false.
    State<SharedState>().loadedFromManagerScene = Scenes::Loaded().size() < 2;
}

void ScenesManager::SetUpFadeCamera() {
    // Inactive children are searched too, since an authored fade camera may be switched off;
    // without that, a second one would be created next to it.
    if (!m_fadeCam) m_fadeCam = GetComponentInChildren<Camera>(Inactive::Include);
    if (!m_fadeCam) m_fadeCam = SceneObject::Create("FadeCam", GetTransform())->AddComponent<Camera>();
    m_fadeCam->clear = true;
    m_fadeCam->backgroundColor = Constants::Colors::White;
}

void ScenesManager::ShowSplash() {
    if (!splashScreenTemplate) return Log::Error("Please assign a splash screen with an SplashscreenAnim component");
    // The exchange empties the field, so the manager does not hold on to the template once the
    // splash has been made from it.
    m_splashScreen =
        Instantiate(std::exchange(splashScreenTemplate, nullptr))->GetComponent<Interfaces::ISplashScreen>();
}

void ScenesManager::AddOnSplashScreenFinishedListener(Callback<> action) {
    if (!m_splashScreen || m_splashScreen->HasFinished()) return action();
    m_splashScreen->AddOnFinishedListener(std::move(action));
}

Ref<SceneObject> ScenesManager::GetFadeCam() const { return m_fadeCam->Owner(); }
void ScenesManager::OnFirstSceneStartedLoading() { m_fadeCam->SetActive(true); }

void ScenesManager::ForceStartLoadingAnimation(bool fadeIn) {
    // Set before the canvas starts, so `LoadSceneIsAllowed` refuses a switch from this moment on.
    m_showingLoadingAnimation = true;
    loadingAnimation->SetActive(true);
    StartTask(fadeIn ? loadingAnimation->PlayLoadingCanvas() : loadingAnimation->PlayLoadingCanvasWithoutFadeIn());
}

void ScenesManager::StopLoadingAnimation() {
    // The exchange makes a repeated call do nothing. The flag falls before the canvas has cleared,
    // unlike in `FadeOut`, which waits for it.
    if (!std::exchange(m_showingLoadingAnimation, false)) return;
    loadingAnimation->SetActive(true);
    StartTask(loadingAnimation->StopLoadingCanvasAsync());
}

void ScenesManager::ForceInvokeBeforeSceneUnloaded() { OnBeforeSceneUnloaded().Invoke(Scenes::Active()->Name()); }

void ScenesManager::ForceInvokeOnSceneLoaded(std::string name) {
    AddressablesManager::UnloadDataOnSceneLoaded(name);
    OnSceneLoaded().Invoke(Scenes::Active()->Name());
}

void ScenesManager::LoadSceneAdditive(std::string sceneName, bool isAddressable, bool fadeOut) {
    // Tests only for a running load, not for the canvas, so the first scene can be loaded under an
    // animation that `ForceStartLoadingAnimation` has already begun.
    if (!sceneName.empty() && !m_isLoadingScene)
        StartTask(LoadFirstScene(std::move(sceneName), isAddressable, fadeOut));
}

void ScenesManager::FadeAndLoadScene(std::string sceneName, bool sceneToLoadIsAddressable, bool unloadAllAddressables,
                                     bool fadeIn, bool fadeOut) {
    if (sceneName.empty() || !LoadSceneIsAllowed()) return;
    StartTask(RunSwitch({std::move(sceneName), sceneToLoadIsAddressable, unloadAllAddressables, fadeIn, fadeOut}));
}

Task<> ScenesManager::LoadFirstScene(std::string sceneName, bool isAddressable, bool fadeOut) {
    m_sceneLoaded = false;
    m_isLoadingScene = true;
    const Ref<Camera> camera = Constants::Cam::Main();
    // The fade camera steps in only if no active main camera is there to draw the screen.
    if (!camera || !camera->ActiveInHierarchy()) m_fadeCam->SetActive(true);
    AddressablesManager::UnloadDataOnSceneLoaded(sceneName);
    // Before the load, as in a switch: the new scene registers its first tweens while it loads.
    Tween::ClearDictionary();
    // And as in a switch, under the loading planet the card keeps only what it shows: at the launch, the splash that
    // the planet covers is not held whole through the first scene's opening.
    Texture::LetGoOfUnshownAfterNextFrame();

    co_await LoadSceneAndSetActiveAsync(sceneName, isAddressable);
    m_fadeCam->SetActive(false);
    OnSceneLoaded().Invoke(sceneName);
    CurrentSceneName = sceneName;
    // Cleared before the fade-out, so during it only the canvas flag, if set, still holds back a
    // switch. `RunSwitch` clears it after the fade.
    m_isLoadingScene = false;

    if (fadeOut) co_await FadeOut();
    m_sceneLoaded = true;
}

Task<> ScenesManager::RunSwitch(Switch request) {
    m_sceneLoaded = false;
    // Raised before the first await, so another switch is refused while the canvas is still fading
    // in.
    m_isLoadingScene = true;
    if (request.fadeIn) {
        m_showingLoadingAnimation = true;
        // Waits until the canvas covers the screen, so the player does not see the old scene
        // disappear.
        co_await loadingAnimation->PlayLoadingCanvas();
    }

    co_await UnloadActiveScene();
    // The old scene may have taken its camera with it, so the fade camera draws until the next
    // scene is active.
    m_fadeCam->SetActive(true);
    co_await NextFrame{};  // the old scene lets go of its assets when its frame ends
    // Has to follow the frame awaited above: before it ends, the old scene's assets still count as
    // used and would stay in memory.
    AssetCache::UnloadUnused();
    // Under the loading planet, the card keeps only what it shows while the next scene loads.
    Texture::LetGoOfUnshownAfterNextFrame();
    Constants::Cam::SetMain(nullptr);
    Tween::ClearDictionary();
    // Comes after the old scene has gone and before the next load begins, so the scene being
    // switched to is not among those unloaded.
    if (request.unloadAllAddressables) AddressablesManager::UnloadAllAddressableScenes();

    if (!co_await LoadWithInstalledRetry(request.sceneName, request.isAddressable)) {
        // The old scene is gone, so the child is taken home, and told that the other did not come.
        request.sceneName = QuilloryData::App::MainMenuSceneName;
        // Without a fade-out, the requested scene would have had to call `StopLoadingAnimation`.
        // It never came, so the switch clears the canvas itself.
        request.fadeOut = true;
        co_await LoadWithInstalledRetry(request.sceneName, false);
        if (const auto shell = Interfaces::IAppShell::Find()) shell->OpenErrorPanel();
    }
    m_fadeCam->SetActive(false);
    // After a fallback the request holds the main menu's name, so this field and the listeners get
    // the scene that was loaded in place of the one asked for.
    CurrentSceneName = request.sceneName;
    OnSceneLoaded().Invoke(request.sceneName);

    if (request.fadeOut) co_await FadeOut();
    // Falls last, so no switch can start during the fade-out. If that was skipped and the canvas
    // is showing, the canvas flag keeps refusing switches until `StopLoadingAnimation`.
    m_isLoadingScene = false;
}

Task<> ScenesManager::UnloadActiveScene() {
    const Ref<Scene> scene = Scenes::Active();
    OnBeforeSceneUnloaded().Invoke(scene->Name());
    // Gives listeners a frame to react while the scene is still loaded.
    co_await NextFrame{};
    // The active scene can be the manager's own, which has to stay: unloading it would take this
    // object along.
    if (!scene || scene == Owner().GetScene()) co_return;
    // A scene that came through the addressables manager has to be unloaded through it as well;
    // its list of loaded scenes tells which way applies.
    const bool byAddress =
        AddressablesManager::Instance() && std::ranges::count(AddressablesManager::Instance()->loadedScenes, scene) > 0;
    co_await (byAddress ? AddressablesManager::UnloadScene(scene) : SceneLoading::Unload(scene));
}

Task<bool> ScenesManager::LoadWithInstalledRetry(std::string sceneName, bool isAddressable) {
    // A request by address gets two tries, the second under the same name as an installed scene. A
    // request for an installed scene gets one.
    if (isAddressable) {
        if (co_await LoadSceneAndSetActiveAsync(sceneName, true)) co_return true;
        Log::Error("Addressable Scene could not be loaded, reloading last scene here!");
    }
    m_sceneLoaded = co_await LoadSceneAndSetActiveAsync(sceneName, false);
    co_return m_sceneLoaded;
}

Task<bool> ScenesManager::LoadSceneAndSetActiveAsync(std::string sceneName, bool isAddressable) {
    if (isAddressable) AddressablesManager::UnloadDataOnSceneLoaded(sceneName);
    const SceneHandle load = isAddressable ? AddressablesManager::LoadScene(sceneName, SceneLoadMode::Additive)
                                           : SceneLoading::Load(sceneName);
    co_await load;
    // The result is used only after this check; on failure the active scene and `CurrentSceneName`
    // stay as they were.
    if (!load.Succeeded()) {
        Log::Error("{}: {}", isAddressable ? "Could not load addressable scene" : "Could not load scene", load.Error());
        co_return false;
    }
    co_await NextFrame{};
    Scenes::SetActive(load.Result());
    CurrentSceneName = sceneName;
    co_return true;
}

Task<> ScenesManager::FadeOut() {
    co_await loadingAnimation->StopLoadingCanvasAsync();
    // Lowered only once the canvas has cleared, so `IsFading` stays true to the end of the
    // animation.
    m_showingLoadingAnimation = false;
}

}  // namespace QY
