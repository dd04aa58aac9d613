/*
 * Checks the question that keeps children out of the parents' area, in its default, birth-year and
 * keypad forms, and how the area behaves when it opens behind that gate. Openings hand the gate
 * two callbacks that count passes and refusals, and answers are given by tapping or clicking its
 * keys. The script's waits matter, since keys are locked while a wrong answer flashes and panels
 * need time to fade.
 */
#include "app_shell/parents/calculator_verification.h"
#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/shell_test.h"
#include "engine/assets/assets.h"

using namespace Engine;
using namespace QY;

namespace {

class Gate : public ShellTest {
protected:
    void SetUp() override { Start(); }

    // The two callbacks write to the fixture's counters, which add up over all openings of a test.
    // The wait gives the gate time to appear before a key is used.
    void Open() {
        VerificationPanelTools::OpenCalculator(Counting(passes), Counting(refusals));
        ASSERT_TRUE(Play("wait 0.4"));
    }

    // Makes a gate of another form and puts it away at once, so that it shows only when it is
    // opened.
    static Ref<ParentsVerification> Install(const std::string& key) {
        const Ref<ParentsVerification> gate =
            Instantiate(Assets::Load<Template>(key))->GetComponent<ParentsVerification>();
        gate->SetActive(false);
        return gate;
    }

    /// A finger would do too, but this also reaches a gate that is fading.
    static void ClickAnswer(bool right) {
        // Asks the gate itself which key is right, so the test need not solve the question. The
        // first key that fits is clicked and ends the search, and if none fits nothing is clicked.
        // Each label must be a number, or std::stoi throws.
        const Ref<ParentsVerification> gate = UIManager::Instance()->ParentsVerificator;
        for (const Ref<Button>& key : gate->FindChild("MainPanel/Keys")->GetComponentsInChildren<Button>()) {
            const int answer = std::stoi(key->GetComponentInChildren<Text>()->GetText());
            if (gate->IsGoodAnswer(answer) == right) return key->Click();
        }
    }

    void Type(const std::string& digits) {
        for (const char digit : digits) ASSERT_TRUE(Play(fmt::format("tap Key{}\n wait 0.05", digit)));
    }

    int passes = 0;
    int refusals = 0;
};

// Each round clicks a wrong key and at once the right one, which would count as a pass if the lock
// did not hold. After the third refusal the gate is still on screen for a while, yet the right
// answer no longer counts.
TEST_F(Gate, ThreeWrongAnswersCloseItAndTheShownResultNoLongerPasses) {
    Open();
    for (int tries = 0; tries < 3; ++tries) {
        ClickAnswer(false);
        ClickAnswer(true);  // locked while the line flashes
        ASSERT_TRUE(Play("wait 0.56"));
    }
    ASSERT_TRUE(UIManager::IsGateShowing());
    ClickAnswer(true);
    ASSERT_TRUE(Play("wait 1.5\n expect gone Gate"));
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(passes, 0);

    Open();
    ClickAnswer(true);
    // A wrong answer during the closing after a pass must not count either, so refusals stay at 3.
    ClickAnswer(false);
    ASSERT_TRUE(Play("wait 1.5\n expect gone Gate"));
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(passes, 1);
}

TEST_F(Gate, TheBackKeyClosesAndTheCrossAlsoCancels) {
    for (const auto& [how, expected] : {std::pair{"key escape", 0}, {"tap Gate/MainPanel/Close", 1}}) {
        // The counters are new in each round, so the close and cancel actions must be set again
        // before the gate opens. The back key reports a close only, the cross both a close and a
        // cancel.
        int closes = 0, cancels = 0;
        VerificationPanelTools::SetOnCloseCalculatorAction(Counting(closes));
        VerificationPanelTools::SetOnCanceledCalculatorAction(Counting(cancels));
        Open();
        ASSERT_TRUE(Play(how + std::string("\n wait 0.5\n expect gone Gate\n expect gone Layer")));
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(cancels, expected);
    }
}

// Passing the gate once makes passes 1, and the next opening adds the second with no gate shown.
// After the wait the free time is over: the third opening brings the question back, and passes
// stay at 2.
TEST_F(Gate, ABlockedGateLetsThroughForEightSeconds) {
    VerificationPanelTools::OpenCalculator(Counting(passes), {}, true);
    ASSERT_TRUE(Play(kPassGate));
    Open();
    EXPECT_EQ(passes, 2);
    ASSERT_TRUE(Play("expect gone Gate\n wait 7"));
    Open();
    EXPECT_EQ(passes, 2);
}

TEST_F(Gate, TheBirthYearMustBeAGrownUps) {
    const Ref<ParentsVerification> gate = Install("shell/gate_birth_year");
    // Tries both ends of the accepted range from either side: 1904 to 2013 pass, their outer
    // neighbours do not.
    for (const auto& [year, good] : {std::pair{1903, false}, {1904, true}, {2013, true}, {2014, false}}) {
        EXPECT_EQ(gate->IsGoodAnswer(year), good) << year;
    }
    Open();
    // Five digits for a line of four places must bring exactly one refusal. The wait then lets the
    // line become free for the next try.
    Type("02020");
    ASSERT_TRUE(Play("wait 0.6"));
    // Undo turns 1 9 7 into 1 9, and the 8 and 5 typed later make 1985, which lies within the
    // range.
    Type("197");
    ASSERT_TRUE(Play("tap Undo\n expect field Line Text.text == \"1 9 _ _\"\n shot birth_year"));
    Type("85");
    ASSERT_TRUE(Play("until gone BirthYearGate 2"));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(passes, 1);
}

TEST_F(Gate, TheKeypadJudgesTwoDigitsAndRunsTheGuardedAction) {
    const Ref<CalculatorVerification> gate = Install("shell/gate_keypad").As<CalculatorVerification>();
    UIManager::Instance()->ParentsVerificator = gate;
    Open();
    // One digit must not be judged yet. The second makes 99, which is wrong for any question
    // because results end at 70.
    Type("9");
    EXPECT_EQ(refusals, 0);
    Type("9");
    ASSERT_TRUE(Play("wait 0.6\n shot keypad"));
    Type(std::to_string(gate->chosenOperation.Result()));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(passes, 1);

    // Draws many questions, since values are random. A result from 10 to 70 has two digits, so it
    // can be typed whole and 99 stays a sure wrong answer.
    for (int draws = 0; draws < 500; ++draws) {
        gate->chosenOperation.SetValues();
        ASSERT_THAT(gate->chosenOperation.Result(), testing::AllOf(testing::Ge(10), testing::Le(70)));
    }
}

TEST_F(Gate, AnOpeningThatNamesNoPageAndSkipsTheGateShowsOnlyTheNews) {
    const Ref<ForParentsMultimenu> area = UIManager::ForParentsTools();
    area->OpenWithoutCalculatorCheck();
    EXPECT_TRUE(
        Play("wait 1\n expect visible NewsPage\n tap SettingsTab\n until visible Gate 1\n expect gone SettingsPage"));
}

// Escape at the gate must leave no trace of the attempt: the area counts as closed, and the next
// opening shows the gate and then a page.
TEST_F(Gate, ACancelledOpeningCanBeTriedAgain) {
    const Ref<ForParentsMultimenu> area = UIManager::ForParentsTools();
    area->Open(true, true, ScreenType::for_parents_screen, CanvasTween::none, 0);
    ASSERT_TRUE(Play("wait 0.5\n key escape\n wait 0.5"));
    EXPECT_FALSE(area->IsPanelOpened());
    area->OpenWithCalculatorCheck(VerifTestResult::other);
    ASSERT_TRUE(Play(kPassGate));
    EXPECT_TRUE(Play("expect visible AboutPage"));
}

// Reverses the slide twice while it is under way. The area must still come to rest at exactly
// zero, with nothing left of the offset it had when interrupted.
TEST_F(Gate, AFadeIsCompletedByACallAgainstIt) {
    const Ref<ForParentsMultimenu> area = UIManager::ForParentsTools();
    const auto open = [&] { area->Open(ForParentsMultimenu::SubmenuType::news, false, CanvasTween::fromRandom); };
    open();
    ASSERT_TRUE(Play("wait 0.1"));
    area->Close();
    ASSERT_TRUE(Play("wait 0.1"));
    open();
    ASSERT_TRUE(Play("wait 1\n expect visible NewsPage"));
    EXPECT_EQ(area->parentCanvasTween->AnchoredPosition(), Vec2(0));

    // Opening in the same step as closing, then closing again, must end closed, with no menu still
    // counted as open.
    area->Close();
    open();
    ASSERT_TRUE(Play("wait 0.1"));
    area->Close();
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_FALSE(UIManager::IsAnyMenuOpened());
}

}  // namespace
