/*
 * Checks what is reported as time passes on screens and in worlds. The first test puts in a
 * tracker that keeps its reports in memory; the other two send events, restart, and search the
 * text of the analytics file.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/analytics/ga_manager.h"
#include "framework/analytics/world_analytics.h"
#include "framework/core/game_manager.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace QY;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Flattens each event into one line, so that a test can compare whole reports and their order.
class RecordingTracker : public CustomGoogleAnalyticsV4 {
public:
    void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                  int64_t value) override {
        reports.push_back(fmt::format("{} {} {} {}", category, action, label, value));
    }

    std::vector<std::string> reports;
};

using Reports = EngineTest;

TEST_F(Reports, ScreenTimesFollowScenesOverlaysAndLoading) {
    const auto tracker = Add<RecordingTracker>();
    const auto manager = tracker->AddComponent<GAManager>();
    Step();
    GAManager::SetCurrentScreen(ScreenType::main_menu_screen);
    // Drops whatever starting up and entering the first screen have reported.
    tracker->reports.clear();

    Wait(5);
    GAManager::SetCurrentScreen(ScreenType::for_parents_screen);
    Wait(2);
    GAManager::SetCurrentScreenSameAsSceneScreen();
    Wait(20);
    manager->BeforeSceneLoadedLogs("Menu");
    Wait(3);
    GAManager::SetCurrentScreen(ScreenType::map_screen);
    // The panel's 2 s are told twice, once overall and once under the screen it covered. The 20 s
    // after it closes get no line of their own: they are counted with the 3 s of loading, which
    // makes 23.
    EXPECT_THAT(
        tracker->reports,
        ElementsAre("game main_menu_screen time_screen 5", "panels for_parents_screen time_screen_all 2",
                    "panels for_parents_screen time_screen_main_menu_screen 2", "game loading_screen time_screen 23"));
    EXPECT_EQ(EnumName(ScreenType::NULL_), "NULL");
}

TEST_F(Reports, AWorldReportsItsEndOnlyAfterTheFirstSeconds) {
    using Manager = EngineAnalyticsManager;
    // Restarts before it reads, and gives an empty text if there is no file.
    const auto written = [&] {
        Restart();
        return ReadFile(options.dataFolder / "analytics.jsonl").value_or("");
    };
    Manager::SendEvent_AppStart("Tanzor");
    Manager::SendEvent_AppQuit("Tanzor", AppState::pause);
    Manager::SendEvent_LevelStart("Level_1");
    // No time passes between start and quit, so the quit is left out.
    EXPECT_THAT(written(), AllOf(HasSubstr("local_app_start"), Not(HasSubstr("quit")), Not(HasSubstr("level"))));

    Manager::SendEvent_AppStart("Tanzor");
    Wait(3);
    Manager::SendEvent_AppQuit("Tanzor", AppState::none);
    // After 3 s the quit is told. With the state `none` it counts as a return to the selection of
    // games, not as `app_quit`.
    EXPECT_THAT(written(), AllOf(HasSubstr("local_app_quit"), HasSubstr("return_game_selection"),
                                 HasSubstr(R"("level_name":"tanzor")"), Not(HasSubstr(R"("app_quit")"))));
}

TEST_F(Reports, AWorldsVisitIsToldOnceForEachWayItEnds) {
    using Constants::Apps::CurrentAppName;
    const auto written = [&] {
        Restart();
        return ReadFile(options.dataFolder / "analytics.jsonl").value_or("");
    };
    WorldAnalytics::Opened(CurrentAppName::Sirenford);
    EXPECT_EQ(GameManager::LocalAppCode(), Constants::Apps::Sirenford);
    Wait(3);
    WorldAnalytics::Paused(CurrentAppName::Sirenford, false);  // back from the background
    EXPECT_THAT(written(), AllOf(HasSubstr("local_app_start"), Not(HasSubstr("quit"))));

    WorldAnalytics::Opened(CurrentAppName::Sirenford);
    Wait(3);
    // Three ends follow one another without a new Opened, and each has to leave its own mark.
    WorldAnalytics::Paused(CurrentAppName::Sirenford, true);
    WorldAnalytics::Killed(CurrentAppName::Sirenford);
    WorldAnalytics::Left(CurrentAppName::Sirenford);
    const std::string told = written();
    EXPECT_THAT(told, AllOf(HasSubstr(R"("app_state":"pause")"), HasSubstr(R"("app_state":"kill")"),
                            HasSubstr("return_game_selection"), HasSubstr(R"("app_name":"sirenford")")));
}

}  // namespace
