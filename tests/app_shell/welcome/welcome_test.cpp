/*
 * Plays the welcome questions and the tour behind them, and compares the screens with what is
 * stored. AnswerAfresh clears the stored user data and leaves the answers given but unconfirmed,
 * so a test can go on to confirm or skip them.
 */
#include "app_shell/ui/ui_manager.h"
#include "engine/storage/stored_settings.h"
#include "framework/core/data_manager.h"
#include "support/app_test.h"

using namespace Engine;
using QY::DataManager;

namespace {

class WelcomeTest : public AppTest {
protected:
    /// As a child of whom the app knows nothing, up to the last page.
    void AnswerAfresh() {
        ASSERT_TRUE(Play("include open/hub.play"));
        DataManager::UserInfo()->ClearData();
        DataManager::Instance()->StartUserSurvey();
        // AfterAge and AfterGender stay hidden until a choice is made, so each is checked before
        // the taps that reveal it. Three taps on Older lead to the age of 2.
        ASSERT_TRUE(Play(R"(wait 0.2
            expect gone AfterAge
            repeat 3
              tap Older
            end
            tap AfterAge
            expect gone AfterGender
            tap Boy
            tap AfterGender)"));
    }
};

TEST_F(WelcomeTest, ConfirmedAnswersAreStoredOnceAndShownAgain) {
    AnswerAfresh();
    int announced = 0;
    DataManager::UserInfo()->OnAnswered.Add(Lifetime::OfRuntime(), [&] { ++announced; });
    // The second tap on Confirm and the escape arrive while the screen is closing; neither may
    // announce the answers again.
    ASSERT_TRUE(Play("tap Confirm\n tap Confirm\n key escape\n until gone Welcome\n restart\n include open/hub.play"));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(StoredSettings::GetString(UserData::kGender), "male");

    DataManager::Instance()->StartUserSurvey();
    // AfterAge can be tapped without choosing, because the age came back from storage.
    EXPECT_TRUE(Play("wait 1\n expect field Years Text.text == 2\n tap AfterAge\n expect visible BoyPerch/Monster"));
}

TEST_F(WelcomeTest, SkippingDropsUnconfirmedAnswers) {
    AnswerAfresh();
    ASSERT_TRUE(Play("tap SkipQuestions"));
    // Skipping still marks the survey as answered, while the age stays at -1, its unset value.
    EXPECT_EQ(StoredSettings::GetInt(UserData::kAnswered), 1);
    EXPECT_EQ(StoredSettings::GetInt(UserData::kAge), -1);
}

TEST_F(WelcomeTest, TheBackKeyClosesOneScreenAtATimeAndAnUnclosedTourComesBack) {
    ASSERT_TRUE(Play(R"(until visible Welcome
        until gone LoadingCanvas
        key escape
        until gone Welcome 2
        until visible Tour 1
        restart
        until visible Tour
        until gone LoadingCanvas
        expect gone Welcome
        key escape
        wait 0.5
        expect gone Tour)"));
    EXPECT_FALSE(QY::UIManager::IsAnyMenuOpened());
    EXPECT_FALSE(QY::UIManager::Instance()->onBoardingScreenIsOpen);
    // With no screen left to close, the back key leads to the question that holds Stay.
    EXPECT_TRUE(Play("key escape\n until visible Stay 2"));
}

}  // namespace
