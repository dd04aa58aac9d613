/*
 * Turns calls from the app into named events with parameter lists, and passes them to
 * `Analytics::Send`, or to the trace log in a debug build. The static methods share one `Session`,
 * which holds the app, level and action names and the start times behind the durations, so they
 * need no instance. Most events go through `SendWithAbTest`, which appends the test label, and on
 * to `SendCustomEvent`; app starts and watched videos go straight to the latter. The component
 * itself refreshes the remote settings, times the scenes, and stores the active one so that the
 * next run can report where this run ended.
 */
#include "framework/analytics/engine_analytics_manager.h"

#include <fmt/ranges.h>

#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/storage/remote_settings.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/utf8.h"
#include "framework/core/game_manager.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace QY {
namespace {

namespace Apps = Constants::Apps;
using Parameters = Analytics::Parameters;

// The stored scene time can lag behind the end of a run by about this much.
constexpr float kSceneStoreSeconds = 5;
constexpr float kEarliestQuitSeconds = 2;

// Kept outside the component, because the static senders read and change it whether or not an
// instance exists.
struct Session {
    std::string m_currentAppName;
    std::string m_currentLevelName;
    std::string m_currentActionName;
    std::string m_currentAbTest = EngineAnalyticsManager::kAbTestNone;
    std::string m_lastScene;
    float m_currentLevelStartTime = 0;
    float m_currentActionStartTime = 0;
    float m_sceneTimer = 0;
    float m_appStartTimer = 0;
    VerifTestResult m_testResult = VerifTestResult::unknown;
    // Starts as `Ok`, so that a failure of the very first event is logged.
    Analytics::SendResult m_lastEventResult = Analytics::SendResult::Ok;
};

Session& Current() { return State<Session>(); }

// Rounds to two decimals: from 10 to 12.346 is 2.346, which becomes 234.6, then 235, then 2.35.
float HundredthsSince(float start) { return std::nearbyint((Time::RealNow() - start) * 100) / 100; }

// Takes the list by value, so the label is added to a copy and a caller can send the same list
// twice, as `SendEvent_AppQuit` does.
void SendWithAbTest(std::string_view eventName, Parameters data) {
    AnalyticsHelper::Helper::AddAbTestData(data);
    EngineAnalyticsManager::SendCustomEvent(eventName, std::move(data));
}

void SendSceneTime(std::string scene, float seconds, std::string reason) {
    using M = EngineAnalyticsManager;
    SendWithAbTest(
        M::kSceneTime,
        {{M::kCurrentScene, std::move(scene)}, {M::kSceneTimerKey, seconds}, {M::kQuitReason, std::move(reason)}});
}

// The values are variants, so each is formatted as the type that it holds. The result reads like
// "rounds: 3, duration: 1.5", and is empty for an empty list.
std::string ListParameters(const Parameters& data) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : data) {
        entries.push_back(key + ": " + std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
    return fmt::to_string(fmt::join(entries, ", "));
}

}  // namespace

void AnalyticsHelper::Helper::AddAbTestData(Parameters& data) {
    data.emplace_back(EngineAnalyticsManager::kRemoteAbTestNameAndSegmentVarName,
                      EngineAnalyticsManager::CurrentAbTestNameAndSegment());
}

void EngineAnalyticsManager::Describe(Type<EngineAnalyticsManager>& type) {
    type.Field("m_sendEditorDictionaryLogs", &EngineAnalyticsManager::m_sendEditorDictionaryLogs);
}
ENGINE_REGISTER(EngineAnalyticsManager);

void EngineAnalyticsManager::Start() {
    Current().m_currentAbTest = RemoteSettings::GetString(kRemoteAbTestNameAndSegmentVarName);
    // Subscribed before the refresh is asked for, so that its completion cannot be missed.
    RemoteSettings::RefreshCompleted().Add(this, &EngineAnalyticsManager::RemoteSettings_Completed);
    UpdateRemoteSettings();

    // `SendEvent_SceneStart` sends no time for the manager scene, so the first scene to load does
    // not report one before it.
    Current().m_lastScene = ScenesManager::kManagerSceneName;
    ScenesManager::OnSceneLoaded().Add(this, &SendEvent_SceneStart);

    // Must come before `Update` first stores this run's scene, since both runs use the same two
    // keys.
    if (StoredSettings::Has(kCurrentScene)) {  // where the last run ended
        SendSceneTime(StoredSettings::GetString(kCurrentScene), StoredSettings::GetFloat(kSceneTime), kAppQuit);
    }
}

// The scene timer runs on through each store; `SendEvent_SceneStart` is what sets it back to 0.
// The stored pair is therefore the active scene and its time so far.
void EngineAnalyticsManager::Update() {
    Current().m_sceneTimer += Time::Delta();
    m_sinceSceneStored += Time::Delta();
    if (m_sinceSceneStored <= kSceneStoreSeconds) return;
    m_sinceSceneStored = 0;
    StoredSettings::SetString(kCurrentScene, Scenes::Active()->Name());
    StoredSettings::SetFloat(kSceneTime, Current().m_sceneTimer);
}

// Does nothing when the settings have already been updated; `ForceUpdateRemoteSettings` asks
// regardless.
void EngineAnalyticsManager::UpdateRemoteSettings() {
    if (!RemoteSettings::WasUpdated()) ForceUpdateRemoteSettings();
}

void EngineAnalyticsManager::ForceUpdateRemoteSettings() { RemoteSettings::Refresh(); }

// The arguments are not needed: reading the label again also copies the fresh value into the
// session.
void EngineAnalyticsManager::RemoteSettings_Completed(bool, bool, int) { CurrentAbTestNameAndSegment(); }

// Reads the settings on every call and overwrites the session's label. Gives "none" when the
// setting is absent.
std::string EngineAnalyticsManager::CurrentAbTestNameAndSegment() {
    return Current().m_currentAbTest = RemoteSettings::GetString(kRemoteAbTestNameAndSegmentVarName, kAbTestNone);
}

void EngineAnalyticsManager::SetCurrentAbTestNameAndSegment(std::string label) {
    Current().m_currentAbTest = std::move(label);
}

// The level name that a caller passes decides in the level methods whether an event goes out, but
// its value is replaced here by the session's app name in lower case. Without an app start the
// short Kestrova code stands in. A debug build returns before sending, so the last result stays as
// it was.
void EngineAnalyticsManager::SendCustomEvent(std::string_view eventName, Parameters eventData) {
    Session& session = Current();
    if (session.m_currentAppName.empty()) session.m_currentAppName = Apps::Short_Kestrova;
    for (auto& [key, value] : eventData) {
        if (key == kLevelName) value = ToLower(session.m_currentAppName);
    }
    if (Device::IsDebugBuild()) {
        const bool listed = Instance() && Instance()->m_sendEditorDictionaryLogs;
        return Trace("GoogleAnalytics", "{} => {}", eventName, listed ? ListParameters(eventData) : "");
    }
    const Analytics::SendResult result = Analytics::Send(eventName, eventData);
    // Logs only the first failure of a run of them: for sent, failed, failed, sent, failed there
    // are two errors.
    const bool lastWasSent = std::exchange(session.m_lastEventResult, result) == Analytics::SendResult::Ok;
    if (result != Analytics::SendResult::Ok && lastWasSent) {
        Log::Error("UA error - could not send event! - result = {}", Analytics::NameOf(result));
    }
}

// Name and timer are swapped before the early return, so the next scene is timed from here even
// when there is no `ScenesManager`.
void EngineAnalyticsManager::SendEvent_SceneStart(std::string sceneName) {
    const std::string lastScene = std::exchange(Current().m_lastScene, sceneName);
    const float seconds = std::exchange(Current().m_sceneTimer, 0);
    if (!ScenesManager::Instance()) return;
    Trace("GoogleAnalytics", "Scene Name: {}  // last scene: {}", sceneName, lastScene);
    if (!lastScene.empty() && lastScene != ScenesManager::kManagerSceneName)
        SendSceneTime(lastScene, seconds, "completed");
}

void EngineAnalyticsManager::SendEvent_AppStart(CurrentAppName currentApp) {
    SendEvent_AppStart(Apps::GetAppCodeAsString(currentApp));
}

// The name set here is what later events carry as their "level_name", so this has to come before
// them. The time is the one from which `SendEvent_AppQuit` measures.
void EngineAnalyticsManager::SendEvent_AppStart(std::string appName) {
    Current().m_currentAppName = appName;
    Current().m_appStartTimer = Time::RealNow();
    SendCustomEvent(appName == Apps::Kestrova ? kAppStart : kLocalAppStart, {{kAppName, ToLower(appName)}});
}

void EngineAnalyticsManager::SendEvent_AppQuit(CurrentAppName currentApp, AppState appState) {
    SendEvent_AppQuit(Apps::GetAppCodeAsString(currentApp), appState);
}

// What goes out depends on both arguments. Kestrova with `none` sends nothing, and with `pause` or
// `kill` sends "app_quit". Another app with `none` sends "local_app_quit" alone, with the state
// "return_game_selection"; with `pause` or `kill` it sends both events.
void EngineAnalyticsManager::SendEvent_AppQuit(std::string appName, AppState appState) {
    if (Time::RealNow() < kEarliestQuitSeconds) return;
    const Parameters data = {{kAppName, ToLower(appName)},
                             {kDuration, Time::RealNow() - Current().m_appStartTimer},
                             {kAppState, appState == AppState::none ? kReturnGameSelection : EnumName(appState)},
                             {kLevelName, GetCurrentLevelName()}};
    if (appName != Apps::Kestrova) SendWithAbTest(kLocalAppQuit, data);
    if (appState != AppState::none) SendWithAbTest(kAppQuit, data);
}

std::string EngineAnalyticsManager::GetCurrentLevelName() { return Current().m_currentLevelName; }

// The name and start time are kept in every build, though only a standalone world sends the event.
void EngineAnalyticsManager::SendEvent_LevelStart(std::string levelName, bool sendLastLevelFinished,
                                                  bool lastLevelWasQuit) {
    if (levelName.empty()) return;
    // The previous level must be reported before the two lines below replace the name and start
    // time that its event needs.
    if (sendLastLevelFinished && !GetCurrentLevelName().empty()) {
        lastLevelWasQuit ? SendEvent_LevelQuit(kQuitReasonNewLevel) : SendEvent_LevelComplete();
    }
    Current().m_currentLevelStartTime = Time::RealNow();
    Current().m_currentLevelName = ToLower(levelName);
    if (!Apps::IsKestrova) SendWithAbTest(kLevelStart, {{kLevelName, GetCurrentLevelName()}});
}

// Restarts the level's clock but keeps its name, so a later completion is timed from this quit.
void EngineAnalyticsManager::SendEvent_LevelQuit(std::string levelName, std::string reason) {
    if (Apps::IsKestrova || levelName.empty()) return;
    const float duration = HundredthsSince(std::exchange(Current().m_currentLevelStartTime, Time::RealNow()));
    SendWithAbTest(kLevelQuit,
                   {{kLevelName, ToLower(levelName)}, {kDuration, duration}, {kQuitReason, ToLower(reason)}});
}

// In a Kestrova build an empty name passes the check and no event is sent, but the clock is still
// restarted and the name cleared.
void EngineAnalyticsManager::SendEvent_LevelComplete(std::string levelName) {
    if (!Apps::IsKestrova && levelName.empty()) return;
    const float duration = HundredthsSince(std::exchange(Current().m_currentLevelStartTime, Time::RealNow()));
    if (!Apps::IsKestrova) SendWithAbTest(kLevelComplete, {{kLevelName, ToLower(levelName)}, {kDuration, duration}});
    // With no current level, the next `SendEvent_LevelStart` cannot report this one a second time.
    Current().m_currentLevelName.clear();
}

void EngineAnalyticsManager::SendEvent_LevelRoundsPlayedCurrentLevel(int rounds, float duration) {
    SendEvent_LevelRoundsPlayed(GetCurrentLevelName(), rounds, duration);
}

// A negative count is sent as 0. The duration is the caller's own, and the level's clock is left
// alone.
void EngineAnalyticsManager::SendEvent_LevelRoundsPlayed(std::string levelName, int rounds, float duration) {
    if (Apps::IsKestrova || levelName.empty()) return;
    SendWithAbTest(kLevelRounds,
                   {{kLevelName, ToLower(levelName)}, {kRounds, std::max(rounds, 0)}, {kDuration, duration}});
}

// There is one action at a time: a second start replaces the name and time of the first.
void EngineAnalyticsManager::StartActionWithTime(std::string actionName) {
    if (Apps::IsKestrova) return;
    Current().m_currentActionStartTime = Time::RealNow();
    Current().m_currentActionName = std::move(actionName);
}

void EngineAnalyticsManager::SendEvent_ActionCompleteCurrent(bool logTime) {
    SendEvent_ActionComplete(Current().m_currentActionName, logTime);
}

void EngineAnalyticsManager::SendEvent_ActionComplete(std::string actionName, bool logTime) {
    SendEvent_ActionComplete(std::move(actionName), GetCurrentLevelName(), logTime);
}

// The event's name begins with the local app's short code, so a code "ab" would give
// "ab_action_complete".
void EngineAnalyticsManager::SendEvent_ActionComplete(std::string actionName, std::string levelName, bool logTime) {
    if (Apps::IsKestrova || actionName.empty()) return;
    // The clock restarts even when `logTime` is false and the duration is sent as 0.
    const float elapsed = HundredthsSince(std::exchange(Current().m_currentActionStartTime, Time::RealNow()));
    SendWithAbTest(fmt::format("{}_{}", Apps::GetShortAppCode(GameManager::LocalAppCode()), kActionComplete),
                   {{kActionName, ToLower(actionName)},
                    {kLevelName, ToLower(levelName)},
                    {kDuration, logTime ? std::max(elapsed, 0.0f) : 0.0f}});
    // `SendEvent_ActionCompleteCurrent` now sends nothing until another action is started, as an
    // empty name is ignored.
    Current().m_currentActionName.clear();
}

void EngineAnalyticsManager::SendEvent_ButtonClicked(std::string buttonName) {
    if (Apps::IsKestrova || buttonName.empty()) return;
    SendWithAbTest(kButtonClicked, {{kButtonName, ToLower(buttonName)}, {kLevelName, GetCurrentLevelName()}});
}

void EngineAnalyticsManager::SendEvent_ScreenVisit(std::string name, float time, AppState state) {
    SendWithAbTest(kScreenVisit, {{kScreenName, ToLower(name)},
                                  {kLevelName, GetCurrentLevelName()},
                                  {kDuration, time},
                                  {kAppState, EnumName(state)}});
}

void EngineAnalyticsManager::SendEvent_UserSession(float totalTime) {
    SendWithAbTest(kUserSession, {{kSessionTotalTime, totalTime}});
}

void EngineAnalyticsManager::SetTestPassedResult(VerifTestResult result) { Current().m_testResult = result; }

// Takes the result out of the session, so that it cannot be sent again with a later test: without
// a new one, that test reports `unknown`.
void EngineAnalyticsManager::SendEvent_TestPassed(int retries, TestType testType) {
    const VerifTestResult result = std::exchange(Current().m_testResult, VerifTestResult::unknown);
    SendWithAbTest(kTestPassed, {{kLevelName, GetCurrentLevelName()},
                                 {kTestType, EnumName(testType)},
                                 {kTestResult, EnumName(result)},
                                 {kTestRetries, retries}});
}

void EngineAnalyticsManager::SendEvent_TestPassedWithResult(int retries, TestType testType, VerifTestResult result) {
    SetTestPassedResult(result);
    SendEvent_TestPassed(retries, testType);
}

// The level goes under "screen_name", a key that `SendCustomEvent` leaves alone, so its real name
// is sent.
void EngineAnalyticsManager::SendException(std::string exceptionCode, bool isFatal) {
    SendWithAbTest(
        kException,
        {{kExceptionCode, std::move(exceptionCode)}, {kIsFatal, isFatal}, {kScreenName, GetCurrentLevelName()}});
}

// Carries no test label, and its keys are written out here instead of coming from the shared
// constants.
void EngineAnalyticsManager::SendEvent_VideoWatched(int screenWatchID, std::string scaleCode, float time, float ratio) {
    SendCustomEvent(
        "video_watched",
        {{"screenWatchID", screenWatchID}, {"scaleCode", std::move(scaleCode)}, {"time", time}, {"ratio", ratio}});
}

}  // namespace QY
