/*
 * Counts the seconds a visit spends in all and on each kind of screen, keeps them in a file, and
 * turns them into analytics events. UpdateSession ignores every frame until StartSession has run;
 * after that it adds the frame's time to the total and to the counter picked by the framework's
 * current screen, and saves at intervals. DeserializeFromJson loads saved figures into the very
 * counters that UpdateSession adds to and StartSession zeroes. Figures read back must therefore go
 * through LogSession before a new session starts, or they are lost.
 */
#include "worlds/marisel/map/analytics/user_session_info_marisel.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/net/http_request.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "framework/analytics/custom_google_analytics_v4.h"
#include "framework/analytics/ga_manager.h"
#include "framework/core/logger.h"
#include "worlds/marisel/map/world/local_urls.h"

using namespace Engine;

namespace WX {
namespace {

constexpr char kCategory[] = "user_session";

// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int64_t RoundToEven(float value) { return static_cast<int64_t>(std::nearbyint(value)); }

}  // namespace

// The fields init, serializationCounter and hasGAManager are left out, since they describe the
// running session and not its figures.
void UserSessionInfoMarisel::Describe(Type<UserSessionInfoMarisel>& type) {
    using Self = UserSessionInfoMarisel;
    type.Field("testLogSession", &Self::testLogSession);
    type.Field("SessionTimeTotal", &Self::SessionTimeTotal);
    type.Field("SessionTimeInMenus", &Self::SessionTimeInMenus);
    type.Field("SessionTimeInForParents", &Self::SessionTimeInForParents);
    type.Field("SessionTimeInOtherGames", &Self::SessionTimeInOtherGames);
    type.Field("SessionTimeInMap", &Self::SessionTimeInMap);
    type.Field("SessionTimeInPaintshop", &Self::SessionTimeInPaintshop);
    type.Field("SessionTimeInMinigame", &Self::SessionTimeInMinigame);
    type.Field("SessionTimeInSplashScreen", &Self::SessionTimeInSplashScreen);
}

// The name is appended without a separator, so the data path has to end with its own.
std::string UserSessionInfoMarisel::FilePath() { return Constants::LocalUrls::PersistentDataPath() + kFileName; }

void UserSessionInfoMarisel::StartSession(bool logLines) {
    for (float* time :
         {&SessionTimeTotal, &SessionTimeInMenus, &SessionTimeInForParents, &SessionTimeInOtherGames, &SessionTimeInMap,
          &SessionTimeInPaintshop, &SessionTimeInMinigame, &SessionTimeInSplashScreen}) {
        *time = 0;
    }
    init = true;
    // Taken once per session: if the manager appears only later, UpdateSession goes on ignoring
    // frames until StartSession is called again.
    hasGAManager = static_cast<bool>(QY::GAManager::Instance());
    if (logLines) QY::Trace("GoogleAnalytics", "Init time information for session");
}

void UserSessionInfoMarisel::UpdateSession(float deltaTime) {
    const auto analytics = QY::GAManager::Instance();
    if (!init || !hasGAManager || !analytics) return;
    serializationCounter += deltaTime;
    // The comparison is strict and the overshoot is dropped. With frames of 0.5 seconds the
    // counter stands at exactly 30 after 60 frames, and the 61st triggers the save. The save comes
    // before this frame's time is added, so the file is one frame behind.
    if (serializationCounter > SECONDS_TO_SERIALIZE) {
        serializationCounter = 0;
        SerializeToJson();
    }
    SessionTimeTotal += deltaTime;
    using QY::ScreenType;
    switch (analytics->CurrentScreen()) {
        case ScreenType::splash_screen:
            SessionTimeInSplashScreen += deltaTime;
            break;
        case ScreenType::main_menu_screen:
            SessionTimeInMenus += deltaTime;
            break;
        case ScreenType::map_screen:
            SessionTimeInMap += deltaTime;
            break;
        case ScreenType::paintshop_screen:
            SessionTimeInPaintshop += deltaTime;
            break;
        case ScreenType::minigame_screen:
            SessionTimeInMinigame += deltaTime;
            break;
        case ScreenType::for_parents_screen:
            SessionTimeInForParents += deltaTime;
            break;
        case ScreenType::other_games_screen:
            SessionTimeInOtherGames += deltaTime;
            break;
        // Any other screen counts towards the total alone, so the parts can add up to less than
        // SessionTimeTotal.
        default:
            break;
    }
}

// A failed write ends in a warning and the counters stay in memory, so the next interval tries
// again with newer figures.
void UserSessionInfoMarisel::SerializeToJson() const {
    try {
        WriteFileAtomically(FilePath(), ToJson(*this));
    } catch (const std::exception& problem) {
        Log::Warning("The session could not be written: {}", problem.what());
    }
}

// The path is turned into a file URL because the read goes through HttpRequest, which lets the
// routine wait without holding up the frame. If the request fails, as it does when there is no
// file yet, the counters keep their values.
Routine UserSessionInfoMarisel::DeserializeFromJson(std::function<void()> onDeserialized) {
    auto request = HttpRequest::Get(FileUrl(FilePath()));
    co_await request;
    if (request.Succeeded()) {
        // A damaged file costs only the previous session's report.
        if (const auto read = FromJson<UserSessionInfoMarisel>(request.Body())) CopyFrom(*read);
    } else {
        QY::Trace("Debug", "{}", request.Error());
    }
    // Called whether or not the read succeeded, so the callback is no proof that figures were
    // loaded.
    if (onDeserialized) onDeserialized();
}

void UserSessionInfoMarisel::CopyFrom(const UserSessionInfoMarisel& info) {
    testLogSession = info.testLogSession;
    // Copying a record that was never started also stops UpdateSession from counting here until
    // StartSession runs. The save timer and hasGAManager are not copied.
    init = info.init;
    SessionTimeTotal = info.SessionTimeTotal;
    SessionTimeInMenus = info.SessionTimeInMenus;
    SessionTimeInForParents = info.SessionTimeInForParents;
    SessionTimeInOtherGames = info.SessionTimeInOtherGames;
    SessionTimeInMap = info.SessionTimeInMap;
    SessionTimeInPaintshop = info.SessionTimeInPaintshop;
    SessionTimeInMinigame = info.SessionTimeInMinigame;
    SessionTimeInSplashScreen = info.SessionTimeInSplashScreen;
}

// The total goes out without a ratio, which could only be 100; the other times are sent as seconds
// and as a share of the total.
void UserSessionInfoMarisel::LogSession(QY::CustomGoogleAnalyticsV4* tracker, bool logLines) const {
    if (!tracker) return;
    LogSessionEvent(*tracker, "time_total", false, SessionTimeTotal, logLines);
    LogSessionEvent(*tracker, "time_menus", true, SessionTimeInMenus, logLines);
    LogSessionEvent(*tracker, "time_for_parents", true, SessionTimeInForParents, logLines);
    LogSessionEvent(*tracker, "time_other_games", true, SessionTimeInOtherGames, logLines);
    LogSessionEvent(*tracker, "time_splash_screen", true, SessionTimeInSplashScreen, logLines);
    LogSessionEvent(*tracker, "time_maps", true, SessionTimeInMap, logLines);
    LogSessionEvent(*tracker, "time_paintshop", true, SessionTimeInPaintshop, logLines);
    LogSessionEvent(*tracker, "time_minigames", true, SessionTimeInMinigame, logLines);
}

// Sends one event with the rounded seconds and, if asked, a second with the percentage. With a
// total of 200 and 50 seconds in menus, the events carry 50 and 25.
void UserSessionInfoMarisel::LogSessionEvent(QY::CustomGoogleAnalyticsV4& tracker, const std::string& eventAction,
                                             bool logRatioFromTotal, float data, bool logLines) const {
    const int64_t number = RoundToEven(data);
    tracker.LogEvent(kCategory, eventAction, kNumber, number);
    if (logLines) QY::Trace("GoogleAnalytics", "user_session_{}_number_{}", eventAction, number);
    // Guards the division in GetRatio: an empty session sends its seconds only.
    if (!logRatioFromTotal || SessionTimeTotal <= 0) return;
    const int64_t ratio = GetRatio(data);
    tracker.LogEvent(kCategory, eventAction, "ratiofrom_total_session_time", ratio);
    if (logLines) QY::Trace("GoogleAnalytics", "user_session_{}_ratio_from_total_time_{}", eventAction, ratio);
}

// Needs a SessionTimeTotal above zero. The result is a whole percentage, so 25 of 200 seconds is
// 12.5 and becomes 12; the ratios of one session need not add up to 100.
int64_t UserSessionInfoMarisel::GetRatio(float timeInSession) const {
    return RoundToEven(timeInSession / SessionTimeTotal * 100);
}

}  // namespace WX
