/*
 * Starts the game as a chain of steps joined by callbacks. Waking creates the shared managers and
 * then asks for the app's own game manager by address; once loaded, that manager is instantiated
 * and initialised. Its OnAfterGameInitializedAction leads to LoadFirstScene, which begins the
 * preload and the splash, and the end of the splash opens the scene. An early return in one step
 * means that the later ones do not run. The local app code is kept in shared state, apart from
 * this chain, and needs no instance.
 */
#include "framework/core/game_manager.h"

#include "engine/assets/scene_loading.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/analytics/ga_manager.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/app_shell_link.h"
#include "framework/core/data_manager.h"
#include "framework/core/debug_manager.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "framework/input/update_on_player_distance_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace QY {
namespace {

struct LocalApp {
    std::string m_localAp;
};

/// A developer's way straight to one scene. It comes from the user's own settings file, which may name anything: a
/// scene that is not there leaves the hub in its place.
bool OpensSceneOfSetting() {
    return Settings::Has("first_scene") && SceneLoading::IsInstalled(Settings::Get("first_scene"));
}

}  // namespace

void GameManager::Describe(Type<GameManager>& type) { type.Order(-1000); }
ENGINE_REGISTER(GameManager);

std::string GameManager::LocalAppCode() {
    // An empty code counts as not set, so setting an empty string brings AppBundlesCode back.
    const std::string& code = State<LocalApp>().m_localAp;
    return code.empty() ? std::string(QuilloryData::App::AppBundlesCode) : code;
}

void GameManager::SetLocalApp(std::string currentApp) { State<LocalApp>().m_localAp = std::move(currentApp); }

// The range test relies on Kestrova being the lowest and Simmerly the highest accepted value of
// the enumeration. A value added outside them is refused and replaced by Kestrova.
void GameManager::SetLocalApp(Constants::Apps::CurrentAppName currentApp) {
    using enum Constants::Apps::CurrentAppName;
    // The video world is a menu inside the hub, and has no code of its own to run under.
    if (currentApp == Quelvo || currentApp < Kestrova || currentApp > Simmerly) {
        Log::Error("App not found. Setting Code to defined app: {}", LocalAppCode());
        currentApp = Kestrova;
    }
    SetLocalApp(Constants::Apps::GetAppCodeAsString(currentApp));
}

void GameManager::Wake() {
    // Has to come first: Singleton::Wake runs OnCreated, which brings up EngineAnalyticsManager.
    EngineAnalyticsManager::DisableAnalyticsiOS();
    Singleton::Wake();
}

void GameManager::OnCreated() {
    Device::KeepScreenAwake(true);
    // The app's own manager is loaded through AddressablesManager, so the managers must exist
    // before it is asked for.
    CreateManagers();
    InitializeLocalGameManager();
}

/// Later managers rely on the earlier ones.
void GameManager::CreateManagers() {
    // Init takes over a manager that is already in the scenes and moves it under this object, and
    // makes a new one only when none is found.
    const Ref<Transform> parent = GetTransform();
    // The shell is optional. Without one the UI, message and news managers are not started here,
    // and the others still are.
    const Ref<Interfaces::IAppShell> shell = Interfaces::IAppShell::Find();
    AddressablesManager::Init(parent);
    ScenesManager::Init(parent);
    DebugManager::Init(parent);
    SoundManager::Init(parent);
    if (shell) shell->InitUIManager(parent);
    DataManager::Init(parent);
    if (shell) shell->InitMessageNotificationsManager(parent);
    EngineAnalyticsManager::Init(parent);
    UpdateOnPlayerDistanceManager::Init(parent);
    TouchManager::Init(parent);
    if (shell) shell->InitNewsManager(parent);
}

void GameManager::InitializeLocalGameManager() {
    const std::string code(Constants::Apps::AppBundlesCode);
    Trace("Player", "App Code: {}", code);
    // The code is the first half of the address, so "abc" looks for "abc_GameManager". With no
    // code there is nothing to look for, and the start ends here.
    if (code.empty()) return Log::Error("App is not defined! Could not load game!");
    const std::string address = code + "_GameManager";
    Trace("Player", "Looking for manager: {}", address);
    AddressablesManager::LoadAssetPersistentAsync<Template>(address, {this, &GameManager::OnMainAppLoadedGO}, {}, true);
}

void GameManager::OnMainAppLoadedGO(AssetRef<Template> result) {
    const Ref<SceneObject> object = Instantiate(result);
    if (!object) return;
    MainGameManager = object->GetComponent<Interfaces::IGameManagerApp>();
    if (!MainGameManager) return Log::Error("Game Manager Local without IGameManagerApp interface");

    MainGameManager->InitializeGame();
    Event<>& onInitialized = MainGameManager->OnAfterGameInitializedAction;
    // Added once InitializeGame has returned, so a manager must raise the event after that, or
    // answer true below to have it raised here. InvokeAndClear empties the event, so raising it
    // again does not load the first scene twice.
    onInitialized.Add(this, &GameManager::LoadFirstScene);
    if (MainGameManager->AutoCallOnGameInitializedAndLoadFirstScene()) onInitialized.InvokeAndClear();
}

void GameManager::LoadFirstScene() {
    const Ref<ScenesManager> scenes = ScenesManager::Instance();
    // The splash keeps its time; the first scene's art loads behind it rather than after it.
    const std::string firstScene = MainGameManager->GetMainMenuSceneName();
    // When the setting names a scene that can be opened, the menu scene will not be shown and is
    // not preloaded. A menu scene that is not installed is not preloaded either, and is loaded
    // only after the splash.
    if (!OpensSceneOfSetting() && SceneLoading::IsInstalled(firstScene)) {
        m_firstScenePreload = SceneLoading::Preload(firstScene);
        ScenesManager::OnSceneLoaded().Add(this, [this](const std::string&) { m_firstScenePreload = {}; });
    }
    // From here on FirstScenePreloadIsOver can answer true. If no preload was started the handle
    // is not valid, and it does so at once.
    m_firstSceneAsked = true;
    scenes->ForceStartLoadingAnimationWithoutFadeIn();
    Trace("Player", "Scenes Manager - GameManager > LoadedFromManagerScene = true");
    // The listener is in place before OnFirstSceneStartedLoading is called, so a splash that ended
    // within that call would still be heard.
    scenes->AddOnSplashScreenFinishedListener({this, &GameManager::OnSplashScreenFinished});
    scenes->OnFirstSceneStartedLoading();
}

void GameManager::OnSplashScreenFinished() {
    GAManager::SetCurrentScreen(ScreenType::main_menu_screen);
    Trace("Player", "DEBUG - On Splash Screen Finished");
    Trace("Player", "DEBUG - Loading scene");
    if (OpensSceneOfSetting()) {
        return ScenesManager::Instance()->LoadSceneAdditive(Settings::Get("first_scene"), false, true);
    }
    // Reached with the setting present only when its scene is not installed, as an installed one
    // has returned above.
    if (Settings::Has("first_scene")) {
        Log::Warning("The setting first_scene names no scene that can be opened, '{}': the hub opens in its place",
                     Settings::Get("first_scene"));
    }
    ScenesManager::Instance()->LoadSceneAdditive(MainGameManager->GetMainMenuSceneName(),
                                                 MainGameManager->FirstSceneIsAddressable(),
                                                 MainGameManager->FadeOutAfterLoadingFirstScene());
}

}  // namespace QY
