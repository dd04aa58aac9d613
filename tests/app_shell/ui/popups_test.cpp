/*
 * Opens the shell's popups through their tools and plays scripted waits, taps and back keys
 * against them. SetUp has already started the app when a test body begins, and the workshop is on
 * screen. Results are read from callback counters, from what is visible and from the links the
 * device was asked to open. The waits matter: popups fade in and out, so a tap or a check made too
 * early would meet a half-open panel.
 */
#include "app_shell/news/message_notification_element.h"
#include "app_shell/shell_test.h"
#include "app_shell/ui/popups/popup_panel.h"
#include "engine/text/localization.h"

using namespace Engine;
using QY::UIManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class Popups : public ShellTest {
protected:
    void SetUp() override { Start("--set feedback_email=hello@quillory.example"); }
    static PopupPanelTools& Tools() { return ShellTest::Popups(); }
};

TEST_F(Popups, NoInternetOpensOnceRunsItsActionOnceAndCanComeBack) {
    int closes = 0;
    Tools().OpenNoInternetPanel(Counting(closes));
    // Comes while the first panel is still opening; a count of one at the end shows that only one
    // of the two callbacks runs.
    Tools().OpenNoInternetPanel(Counting(closes));
    ASSERT_TRUE(Play("wait 1.1\n tap Card/Close\n until gone Layer 0.1"));
    EXPECT_EQ(closes, 1);

    Tools().OpenNoInternetPanel();
    // The later request wins both ways: the error panel replaces one opened in the same frame, and
    // further down the no internet panel replaces one that has stood for two seconds.
    Tools().OpenErrorPanel();
    ASSERT_TRUE(Play("wait 2\n expect visible SadTruck\n shot error"));
    Tools().OpenNoInternetPanel();
    EXPECT_TRUE(Play("wait 1\n expect visible Wifi\n expect gone SadTruck"));
}

TEST_F(Popups, ThePopupLayerIsDrawnOnlyOnceItsFadeStarts) {
    const Ref<Canvas> canvas = FindComponent<PopupPanel>(Inactive::Include)->GetComponent<Canvas>();
    // The second round starts with the canvas left on by the first, so the opening itself has to
    // switch it off.
    for (const bool waiting : {false, true}) {
        waiting ? Tools().OpenWaitingOzzimar(true) : Tools().OpenErrorPanel();
        EXPECT_FALSE(canvas->Enabled()) << waiting;
        ASSERT_TRUE(Play("wait 0.2"));
        EXPECT_TRUE(canvas->Enabled()) << waiting;
    }
}

TEST_F(Popups, AShownPanelIsPutAwayForAFrameThenFadesIn) {
    const Ref<SceneObject> panel = SceneObject::Create("Shown");
    const Ref<CanvasGroup> group = panel->AddComponent<CanvasGroup>();
    int shown = 0;
    UIManager::Instance()->ShowPanel(group, Counting(shown));
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(group->alpha, 0);
    ASSERT_TRUE(Play("wait 0.05"));
    EXPECT_TRUE(panel->ActiveSelf());
    // The callback marks the end of the fade: after 0.05 s the panel is active but the count is
    // still 0, and it reaches 1 once alpha is 1.
    EXPECT_EQ(shown, 0);
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(Popups, AnEarlierPopupDoesNotUnlockOneThatMustStay) {
    // The error popup may be closed by the user. It is replaced after 0.2 s, so whatever it had
    // yet to finish must not make the mandatory panel closable.
    Tools().OpenErrorPanel();
    ASSERT_TRUE(Play("wait 0.2"));
    Tools().OpenUpdateMandatoryPanel();
    EXPECT_TRUE(Play("wait 2\n tap 0.02,0.5\n key escape\n wait 0.5\n expect visible Long\n expect gone Card/Close"));
}

TEST_F(Popups, TheNewVersionPopupComesBackAfterItsGate) {
    Tools().OpenGetNewVersionPanel();
    // Leaving the gate with escape opens no link, and the popup is still away 1.5 seconds later,
    // before it returns.
    EXPECT_TRUE(Play("wait 1\n tap Long\n wait 0.5\n key escape\n wait 1.5\n expect gone Long\n until visible Long 1"));
    EXPECT_THAT(Device::OpenedLinks(), IsEmpty());
}

TEST_F(Popups, TheWaitingIndicatorCallsBackOnlyWhenAskedToClose) {
    int calls = 0;
    // Two close requests share the counter, one made before an indicator is open and one while it
    // shows. Together they call back once.
    Tools().CloseWaitingOzzimar(Counting(calls));
    Tools().OpenWaitingOzzimar(true);
    ASSERT_TRUE(Play("wait 1\n expect visible Layer/Waiting\n shot waiting"));
    Tools().CloseWaitingOzzimar(Counting(calls));
    // Opened in the same frame as the close, so the indicator's departure must not take away the
    // dimming that the new popup needs.
    Tools().OpenServiceUnavailablePanel();
    ASSERT_TRUE(Play("wait 2\n expect gone Layer/Waiting\n expect visible Layer/Dim\n tap Short\n wait 0.1"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(UIManager::IsAnyMenuOpened());
}

TEST_F(Popups, TheWaitingIndicatorStaysForTheBackKeyAndGoesWithAPopupThatReplacedIt) {
    Tools().OpenWaitingOzzimar(true);
    ASSERT_TRUE(Play("wait 1\n key escape\n wait 0.5\n expect visible Layer/Waiting"));
    // Takes the indicator's place. Once this popup is closed the flag must be down, and the next
    // popup must not bring the indicator back.
    Tools().OpenErrorPanel();
    ASSERT_TRUE(Play("wait 1.1\n tap Short\n wait 0.1"));
    EXPECT_FALSE(Tools().WaitingOzzimarOnScreen);
    Tools().OpenNoInternetPanel();
    EXPECT_TRUE(Play("wait 0.1\n expect gone Layer/Waiting"));
}

TEST_F(Popups, AMessageWithoutPagesOpensNothing) {
    ASSERT_TRUE(Play("allow \"Pages for message not found\""));
    Tools().OpenNotificationMessagePanel({.code = "empty", .uniqueId = 3});
    EXPECT_FALSE(Tools().HasPopupOnScreen());
    EXPECT_FALSE(UIManager::IsAnyMenuOpened());
}

TEST_F(Popups, ALanguageGoesByItsOwnNameOrElseItsEnglishOne) {
    // The added language has one text but none for its own name, so the chooser falls back to
    // "Traditional Chinese", while the callback gets the name with its underscore.
    Localization::Import("key\tTraditional_Chinese\nCAT-OK\t好");
    std::vector<std::string> names;
    Tools().OpenLanguageChoice({Lifetime::OfRuntime(), [&names](const std::string& name) { names.push_back(name); }});
    const PopupPanel::LanguageListPanel& chooser = UIManager::Instance()->PopupPanel->languageListPanel;
    std::vector<std::string> shown;
    // Next is tapped after the third reading too, which moves past Traditional Chinese; the
    // Previous below steps back to it.
    for (int step = 0; step < 3; ++step) {
        shown.push_back(chooser.language->GetText());
        ASSERT_TRUE(Play("wait 0.6\n tap Next"));
    }
    EXPECT_THAT(shown, ElementsAre("English", "Français", "Traditional Chinese"));
    ASSERT_TRUE(Play("tap Previous\n tap SetLanguage\n until gone Layer 0.1"));
    EXPECT_THAT(names, ElementsAre("Traditional_Chinese"));
}

TEST_F(Popups, TheTimerSnapsToItsSteps) {
    const PopupPanel::TimerPanel& timer = UIManager::Instance()->PopupPanel->timerPanel;
    // The values fit rounding to the nearest multiple of 5, halves going to the even one, with
    // results under 15 becoming 0. So 17.5 / 5 = 3.5 goes up to 4 and gives 20, 22.5 / 5 = 4.5
    // goes down to 4 and gives 20 as well, and 12.5 gives 10 and therefore 0.
    for (const auto& [dragged, minutes] : {std::pair{11.f, 0}, {12.5f, 0}, {13.f, 15}, {17.5f, 20}, {22.5f, 20}}) {
        int chosen = -1;
        Tools().OpenTimerPanel({Lifetime::OfRuntime(), [&chosen](int value) { chosen = value; }});
        timer.slider->SetValue(dragged);
        // Read before a frame has passed, so the label has to change within SetValue.
        EXPECT_EQ(timer.timeCounterText->GetText(), fmt::format("{} minutes", minutes));
        ASSERT_TRUE(Play("wait 0.6\n tap SetTimer\n until gone Layer 0.1"));
        EXPECT_EQ(chosen, minutes) << dragged;
    }
}

TEST_F(Popups, RatingAndFeedbackLeaveTheAppOnlyBehindTheGate) {
    ASSERT_TRUE(Play("tap rate_us\n wait 1\n tap Complain\n wait 0.5\n tap Gate/MainPanel/Close\n wait 0.5"));
    EXPECT_THAT(Device::OpenedLinks(), IsEmpty());
    // The click on rate_us is remembered even though the gate was closed and no link was opened.
    EXPECT_TRUE(UIManager::Instance()->HasClickedOnRateUs());

    for (const std::string choice : {"Praise", "Complain"}) {
        ASSERT_TRUE(Play("tap rate_us\n wait 1\n tap " + choice));
        ASSERT_TRUE(Play(kPassGate));
    }
    // The links come in the order of the choices. The pattern for the mail body admits no raw
    // spaces or line breaks, so the text must be percent-encoded.
    EXPECT_THAT(Device::OpenedLinks(),
                ElementsAre(StartsWith("market://details?id=com.quillory.kestrova&referrer="),
                            testing::MatchesRegex(
                                "mailto:hello@quillory.example\\?subject=FEEDBACK%3A%20KV&body=[-A-Za-z0-9%._~]+")));
}

TEST_F(Popups, TheOnlineCheckComesBeforeTheGate) {
    // With the server down the online check fails, so the Wifi popup shows up where the gate would
    // have been.
    server.Stop();
    UIManager::OpenStoreForThisApp(true, true);
    EXPECT_TRUE(Play("until visible Wifi 15\n expect gone Gate"));
}

TEST_F(Popups, RateUsComesAtItsLaunchAndNeverAgain) {
    // SetUp made the first launch, so the loop begins at the second. The popup shows at the third
    // and stays away at the fourth, though it was left unanswered.
    for (int launch = 2; launch <= 4; ++launch) {
        Restart();
        ASSERT_TRUE(Play("wait 1.5"));
        EXPECT_EQ(UIManager::Instance()->GetNumberOfSessionsForPopups(), launch);
        EXPECT_EQ(Tools().HasPopupOnScreen(), launch == 3);
    }
}

}  // namespace
