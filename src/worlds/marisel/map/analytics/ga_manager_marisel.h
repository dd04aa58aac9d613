#pragma once

#include "framework/analytics/screen_type.h"
#include "framework/core/singleton.h"
#include "worlds/marisel/map/analytics/user_session_info_marisel.h"

namespace QY {
class CustomGoogleAnalyticsV4;
}

namespace WX {

/// The world's analytics: it names the world's scenes and screens for the framework's reports, offers the reports
/// that the world's components send, and keeps the session's times.
class GAManagerMarisel : public Singleton<GAManagerMarisel>, public QY::Interfaces::IGoogleAnalyticsLogger {
public:
    static void Describe(Engine::Type<GAManagerMarisel>& type);

    static UserSessionInfoMarisel* UserSession();
    static QY::CustomGoogleAnalyticsV4* tracker();

    void LogCurrentScreen() override;
    void OnCurrentScreenChanged(QY::ScreenType) override {}
    void LogStartEvent(const std::string& actionName, bool isPanel, bool useScreenName) override;
    void LogReturnEvent(const std::string& actionName, bool isPanel, bool useScreenName) override;
    void OnSceneLoadedSetCurrentScenePlusLogs(const std::string& sceneName) override;
    void BeforeSceneLoadedLogs(const std::string& sceneName) override;

    static void LogTitleScreenClick(const std::string& clickType);
    static void LogMapEvent(const std::string& mapCode, const std::string& eventName, int64_t value);
    static void LogMapCollectedStars(const std::string& mapCode, int64_t value);
    static void LogPrimaryAnimation(const std::string& mapCode, const std::string& animationCode);
    static void LogMinigameEvent(const std::string& minigameCode, const std::string& eventName, int64_t value);
    static void LogPaintshopEvent(const std::string& eventName, const std::string& elementName);

    /// Empty, after an error in the log, for a scene that is not the world's.
    static std::string SceneActionNameFromSceneName(const std::string& sceneName);
    static std::string ScreenTypeToScreenLogName(QY::ScreenType screenType);
    static float GetCurrentScreenTime();
    static bool InEditor() { return false; }

    void OnTrackerInitialized();
    void LogPreviousSessionAndStartNewUserSession();

    bool useUserSession = true;
    bool logUserSession = false;

protected:
    void OnCreated() override;

private:
    void Update() override;
    void OnDestroy() override;
    static bool TrackerInit();
    /// One event for the tracker, and how the developer's trace shows it.
    struct Report {
        std::string heading, category, action, label;
        int64_t value = 0;
        bool withValue = false;
    };
    /// Traced under "GoogleAnalytics", then sent.
    static void Send(const Report& report);
    void SendAction(const std::string& heading, const std::string& actionName, bool isPanel, bool useScreenName,
                    const std::string& kind);

    UserSessionInfoMarisel m_userSession;
};

/// Hands the build's bundle version to the framework's analytics before they start.
class AssignGABundleVersion : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AssignGABundleVersion>& type);

    std::string bundleVersion;

private:
    void Wake() override;
};

}  // namespace WX
