/*
 * Reports the world's screens, scene visits and play events to the analytics tracker, and keeps a
 * user session. It registers as a listener of the framework's manager, which owns the tracker and
 * the current screen. The event methods only build a category, an action and a label; all of them
 * end in Send, which decides whether anything leaves the device. Screens go to the tracker
 * directly from LogCurrentScreen. The session begins once the tracker is ready, after the stored
 * one has been read and, if long enough, reported.
 */
#include "worlds/marisel/map/analytics/ga_manager_marisel.h"

#include "engine/core/enum_names.h"
#include "engine/scene/scene.h"
#include "framework/analytics/custom_google_analytics_v4.h"
#include "framework/analytics/ga_manager.h"
#include "framework/core/logger.h"
#include "worlds/marisel/map/world/scene_names.h"

using namespace Engine;

namespace WX {
namespace {

using QY::ScreenType;

// A session must last longer than this: one of exactly 30 seconds is not reported.
constexpr float kShortestReportedSession = 30;  // seconds

constexpr char kGame[] = "game";
constexpr char kTraceFilter[] = "GoogleAnalytics";
constexpr std::string_view kWorldScenePrefix = "Marisel_";

/// The hub's scene is left on the way in, and opened on the way out: it is not the world's to report.
bool IsWorldScene(const std::string& sceneName) { return sceneName.starts_with(kWorldScenePrefix); }
constexpr char kPanels[] = "panels";
constexpr char kMapHeading[] = "Log Map Event: ";

}  // namespace

void GAManagerMarisel::Describe(Type<GAManagerMarisel>& type) {
    type.Field("useUserSession", &GAManagerMarisel::useUserSession);
    type.Field("logUserSession", &GAManagerMarisel::logUserSession);
}
ENGINE_REGISTER(GAManagerMarisel);

// Null while there is no instance, so callers must test it.
UserSessionInfoMarisel* GAManagerMarisel::UserSession() { return Instance() ? &Instance()->m_userSession : nullptr; }

QY::CustomGoogleAnalyticsV4* GAManagerMarisel::tracker() { return QY::GAManager::Tracker().Get(); }

void GAManagerMarisel::OnCreated() {
    QY::GAManager::AddListener(this);
    const auto analytics = QY::GAManager::Instance();
    // The tracker may be ready before this object exists, and then the session is started
    // directly. Only otherwise does it subscribe, so the start is not run by both ways.
    if (analytics && QY::GAManager::TrackerInit()) return OnTrackerInitialized();
    QY::GAManager::OnTrackerInitialized().Add(this, &GAManagerMarisel::OnTrackerInitialized);
}

void GAManagerMarisel::OnDestroy() {
    QY::GAManager::RemoveListener(this);
    QY::GAManager::OnTrackerInitialized().Remove(this);
}

void GAManagerMarisel::OnTrackerInitialized() {
    if (!useUserSession) return;
    // The session is started in the callback and not here, because the stored one has to be read
    // first.
    StartTask(m_userSession.DeserializeFromJson([this] { LogPreviousSessionAndStartNewUserSession(); }));
}

// The old and the new session share m_userSession, so the old one must be reported before
// StartSession. In the editor it is reported only with logUserSession on.
void GAManagerMarisel::LogPreviousSessionAndStartNewUserSession() {
    if ((!InEditor() || logUserSession) && m_userSession.SessionTimeTotal > kShortestReportedSession) {
        m_userSession.LogSession(tracker(), logUserSession);
    }
    m_userSession.StartSession(logUserSession);
}

void GAManagerMarisel::Update() {
    if (useUserSession) m_userSession.UpdateSession(Time::Delta());
}

bool GAManagerMarisel::TrackerInit() { return QY::GAManager::Instance() && QY::GAManager::Tracker(); }

// Writes the trace before the checks, so reports can be followed in the editor, where nothing is
// sent. A map event with the value 3 is traced as "Log Map Event:
// game_map_summer_collected_stars_value_3" for the code "map_summer". withValue shapes only this
// text: the tracker gets the value in either case.
void GAManagerMarisel::Send(const Report& report) {
    if (QY::IsTraced(kTraceFilter)) {
        const std::string parts =
            report.withValue
                ? fmt::format("{0}_{1}_{2}_value_{3}", report.category, report.action, report.label, report.value)
                : fmt::format("{0}_{1}_{2}", report.category, report.action, report.label);
        QY::WriteTrace(kTraceFilter, report.heading + parts);
    }
    if (InEditor()) return;
    if (!TrackerInit()) return QY::Trace(kTraceFilter, "Tracker or Instance not initialized, not logging info");
    tracker()->LogEvent(report.category, report.action, report.label, report.value);
}

// The framework's calls.

void GAManagerMarisel::LogCurrentScreen() {
    // Both are tested first because the screen's name comes from the manager and the report goes
    // to the tracker. In the editor the name is still worked out and traced.
    const auto analytics = QY::GAManager::Instance();
    if (!analytics || !tracker()) return;
    const std::string name = ScreenTypeToScreenLogName(analytics->CurrentScreenForLogs);
    QY::Trace(kTraceFilter, "Log Screen: {}", name);
    if (!InEditor()) tracker()->LogScreen(name);
}

// With useScreenName one action gives two reports, so that it can be counted both in total and by
// screen: kind "start" is sent as "start_all" and then as "start_" with the current screen's enum
// name. While the screen is NULL_ only the first is sent. Without useScreenName the label is the
// bare kind.
void GAManagerMarisel::SendAction(const std::string& heading, const std::string& actionName, bool isPanel,
                                  bool useScreenName, const std::string& kind) {
    const std::string category = isPanel ? kPanels : kGame;
    if (!useScreenName) return Send({heading, category, actionName, kind});
    Send({heading, category, actionName, kind + "_all"});
    const auto analytics = QY::GAManager::Instance();
    if (analytics && analytics->CurrentScreenForLogs != ScreenType::NULL_) {
        Send({heading, category, actionName, kind + "_" + EnumName(analytics->CurrentScreenForLogs)});
    }
}

void GAManagerMarisel::LogStartEvent(const std::string& actionName, bool isPanel, bool useScreenName) {
    SendAction("Log Start Event: ", actionName, isPanel, useScreenName, "start");
}

void GAManagerMarisel::LogReturnEvent(const std::string& actionName, bool isPanel, bool useScreenName) {
    SendAction("Log Return Event: ", actionName, isPanel, useScreenName, "return");
}

// The first match decides, so a name containing both "Map" and "Minigame" counts as a map. A name
// that matches nothing leaves the current screen as it was. The screen is set whether or not the
// name has the world's prefix; only the start event requires it.
void GAManagerMarisel::OnSceneLoadedSetCurrentScenePlusLogs(const std::string& sceneName) {
    if (sceneName.find("Map") != std::string::npos) {
        QY::GAManager::SetCurrentScreen(ScreenType::map_screen);
    } else if (sceneName.find("Minigame") != std::string::npos) {
        QY::GAManager::SetCurrentScreen(ScreenType::minigame_screen);
    } else if (sceneName.find(Constants::SceneNames::MainMenu) != std::string::npos) {
        QY::GAManager::SetCurrentScreen(ScreenType::main_menu_screen);
    } else if (sceneName.find(Constants::SceneNames::Paintshop) != std::string::npos) {
        QY::GAManager::SetCurrentScreen(ScreenType::paintshop_screen);
    }
    if (IsWorldScene(sceneName)) QY::GAManager::LogStartEvent(SceneActionNameFromSceneName(sceneName), false, false);
}

void GAManagerMarisel::BeforeSceneLoadedLogs(const std::string& sceneName) {
    // Takes its action name from the same table as the start event, so the two reports of a scene
    // can be matched.
    if (IsWorldScene(sceneName)) QY::GAManager::LogReturnEvent(SceneActionNameFromSceneName(sceneName), false, false);
}

// The world's reports.

void GAManagerMarisel::LogTitleScreenClick(const std::string& clickType) {
    Send({"Log Title Screen Click: ", kGame, "titlescreen", "click_" + clickType});
}

void GAManagerMarisel::LogMapEvent(const std::string& mapCode, const std::string& eventName, int64_t value) {
    // A value of 0 counts as no value and is left out of the trace, whereas LogMinigameEvent
    // traces it too.
    Send({kMapHeading, kGame, mapCode, eventName, value, value != 0});
}

void GAManagerMarisel::LogMapCollectedStars(const std::string& mapCode, int64_t value) {
    Send({kMapHeading, kGame, mapCode, "collected_stars", value, value != 0});
}

void GAManagerMarisel::LogPrimaryAnimation(const std::string& mapCode, const std::string& animationCode) {
    Send({kMapHeading, kGame, mapCode, "start_primary_" + animationCode});
}

void GAManagerMarisel::LogMinigameEvent(const std::string& minigameCode, const std::string& eventName, int64_t value) {
    Send({"Log Minigame Event: ", kGame, minigameCode, eventName, value, true});
}

void GAManagerMarisel::LogPaintshopEvent(const std::string& eventName, const std::string& elementName) {
    // The event "pick" with the element "red" is labelled "pick_red"; with an empty element the
    // label is "pick".
    Send({"Log Paintshop Event: ", kGame, "minigame_paintshop",
          elementName.empty() ? eventName : eventName + "_" + elementName});
}

// Looks for each row's scene name anywhere in the given name and takes the first that fits. If one
// scene's name is contained in another's, the longer must therefore stand first. Without a match
// it logs an error and returns an empty string. A new scene of the world needs a row here, as its
// start and return events and its screen name depend on it.
std::string GAManagerMarisel::SceneActionNameFromSceneName(const std::string& sceneName) {
    namespace Names = Constants::SceneNames;
    struct Row {
        const char* scene;
        const char* action;
    };
    static constexpr Row kRows[] = {
        {Names::SummerMap, "map_summer"},
        {Names::WinterMap, "map_winter"},
        {Names::NightMap, "map_night"},
        {Names::AlienMap, "map_alien"},
        {Names::MinigameBubbles, "minigame_bubbles"},
        {Names::MinigameConnections, "minigame_connections"},
        {Names::MinigameSimmerly, "minigame_simmerly"},
        {Names::MinigameSandCastles, "minigame_sandcastle"},
        {Names::Paintshop, "minigame_paintshop"},
        {Names::MainMenu, "titlescreen"},
    };
    for (const Row& row : kRows) {
        if (sceneName.find(row.scene) != std::string::npos) return row.action;
    }
    Log::Error("scene name match not found: {}", sceneName);
    return {};
}

std::string GAManagerMarisel::ScreenTypeToScreenLogName(ScreenType screenType) {
    // The map and minigame types each cover several scenes, so their log name comes from the
    // active scene. It is empty when no scene is active.
    const auto activeScene = [] {
        const auto scene = Scenes::Active();
        return scene ? SceneActionNameFromSceneName(scene->Name()) : std::string();
    };
    switch (screenType) {
        case ScreenType::splash_screen:
            return "splashscreen";
        case ScreenType::main_menu_screen:
            return "titlescreen";
        case ScreenType::map_screen:
        case ScreenType::minigame_screen:
            return activeScene();
        case ScreenType::paintshop_screen:
            return "minigame_paintshop";
        case ScreenType::for_parents_screen:
            return "forparents";
        case ScreenType::other_games_screen:
            return "othergames";
        case ScreenType::like_screen:
            return "like";
        case ScreenType::calculator_screen:
            return "calculator";
        case ScreenType::loading_screen:
            return "loadingscreen";
        default:
            // A type without a case of its own is reported under its enum name, so renaming that
            // enumerator changes what is reported.
            return EnumName(screenType);
    }
}

// A result of -1 means that there is no manager, and is not a time.
float GAManagerMarisel::GetCurrentScreenTime() {
    const auto analytics = QY::GAManager::Instance();
    return analytics ? analytics->GetCurrentScreenTime() : -1;
}

void AssignGABundleVersion::Describe(Type<AssignGABundleVersion>& type) {
    type.Field("bundleVersion", &AssignGABundleVersion::bundleVersion);
}
ENGINE_REGISTER(AssignGABundleVersion);

// Writes through the reference that the manager returns, so with several of these the last to wake
// decides the version.
void AssignGABundleVersion::Wake() { QY::GAManager::bundleVersion() = bundleVersion; }

}  // namespace WX
