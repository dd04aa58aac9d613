#pragma once

#include <string>
#include <vector>

#include "framework/analytics/custom_google_analytics_v4.h"
#include "framework/analytics/screen_type.h"
#include "framework/core/singleton.h"

namespace QY {

/// Follows which kind of screen is showing and for how long, and reports that to its tracker and its listeners.
/// Until it exists and has a tracker, its static functions do nothing.
class GAManager : public Singleton<GAManager> {
public:
    using Listener = Interfaces::IGoogleAnalyticsLogger;

    static void Describe(Engine::Type<GAManager>& type);

    /// Makes the manager if need be, and looks for the tracker among its children.
    static Engine::Ref<CustomGoogleAnalyticsV4> Tracker();
    static bool TrackerInit();
    /// Reports would go to the developer log only in an editor, and there is none.
    static bool CanSendLogs() { return false; }
    /// Raised on the manager's first frame.
    static Engine::Event<>& OnTrackerInitialized();
    /// Handed to the tracker when the manager wakes.
    static std::string& bundleVersion();

    static void AddListener(Engine::Ref<Listener> logger);
    static void RemoveListener(Engine::Ref<Listener> logger);

    static void SetCurrentScreen(ScreenType currentScreen);
    /// After an overlay has closed. The listeners are not told.
    static void SetCurrentScreenSameAsSceneScreen();
    static std::string GetIsGameOrPanelFromScreenType(ScreenType screenType);

    static void LogStartEvent(const std::string& actionName, bool isPanel, bool useScreenName);
    static void LogReturnEvent(const std::string& actionName, bool isPanel, bool useScreenName);
    static void LogCurrentScreen();
    static void LogScreenTime(const std::string& screenToLog, bool isGame);
    static void ResetPanelTime();

    static void LogForParentsClick(const std::string& clickType);
    static void LogLikeEvent(const std::string& actionName) { LogPanelEvent("like", actionName); }
    static void LogCalculatorEvent(const std::string& eventName) { LogPanelEvent("calculator", eventName); }
    static void LogOtherGamesClick(const std::string& productId);
    static void LogOtherGamesRedirection(const std::string& productId);
    static void LogCustomEvent(const std::string& category, const std::string& action, const std::string& label,
                               int64_t value = 0);
    static void LogSystemLanguage();
    static void LogAgeFromUserInfo();
    static void LogGenderFromUserInfo();
    static void LogException(const std::string& exception, bool isFatal);
    /// Age and gender, as soon as the welcome questions are answered.
    static void LogUserData();
    static void OnAnswered();
    static void LogLevelStarted(const std::string& /*levelName*/) {}

    ScreenType CurrentScreen() const { return m_currentScreen; }
    /// Needs no tracker, and the listeners are not told.
    void ChangeScreen(ScreenType screen);
    float GetCurrentScreenTime() const { return m_currentScreenTime; }

    void OnSceneLoadedSetCurrentScenePlusLogs(const std::string& sceneName);
    void BeforeSceneLoadedLogs(const std::string& sceneName);
    void SetCurrentScreenSameAsScene();
    void OnLocalize() { LogSystemLanguage(); }

    ScreenType CurrentSceneScreen = ScreenType::splash_screen;
    ScreenType CurrentScreenForLogs = ScreenType::splash_screen;  ///< the one whose time is being measured
    ScreenType LastScreen = ScreenType::splash_screen;
    bool logListeners = false;  ///< set it to have the listeners written to the log once
    bool trackerInitialized = false;

private:
    static void LogPanelEvent(const std::string& panel, const std::string& name);

    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnScreenChanged();
    void Tell(const std::function<void(Listener&)>& message);

    std::vector<Engine::Ref<Listener>> loggers;
    Engine::Ref<CustomGoogleAnalyticsV4> tracker;
    ScreenType m_currentScreen = ScreenType::splash_screen;
    ScreenType m_lastScreenForLogs = ScreenType::splash_screen;
    float m_currentScreenTime = 0;
    bool m_isFirstSceneLoadInGame = true;
};

}  // namespace QY
