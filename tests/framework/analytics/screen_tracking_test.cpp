#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/analytics/ga_manager.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace QY;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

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
    tracker->reports.clear();

    Wait(5);
    GAManager::SetCurrentScreen(ScreenType::for_parents_screen);
    Wait(2);
    GAManager::SetCurrentScreenSameAsSceneScreen();
    Wait(20);
    manager->BeforeSceneLoadedLogs("Menu");
    Wait(3);
    GAManager::SetCurrentScreen(ScreenType::map_screen);
    EXPECT_THAT(
        tracker->reports,
        ElementsAre("game main_menu_screen time_screen 5", "panels for_parents_screen time_screen_all 2",
                    "panels for_parents_screen time_screen_main_menu_screen 2", "game loading_screen time_screen 23"));
    EXPECT_EQ(EnumName(ScreenType::NULL_), "NULL");
}

TEST_F(Reports, AWorldReportsItsEndOnlyAfterTheFirstSeconds) {
    using Manager = EngineAnalyticsManager;
    const auto written = [&] {
        Restart();
        return ReadFile(options.dataFolder / "analytics.jsonl").value_or("");
    };
    Manager::SendEvent_AppStart("Tanzor");
    Manager::SendEvent_AppQuit("Tanzor", AppState::pause);
    Manager::SendEvent_LevelStart("Level_1");
    EXPECT_THAT(written(), AllOf(HasSubstr("local_app_start"), Not(HasSubstr("quit")), Not(HasSubstr("level"))));

    Manager::SendEvent_AppStart("Tanzor");
    Wait(3);
    Manager::SendEvent_AppQuit("Tanzor", AppState::none);
    EXPECT_THAT(written(), AllOf(HasSubstr("local_app_quit"), HasSubstr("return_game_selection"),
                                 HasSubstr(R"("level_name":"tanzor")"), Not(HasSubstr(R"("app_quit")"))));
}

}  // namespace
