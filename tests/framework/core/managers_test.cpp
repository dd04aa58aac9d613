/*
 * Checks the long-lived managers and the time texts: how a singleton is created and replaced, what
 * outlives a restart, how the seed steers random numbers and how a countdown reports. Several
 * tests change the options or the stored data, call Restart and start the data manager again,
 * because what they check must come from storage or from the options and not from memory.
 */
#include <gmock/gmock.h>

#include "framework/core/data_manager.h"
#include "framework/core/game_manager.h"
#include "framework/utilities/time_utility.h"
#include "framework/utilities/timer_handler.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace QY;

namespace {

using Managers = EngineTest;

TEST_F(Managers, ASingletonWakesOnceAndRemovesItsDuplicates) {
    int announcements = 0;
    // Subscribed before the first Init, or the only announcement would be missed.
    TimerHandler::OnInitializedSingleton().Add(Lifetime::OfRuntime(), [&] { ++announcements; });
    const auto parent = SceneObject::Create("Parent");
    TimerHandler::Init(parent->GetTransform());
    const auto duplicate = Add<TimerHandler>();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(TimerHandler::Instance()->Path(), "Parent/TimerHandler");

    DestroyImmediate(parent);
    EXPECT_FALSE(TimerHandler::Instance());
    TimerHandler::Init();
    // Still one, although a second instance has been created after the first went away with its
    // parent.
    EXPECT_EQ(announcements, 1);
}

TEST_F(Managers, TheVideoWorldRunsUnderTheHubsCode) {
    GameManager::SetLocalApp(Constants::Apps::CurrentAppName::Tanzor);
    GameManager::SetLocalApp(Constants::Apps::CurrentAppName::Quelvo);
    // The second call is the one that logs: Quelvo is not found, and the message names Tanzor as
    // the app that supplies the code. The whole text is compared, so the first call must log
    // nothing.
    EXPECT_EQ(TakeErrors(), "App not found. Setting Code to defined app: Tanzor\n");
    EXPECT_EQ(GameManager::LocalAppCode(), "KV");
}

TEST_F(Managers, ConfirmedAnswersSurviveARestart) {
    EXPECT_FALSE(UserData::FromStoredSettings().Answered);
    DataManager::Init();
    UserData answers;
    answers.SetData(4, UserData::Genre::female, true);
    DataManager::UserInfo()->SetData(answers);

    // The restart drops what is held in memory, so the age and gender read below come from the
    // stored settings.
    Restart();
    DataManager::Init();
    EXPECT_EQ(DataManager::UserInfo()->Age, 4);
    EXPECT_EQ(UserData::FromStoredSettings().Gender, UserData::Genre::female);
}

TEST_F(Managers, RunsWithDifferentSeedsDrawDifferently) {
    std::set<int> firstDraws;
    // The loop counts in the option itself, so each Restart picks up the next seed.
    for (options.seed = 1; options.seed <= 3; ++options.seed) {
        Restart();
        DataManager::Init();
        firstDraws.insert(DataManager::GetRandomRange(0, 1'000'000));
    }
    EXPECT_EQ(firstDraws.size(), 3u);
    // The comparison is exact: a draw from a range only 0.001 wide has to land on its lower end,
    // so float results must come in coarser steps than that.
    EXPECT_EQ(DataManager::GetRandomRange(2.5f, 2.501f), 2.5f);
}

TEST_F(Managers, TheCountdownReportsEachSecondAndThenItsEnd) {
    const auto timer = Add<TimerHandler>();
    std::vector<int> reports;
    timer->AddOnSecondsUpdateListener({timer, [&](int left) { reports.push_back(left); }});
    timer->AddOnEndCounterListener({timer, [&] { reports.push_back(-1); }});
    timer->StartCounter(1);
    Wait(60);
    // The counter takes minutes: one minute gives the 60 reports 59 to 0, and the end adds the -1,
    // which makes 61.
    ASSERT_EQ(reports.size(), 61u);
    EXPECT_THAT((std::array{reports[0], reports[59], reports[60]}), testing::ElementsAre(59, 0, -1));
    EXPECT_FALSE(timer->IsCounting);
}

TEST(TimeTexts, SpansAndDates) {
    using namespace Functions;
    EXPECT_EQ(TimeUtility::MinutesToString(1.5f), "00:01:30");
    // 1500 minutes are one day (1440) and one hour, and 0.125 minutes are 7.5 seconds. Days and
    // fractions show up only when there are some.
    EXPECT_EQ(TimeUtility::MinutesToString(-1500.125f), "-1.01:00:07.5000000");
    // 25 hours and 125 seconds: this form leaves out the full day and shows the remaining
    // 01:02:05.
    EXPECT_EQ(TimeUtility::SecondsToString(25 * 3600 + 125), "01:02:05");
    // The month and day have one digit where the pattern wants two, so parsing fails and gives the
    // maximum date.
    EXPECT_EQ(Functions::Date::ToDateTime("2023-5-1", "yyyy-MM-dd"), Functions::Date::kMaxValue);
}

}  // namespace
