/*
 * Drives the app by play scripts and checks when the monkey's watch raises a Failure: when no way
 * home can be found for too long, or when a link opens without the gate having been used. The
 * watch learns from Follow and judges in Check, and it knows just the moments at which a test
 * calls them, so the place of each Look matters. Begin marks where the monkey takes over.
 */
#include <gmock/gmock.h>

#include "app_shell/parents/verification_panel_tools.h"
#include "engine/device/device.h"
#include "play/failure.h"
#include "play/monkey_watch.h"
#include "play/way_home.h"
#include "support/app_test.h"

using namespace testing;
namespace WayHome = Play::WayHome;

/// The real app, unless a test names a scene.
class MonkeyWatchTest : public AppTest {
protected:
    /// Game time with the watch looking after each second, as the monkey has it look after each frame.
    void Watch(int seconds) {
        // A failed ASSERT leaves this helper but not the test that called it.
        for (int second = 0; second < seconds; ++second) {
            ASSERT_TRUE(Play("wait 1"));
            Look();
        }
    }

    /// The monkey's watch follows every frame; this one, only those that a test shows it.
    void Look() {
        // Follow comes first, so that Check judges by the present screen and not by that of the
        // last look.
        m_watch.Follow();
        m_watch.Check();
    }

    // Must run before anything else is played, as the options are read when the app starts.
    void OpenWaysBack() {
        options.scene = "playing/ways_back";
        options.managers = true;
        ASSERT_TRUE(Play("until visible Cover 10\n until gone LoadingCanvas"));
    }

    Play::MonkeyWatch m_watch;
};

TEST_F(MonkeyWatchTest, AWayBackCountsOnlyWhileItCanBeTapped) {
    OpenWaysBack();
    EXPECT_TRUE(WayHome::FindWayBack());
    EXPECT_FALSE(WayHome::AtCarousel());
    ASSERT_TRUE(Play("tap Cover"));
    EXPECT_FALSE(WayHome::FindWayBack()) << "it is drawn over";
    ASSERT_TRUE(Play("tap Hide\n expect gone Home"));
    EXPECT_FALSE(WayHome::FindWayBack());
}

TEST_F(MonkeyWatchTest, AScreenMayHideItsWayHomeForAWhileButNotForLong) {
    OpenWaysBack();
    m_watch.Begin();
    // Longer than a way home may be hidden, to show that time with one in sight does not count.
    Watch(70);
    ASSERT_TRUE(Play("tap Hide"));
    Watch(55);
    // Together with the 55 s before, 65 s without a way home: the limit lies between the two.
    EXPECT_THROW(Watch(10), Play::Failure);
}

TEST_F(MonkeyWatchTest, ALinkNeedsTheGateInFrontShortlyBefore) {
    OpenWaysBack();
    m_watch.Begin();
    Engine::Device::OpenLink("https://example.org/");
    // Check alone, without Follow: the link is judged by what the watch knew before it opened.
    EXPECT_THROW(m_watch.Check(), Play::Failure);

    VerificationPanelTools::OpenCalculator({}, {});
    // The gate is closed here, not passed; that it was in front 3 s before the link is enough.
    ASSERT_TRUE(Play("until visible Gate 5\n wait 0.5\n tap Gate/MainPanel/Close\n until gone Gate 5"));
    Look();
    Watch(3);
    Engine::Device::OpenLink("https://example.org/");
    EXPECT_NO_THROW(m_watch.Check());
}

TEST_F(MonkeyWatchTest, TheNewsIsOpenToAllSoOnlyAGatePassedDuringTheVisitLetsLinksOut) {
    ASSERT_TRUE(Play("include open/news.play"));
    // Shows the watch the news page before it begins, with no gate seen on the way there.
    m_watch.Follow();
    m_watch.Begin();
    Engine::Device::OpenLink("https://example.org/news");
    EXPECT_THROW(m_watch.Check(), Play::Failure);

    ASSERT_TRUE(Play("tap AboutTab\n until visible Gate"));
    // The gate has to be seen while it is up; after the next script it is gone.
    Look();
    ASSERT_TRUE(Play("include app_shell/pass_gate.inc\n expect visible AboutPage"));
    Watch(15);
    Engine::Device::OpenLink("https://example.org/about");
    EXPECT_NO_THROW(m_watch.Check());

    ASSERT_TRUE(Play("tap ParentsArea/Home\n wait 0.5"));
    // A look outside the parents' area ends the visit. Without it the watch would see one visit
    // running on, and the gate passed earlier would still count.
    Look();
    ASSERT_TRUE(Play("tap NewsButton\n until visible NewsTab"));
    Watch(12);
    Engine::Device::OpenLink("https://example.org/news");
    EXPECT_THROW(m_watch.Check(), Play::Failure) << "a new visit needs the gate again";
}

TEST_F(MonkeyWatchTest, AVisitThatPassedTheGateBeforeTheMonkeyCameStillCounts) {
    ASSERT_TRUE(Play("include open/hub.play\n tap ParentsButton\n wait 0.7\n tap SettingsEntry\n until visible Gate"));
    // The watch sees the gate before Begin, and Begin must not forget it.
    m_watch.Follow();
    ASSERT_TRUE(Play("include app_shell/pass_gate.inc\n expect visible SettingsPage"));
    Watch(15);
    m_watch.Begin();
    Engine::Device::OpenLink("https://example.org/");
    EXPECT_NO_THROW(Look());
}
