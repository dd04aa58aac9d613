/*
 * Declares the event vocabulary and the static calls that send it, so callers need no instance.
 * Start calls record a name and a time, and the matching complete or quit calls turn them into a
 * duration, so a start has to come first for the number to mean anything. Short overloads fill in
 * the current level or action and pass on to the full ones. The instance exists for what needs
 * frames: refreshing the remote settings and timing the scenes.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/analytics.h"
#include "framework/core/app_codes.h"
#include "framework/core/singleton.h"

namespace QY {

// Events carry the names of these enumerators.
enum class AppState { none, pause, kill };
// Sent by name as "test_type", so renaming an enumerator changes the data.
enum class TestType { birthdate, operation };
/// What the parent went on to do after the gate.
enum class VerifTestResult {
    // Also sent when no result has been set since the last "test_passed".
    unknown,
    open_forparents,
    open_popup,
    rate_us,
    send_feedback,
    visit_website,
    visit_kv_store,
    other,
    quelvo_parentalsettings,
    open_store,
};

namespace AnalyticsHelper::Helper {
/// Appends "ab_test".
void AddAbTestData(Engine::Analytics::Parameters& data);
}  // namespace AnalyticsHelper::Helper

/// The one way by which events reach the analytics file, with their vocabulary and the timers behind their durations.
/// Level, action and button events are only sent by a world that is built as an app of its own.
class EngineAnalyticsManager : public Singleton<EngineAnalyticsManager> {
public:
    using Parameters = Engine::Analytics::Parameters;
    using CurrentAppName = Constants::Apps::CurrentAppName;

    // Event names, parameter keys and a few fixed values share this list. The strings go into the
    // events as they stand, so changing one changes the data, while the constants can be renamed
    // freely.
    static constexpr char kAppName[] = "app_name";
    static constexpr char kAppStart[] = "app_start";
    static constexpr char kAppQuit[] = "app_quit";
    static constexpr char kAppState[] = "app_state";
    static constexpr char kLocalAppStart[] = "local_app_start";
    static constexpr char kLocalAppQuit[] = "local_app_quit";
    // The "app_state" value that stands for `AppState::none` in a quit event.
    static constexpr char kReturnGameSelection[] = "return_game_selection";
    static constexpr char kLevelStart[] = "level_start";
    // `SendCustomEvent` looks for this key to replace its value.
    static constexpr char kLevelName[] = "level_name";
    static constexpr char kLevelComplete[] = "level_complete";
    static constexpr char kLevelQuit[] = "level_quit";
    static constexpr char kLevelRounds[] = "level_rounds";
    static constexpr char kRounds[] = "rounds";
    // Only the end of the event's name: the short app code and an underscore go before it.
    static constexpr char kActionComplete[] = "action_complete";
    static constexpr char kActionName[] = "action_name";
    static constexpr char kButtonClicked[] = "button_clicked";
    static constexpr char kButtonName[] = "button_name";
    static constexpr char kDuration[] = "duration";
    static constexpr char kQuitReason[] = "quit_reason";
    static constexpr char kQuitReasonNewLevel[] = "new_level_started";
    static constexpr char kTestPassed[] = "test_passed";
    static constexpr char kTestRetries[] = "test_retries";
    static constexpr char kTestType[] = "test_type";
    static constexpr char kTestResult[] = "test_result";
    static constexpr char kScreenVisit[] = "screen_visit";
    static constexpr char kScreenName[] = "screen_name";
    // Names both the remote setting that is read and the parameter that carries it.
    static constexpr char kRemoteAbTestNameAndSegmentVarName[] = "ab_test";
    static constexpr char kAbTestNone[] = "none";
    static constexpr char kUserSession[] = "user_session";
    static constexpr char kSessionTotalTime[] = "total_time";
    static constexpr char kException[] = "exception";
    static constexpr char kExceptionCode[] = "exception_code";
    static constexpr char kIsFatal[] = "is_fatal";
    // An event name, and also the key under which the seconds are stored between runs. Changing it
    // loses the time that the last run stored.
    static constexpr char kSceneTime[] = "scene_time";
    // Likewise both a parameter and a stored key; its presence in storage is what makes `Start`
    // report the last run.
    static constexpr char kCurrentScene[] = "scene_name";
    static constexpr char kSceneTimerKey[] = "time";

    static void Describe(Engine::Type<EngineAnalyticsManager>& type);

    /// A "level_name" is replaced by the app code. A debug build writes to the developer log instead.
    static void SendCustomEvent(std::string_view eventName, Parameters eventData = {});

    // Not a plain getter: it reads the remote setting and updates the session's copy.
    static std::string CurrentAbTestNameAndSegment();
    /// Lasts until the next reading.
    static void SetCurrentAbTestNameAndSegment(std::string label);

    static void SendEvent_AppStart(CurrentAppName currentApp);
    // Takes the full app code; only an exact match with Kestrova's gives "app_start" instead of
    // "local_app_start".
    static void SendEvent_AppStart(std::string appName);
    static void SendEvent_AppQuit(CurrentAppName currentApp, AppState appState);
    static void SendEvent_AppQuit(std::string appName, AppState appState);
    // Subscribed to scene loads by `Start`. It reports the scene that was left, not the one named
    // here.
    static void SendEvent_SceneStart(std::string sceneName);

    // Lower case, and empty before the first level and after a completed one.
    static std::string GetCurrentLevelName();
    // The two flags choose how a level that is still current is closed: not at all, as complete,
    // or as quit with the reason "new_level_started".
    static void SendEvent_LevelStart(std::string levelName, bool sendLastLevelFinished = false,
                                     bool lastLevelWasQuit = false);
    static void SendEvent_LevelComplete() { SendEvent_LevelComplete(GetCurrentLevelName()); }
    static void SendEvent_LevelComplete(std::string levelName);
    // The single argument is the reason, whereas in `SendEvent_LevelComplete` it is the level.
    static void SendEvent_LevelQuit(std::string reason) {
        SendEvent_LevelQuit(GetCurrentLevelName(), std::move(reason));
    }
    static void SendEvent_LevelQuit(std::string levelName, std::string reason);
    static void SendEvent_LevelRoundsPlayedCurrentLevel(int rounds, float duration);
    static void SendEvent_LevelRoundsPlayed(std::string levelName, int rounds, float duration);

    static void StartActionWithTime(std::string actionName);
    static void SendEvent_ActionCompleteCurrentWithTime() { SendEvent_ActionCompleteCurrent(true); }
    static void SendEvent_ActionCompleteCurrent(bool logTime);
    static void SendEvent_ActionComplete(std::string actionName, bool logTime);
    // Empty action names are ignored, but an empty level name is not.
    static void SendEvent_ActionComplete(std::string actionName, std::string levelName, bool logTime);

    static void SendEvent_ButtonClicked(std::string buttonName);
    static void SendEvent_ScreenVisit(std::string name, float time, AppState state);
    static void SendEvent_UserSession(float totalTime);

    /// For the next "test_passed".
    static void SetTestPassedResult(VerifTestResult result);
    static void SendEvent_TestPassed(int retries, TestType testType);
    static void SendEvent_TestPassedWithResult(int retries, TestType testType, VerifTestResult result);

    static void SendException(std::string exceptionCode, bool isFatal);
    static void SendEvent_VideoWatched(int screenWatchID, std::string scaleCode, float time, float ratio);

    /// There is nothing to switch off on this platform.
    static void DisableAnalyticsiOS() {}

    void UpdateRemoteSettings();
    // Asks even when the settings are up to date; the answer arrives through
    // `RemoteSettings_Completed`.
    void ForceUpdateRemoteSettings();
    void RemoteSettings_Completed(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);

private:
    void Start() override;
    void Update() override;

    // Seconds since `Update` last stored the scene, apart from the scene's own timer.
    float m_sinceSceneStored = 0;
    // Lists the parameters in a debug build's trace; without it the event's name is still written.
    bool m_sendEditorDictionaryLogs = true;
};

}  // namespace QY
