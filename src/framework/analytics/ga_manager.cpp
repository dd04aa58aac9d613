/*
 * Follows which screen is showing and turns each change into time reports for the tracker and
 * messages for the listeners. Changes come from callers or from scene unloading, and meet in
 * `ChangeScreen`, which updates the screen fields and has `OnScreenChanged` decide whether a
 * report is due. One timer, advanced every frame, serves games and panels alike. Reports go
 * through `LogCustomEvent`, which drops them until a tracker has been found, and listeners are
 * reached through `Tell`.
 */
#include "framework/analytics/ga_manager.h"

#include <algorithm>

#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "framework/core/data_manager.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace QY {
namespace {

using enum ScreenType;

// Reached without an instance, so the version can be set and the event subscribed to before a
// manager exists.
struct SharedState {
    std::string bundleVersion;
    Event<> onTrackerInitialized;
};

// Compares by position, so the scene screens must stay together in the enum, from
// `main_menu_screen` to `minigame_screen`.
bool IsSceneScreen(ScreenType screen) { return screen >= main_menu_screen && screen <= minigame_screen; }

// These are timed like scene screens but lie over one, so they leave `CurrentSceneScreen` as it
// was.
bool IsOverlayScreen(ScreenType screen) {
    return screen == for_parents_screen || screen == other_games_screen || screen == loading_screen;
}

// The first test also takes in whatever stands before the scene screens in the enum.
// `loading_screen` counts both as an overlay and as a game screen.
bool IsGameScreen(ScreenType screen) {
    return screen <= minigame_screen || screen == NULL_ || screen == loading_screen || screen == other_screen;
}

}  // namespace

void GAManager::Describe(Type<GAManager>& type) {
    type.Field("tracker", &GAManager::tracker);
    type.Field("logListeners", &GAManager::logListeners);
}
ENGINE_REGISTER(GAManager);

// The version is copied once, so it has to be set before the manager is created.
void GAManager::OnCreated() {
    if (Tracker()) tracker->bundleVersion = bundleVersion();
}

void GAManager::Start() {
    if (tracker) tracker->StartSession();
    OnTrackerInitialized().Invoke();
    // Only the registered instance listens to scenes; a second one would report each of them
    // again.
    if (Instance() == this) {
        CurrentSceneScreen = m_currentScreen;
        ScenesManager::OnBeforeSceneUnloaded().Add(this, &GAManager::BeforeSceneLoadedLogs);
        ScenesManager::OnSceneLoaded().Add(this, &GAManager::OnSceneLoadedSetCurrentScenePlusLogs);
    }
    // Makes `LogScreenTime` skip its first report, which would cover the time of starting up.
    m_isFirstSceneLoadInGame = true;
    m_currentScreenTime = 0;
    trackerInitialized = true;
    LogSystemLanguage();
    LogUserData();
}

void GAManager::Update() {
    m_currentScreenTime += Time::Delta();
    // Works as a button: setting the field lists the listeners once, and it clears itself.
    if (!std::exchange(logListeners, false)) return;
    for (const auto& logger : loggers) {
        if (logger) Trace("GoogleAnalytics", "{}", logger.As<Object>()->DebugName());
    }
}

// Looks among the children only while no tracker is held, then keeps what it finds. Null without
// an instance.
Ref<CustomGoogleAnalyticsV4> GAManager::Tracker() {
    Init();
    const Ref<GAManager> self = Instance();
    if (self && !self->tracker) self->tracker = self->GetComponentInChildren<CustomGoogleAnalyticsV4>();
    return self ? self->tracker : nullptr;
}

// Tests the tracker already held and does not search for one, so it stays false until `Tracker`
// has found it.
bool GAManager::TrackerInit() { return Instance() && Instance()->tracker; }
Event<>& GAManager::OnTrackerInitialized() { return State<SharedState>().onTrackerInitialized; }
std::string& GAManager::bundleVersion() { return State<SharedState>().bundleVersion; }

// Before a manager exists the adding is put off until one is initialized. Later, a listener that
// is already in the list is not added again.
void GAManager::AddListener(Ref<Listener> logger) {
    if (!Instance()) {
        OnInitializedSingleton().Add(logger, [logger] { Instance()->loggers.push_back(logger); });
    } else if (std::ranges::count(Instance()->loggers, logger) == 0) {
        Instance()->loggers.push_back(logger);
    }
}

void GAManager::RemoveListener(Ref<Listener> logger) {
    if (Instance()) std::erase(Instance()->loggers, logger);
}

void GAManager::Tell(const std::function<void(Listener&)>& message) {
    std::erase(loggers, nullptr);
    // Goes through a copy, since a listener may add or remove others while it is being told. One
    // added now first hears the next message, and the null test catches one that has gone in the
    // meantime.
    for (const Ref<Listener>& logger : std::vector(loggers)) {
        if (logger) Guarded(logger.GetHandle(), [&] { message(*logger); });
    }
}

// The time report and `LogCurrentScreen` come out of `ChangeScreen`, so listeners get those before
// `OnCurrentScreenChanged`.
void GAManager::SetCurrentScreen(ScreenType currentScreen) {
    if (!TrackerInit()) return;
    Instance()->ChangeScreen(currentScreen);
    Instance()->Tell([=](Listener& logger) { logger.OnCurrentScreenChanged(currentScreen); });
}

// Goes back to the scene's own screen, as when an overlay closes. Listeners do not get
// `OnCurrentScreenChanged` this way.
void GAManager::SetCurrentScreenSameAsSceneScreen() {
    if (Instance()) Instance()->ChangeScreen(Instance()->CurrentSceneScreen);
}

void GAManager::ChangeScreen(ScreenType screen) {
    // `LastScreen` must be set first, because `LogScreenTime` reads it to recognise the splash
    // screen.
    LastScreen = std::exchange(m_currentScreen, screen);
    OnScreenChanged();
}

// A screen that is neither scene nor overlay changes neither field, so nothing is reported and the
// time goes on counting for the screen before it. From `main_menu_screen` to `for_parents_screen`,
// the scene screen stays the menu, the logged screen changes, and the menu's time is reported.
void GAManager::OnScreenChanged() {
    if (IsSceneScreen(m_currentScreen)) CurrentSceneScreen = m_currentScreen;
    if (IsSceneScreen(m_currentScreen) || IsOverlayScreen(m_currentScreen)) CurrentScreenForLogs = m_currentScreen;
    if (CurrentScreenForLogs != m_lastScreenForLogs) {
        LogScreenTime(EnumName(m_lastScreenForLogs), IsGameScreen(m_lastScreenForLogs));
        LogCurrentScreen();
    }
    m_lastScreenForLogs = CurrentScreenForLogs;
}

std::string GAManager::GetIsGameOrPanelFromScreenType(ScreenType screenType) {
    return IsGameScreen(screenType) ? "game" : "panels";
}

// `screenToLog` is the screen being left, while the fields already describe the new one. Nothing
// is sent on entering the loading screen or around the splash screen, and those returns leave the
// timer running.
void GAManager::LogScreenTime(const std::string& screenToLog, bool isGame) {
    if (!TrackerInit() || Instance()->m_currentScreen == loading_screen) return;
    GAManager& self = *Instance();
    if (self.LastScreen == splash_screen || self.CurrentScreenForLogs == splash_screen ||
        self.m_isFirstSceneLoadInGame) {
        if (self.CurrentScreenForLogs != splash_screen) self.m_isFirstSceneLoadInGame = false;
        return;
    }
    // Rounds to whole seconds and restarts the timer for the next screen.
    const int64_t seconds = std::llrint(std::exchange(self.m_currentScreenTime, 0));
    if (isGame) return LogCustomEvent("game", screenToLog, "time_screen", seconds);
    // A panel is reported twice, in total and by the scene beneath it: 7.6 seconds over the main
    // menu send 8 as "time_screen_all" and as "time_screen_main_menu_screen".
    LogCustomEvent("panels", screenToLog, "time_screen_all", seconds);
    if (self.CurrentScreenForLogs != NULL_)
        LogCustomEvent("panels", screenToLog, "time_screen_" + EnumName(self.CurrentSceneScreen), seconds);
}

// Leaves the time so far out of the next report. The timer is shared, so this affects a game
// screen as well.
void GAManager::ResetPanelTime() {
    if (TrackerInit()) Instance()->m_currentScreenTime = 0;
}

void GAManager::LogCurrentScreen() {
    if (TrackerInit() && Instance()->m_currentScreen != loading_screen) Instance()->Tell(&Listener::LogCurrentScreen);
}

void GAManager::LogStartEvent(const std::string& actionName, bool isPanel, bool useScreenName) {
    if (!TrackerInit() || actionName.empty()) return;
    Instance()->Tell([&](Listener& logger) { logger.LogStartEvent(actionName, isPanel, useScreenName); });
}

void GAManager::LogReturnEvent(const std::string& actionName, bool isPanel, bool useScreenName) {
    if (!TrackerInit() || actionName.empty()) return;
    Instance()->Tell([&](Listener& logger) { logger.LogReturnEvent(actionName, isPanel, useScreenName); });
}

void GAManager::OnSceneLoadedSetCurrentScenePlusLogs(const std::string& sceneName) {
    Tell([&](Listener& logger) { logger.OnSceneLoadedSetCurrentScenePlusLogs(sceneName); });
}

// Listeners are told first, while the current screen is still the one being left.
void GAManager::BeforeSceneLoadedLogs(const std::string& sceneName) {
    Tell([&](Listener& logger) { logger.BeforeSceneLoadedLogs(sceneName); });
    ChangeScreen(loading_screen);
}

void GAManager::SetCurrentScreenSameAsScene() {
    if (TrackerInit()) Tell([](Listener&) { Trace("NotImplemented", "add something here? GA Manager"); });
}

void GAManager::LogCustomEvent(const std::string& category, const std::string& action, const std::string& label,
                               int64_t value) {
    if (TrackerInit()) Instance()->tracker->LogEvent(category, action, label, value);
}

// Sends a total and one by logged screen: "open" over `for_parents_screen` gives "open_all" and
// "open_for_parents_screen". `LogScreenTime` splits by the scene screen instead.
void GAManager::LogPanelEvent(const std::string& panel, const std::string& name) {
    if (!TrackerInit()) return;
    LogCustomEvent("panels", panel, name + "_all");
    const ScreenType measured = Instance()->CurrentScreenForLogs;
    if (measured != NULL_) LogCustomEvent("panels", panel, name + "_" + EnumName(measured));
}

void GAManager::LogForParentsClick(const std::string& clickType) {
    LogCustomEvent("panels", "forparents", "click_" + clickType);
}
void GAManager::LogOtherGamesClick(const std::string& productId) {
    LogCustomEvent("panels", "othergames", "click_" + productId);
}
void GAManager::LogOtherGamesRedirection(const std::string& productId) {
    LogCustomEvent("panels", "othergames", "redirect_" + productId);
}

void GAManager::LogSystemLanguage() {
    LogCustomEvent("system", "language", ToLower(LanguageName(Localization::Selected())));
}

void GAManager::LogAgeFromUserInfo() {
    if (const UserData* user = DataManager::UserInfo())
        LogCustomEvent("user_session", "age", std::to_string(user->Age));
}

void GAManager::LogGenderFromUserInfo() {
    if (const UserData* user = DataManager::UserInfo())
        LogCustomEvent("user_session", "gender", EnumName(user->Gender));
}

// Unlike the events, an exception is still traced when there is no tracker.
void GAManager::LogException(const std::string& exception, bool isFatal) {
    if (TrackerInit()) return Instance()->tracker->LogException(exception, isFatal);
    Trace("GoogleAnalytics", "Log Exception: {}. Is fatal: {}", exception, isFatal);
}

void GAManager::LogUserData() {
    UserData* user = DataManager::UserInfo();
    if (!user) return;
    if (user->Answered) return OnAnswered();
    // Reports the age and gender once the user has answered. The subscription has the lifetime of
    // the runtime, not of this manager, which suits a static handler.
    user->OnAnswered.Add(Lifetime::OfRuntime(), &GAManager::OnAnswered);
}

void GAManager::OnAnswered() {
    LogAgeFromUserInfo();
    LogGenderFromUserInfo();
    if (const UserData* user = DataManager::UserInfo())
        Trace("GoogleAnalytics", "Logged User Info. Age: {}", user->Age);
}

}  // namespace QY
