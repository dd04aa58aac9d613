#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "framework/scenes/loading_canvas_base.h"
#include "framework/scenes/splash_screen.h"

namespace Engine {
class Camera;
}

namespace QY {

/// Owns every scene change. The manager scene stays; a switch replaces the active scene behind the loading canvas.
class ScenesManager : public Singleton<ScenesManager> {
public:
    static constexpr char kManagerSceneName[] = "ScenesManager";

    static void Describe(Engine::Type<ScenesManager>& type);

    /// With the name of the scene that is about to go, and of the one that has become active.
    static Engine::Event<std::string>& OnBeforeSceneUnloaded();
    static Engine::Event<std::string>& OnSceneLoaded();
    /// Whether the run began with the manager scene alone.
    static bool LoadedFromManagerScene();
    /// Brings up the managers beside a scene that a developer opened on its own.
    static void LoadVBScenesManagerScene(bool verifyIfAlreadyLoaded = true);

    /// Starts a switch. It is ignored unless `LoadSceneIsAllowed`. Without `fadeOut`, the new scene has to call
    /// `StopLoadingAnimation` when it is ready to be seen.
    void FadeAndLoadScene(std::string sceneName, bool sceneToLoadIsAddressable, bool unloadAllAddressables = false,
                          bool fadeIn = true, bool fadeOut = true);
    void FadeAndLoadSceneAddressable(std::string sceneName) { FadeAndLoadScene(std::move(sceneName), true); }
    /// Loads the first scene: nothing is unloaded.
    void LoadSceneAdditive(std::string sceneName, bool isAddressable, bool fadeOut);

    bool LoadSceneIsAllowed() const { return !m_showingLoadingAnimation && !m_isLoadingScene; }
    bool IsFading() const { return m_showingLoadingAnimation; }
    bool IsFadingOut() const { return m_showingLoadingAnimation && m_sceneLoaded; }
    bool IsLoadingScene() const { return m_isLoadingScene; }

    void ForceStartLoadingAnimation(bool fadeIn);
    void ForceStartLoadingAnimationWithFadeIn() { ForceStartLoadingAnimation(true); }
    void ForceStartLoadingAnimationWithoutFadeIn() { ForceStartLoadingAnimation(false); }
    void StopLoadingAnimation();

    // For code that changes scenes itself. Both announce the active scene.
    void ForceInvokeBeforeSceneUnloaded();
    void ForceInvokeOnSceneLoaded(std::string name);
    /// Raises `OnBeforeSceneUnloaded` first.
    Engine::Task<> UnloadActiveScene();
    /// False, with an error in the log, when it could not be loaded.
    Engine::Task<bool> LoadSceneAndSetActiveAsync(std::string sceneName, bool isAddressable);

    /// The white camera that fills the screen while no scene has one.
    Engine::Ref<Engine::SceneObject> GetFadeCam() const;
    void OnFirstSceneStartedLoading();
    /// Runs it at once when the splash is over, or there is none.
    void AddOnSplashScreenFinishedListener(Engine::Callback<> action);

    Engine::AssetRef<Engine::Template> splashScreenTemplate;
    Engine::Ref<LoadingCanvasBase> loadingAnimation;
    std::string CurrentSceneName = kManagerSceneName;
    bool IsFirstFade = true;

private:
    struct Switch {
        std::string sceneName;
        bool isAddressable;
        bool unloadAllAddressables;
        bool fadeIn;
        bool fadeOut;
    };

    void OnCreated() override;
    void SetUpFadeCamera();
    void ShowSplash();

    Engine::Task<> LoadFirstScene(std::string sceneName, bool isAddressable, bool fadeOut);
    Engine::Task<> RunSwitch(Switch request);
    Engine::Task<bool> LoadWithInstalledRetry(std::string sceneName, bool isAddressable);
    Engine::Task<> FadeOut();

    Engine::Ref<Engine::Camera> m_fadeCam;
    Engine::Ref<Interfaces::ISplashScreen> m_splashScreen;
    bool m_showingLoadingAnimation = false;
    bool m_sceneLoaded = false;
    bool m_isLoadingScene = false;
};

/// Lets scene data start a switch.
class LevelLoader : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LevelLoader>& type);

    void LoadLevel(std::string nameLevel) { ScenesManager::Instance()->FadeAndLoadScene(std::move(nameLevel), false); }
    void LoadLevelAddressable(std::string nameLevel) {
        ScenesManager::Instance()->FadeAndLoadSceneAddressable(std::move(nameLevel));
    }
};

}  // namespace QY
