/*
 * Tests the news from the server's list to the screen: what is fetched and stored, when the badge
 * lights, which items appear and where their links lead. A test that needs its own list serves it
 * before the app starts; later changes take a restart or a direct download. Data files show what
 * was kept on disk, while scripts and component lookups show what reached the screen. An outage, a
 * false answer or an oversized picture must leave the stored copy or the app's own pictures in
 * use.
 */
#include <algorithm>

#include "app_shell/news/news_manager.h"
#include "app_shell/news/news_ui_controller.h"
#include "app_shell/shell_test.h"
#include "engine/core/time.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/localization.h"
#include "support/lying_pictures.h"
#include "support/peak_memory.h"

using namespace Engine;
using QY::NewsManager;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class News : public ShellTest {
protected:
    void OpenNews() { ASSERT_TRUE(Play("tap NewsButton\n wait 1")); }
};

TEST_F(News, ItemsArePairedAndEachButtonDoesItsWork) {
    ServeFixture("news_v2.json");
    Start();
    OpenNews();
    EXPECT_EQ(DataFile("News/news.data"), "1,-2,3,5");
    EXPECT_EQ(StoredSettings::GetString("kNewsIconName"), "") << "the icon's name leads out of its folder";

    for (const std::string side : {"Left", "Right"}) {
        ASSERT_TRUE(Play("tap two_elements_link_localised/" + side + "/Actions/Main"));
        ASSERT_TRUE(Play(kPassGate));
    }
    // The links come in the order of the taps, left and then right. The = inside the referrer is
    // written %3D, because that value is itself a key and a value nested in the link's query.
    EXPECT_THAT(Device::OpenedLinks(), ElementsAre("market://details?id=a&referrer=utm_source%3Dkestrova_news",
                                                   "market://details?id=com.quillory.kestrova"));

    const std::string scrollDown = "drag 0.5,0.2 0.5,0.7 0.2\n wait 2\n";
    ASSERT_TRUE(Play(scrollDown + "expect gone two_elements_rate/Right\n tap two_elements_rate/Left/Actions/Second\n"
                                  "tap two_elements_rate/Left/Actions/Main\n wait 1\n tap Later\n wait 0.1"));
    // Either button leaves the news, so each round first backs out and opens them again. If the
    // back key brings up a question, it is answered with Stay.
    for (const std::string button : {"Main", "Second"}) {
        ASSERT_TRUE(Play("key escape\n wait 0.6\n if visible Stay\n tap Stay\n end"));
        OpenNews();
        ASSERT_TRUE(
            Play("drag 0.5,0.2 0.5,0.6 3\n tap worlds/Actions/" + button + "\n wait 1\n expect gone ParentsArea"));
    }
    EXPECT_THAT(hub->requests, ElementsAre("play Dunmarrow", "scroll Tanzor"));
}

TEST_F(News, TheFirstItemWithATrailerIsTheFeaturedOne) {
    constexpr char kIcon[] = R"("iconNameWithoutExtension": "news_kestrova_app_icon")";
    // fmt turns the doubled braces into single ones and puts the icon in three places. The first
    // item has an empty trailer key and must be passed over; the third has a trailer but comes too
    // late.
    Serve("news_v2.json", fmt::format(R"({{"NewsList": [
        {{"code": "plain", "info": {{"panelType": 1, "videoTrailerKey": "", {0}}}}},
        {{"code": "trailer", "info": {{"panelType": 0, "videoTrailerKey": "NEWS-A-TRAILER", {0}}}}},
        {{"code": "later", "info": {{"panelType": 1, "videoTrailerKey": "NEWS-B-TRAILER", {0}}}}}]}})",
                                      kIcon));
    Start();
    OpenNews();
    const Ref<NewsUIController> screen = FindComponent<NewsUIController>(Inactive::Include);
    ASSERT_TRUE(screen && screen->PlayingNewsElement());
    EXPECT_EQ(screen->PlayingNewsElement()->Name(), "trailer");
    std::vector<std::string> featured;
    for (const Ref<NewsUIElement>& view : FindComponents<NewsUIElement>(Inactive::Include)) {
        if (view->isFirstElement) featured.push_back(view->Name());
    }
    // Exactly one view may carry the mark, so neither plain nor later has it.
    EXPECT_THAT(featured, ElementsAre("trailer"));
}

TEST_F(News, ALinkToNoWebOrStorePageOpensNothingEvenBehindTheGate) {
    Serve("news_v2.json",
          R"({"NewsList": [{"code": "odd", "info": {"iconNameWithoutExtension": "news_kestrova_app_icon"},
                                            "mainButton": {"androidLink": "file:///etc/passwd", "useUtmLink": false}}]})");
    Start();
    OpenNews();
    ASSERT_TRUE(Play("tap odd/Actions/Main"));
    // The gate is passed as a parent would pass it, so an empty list of links means that the
    // address itself was refused.
    ASSERT_TRUE(Play(kPassGate));
    EXPECT_THAT(Device::OpenedLinks(), testing::IsEmpty());
}

TEST_F(News, TheCopyOutlivesAnAnswerThatIsNoNewsAndAnOutage) {
    Start();
    OpenNews();
    const std::string copy = DataFile("News/news_v2.json");
    // Without real news in the copy, the comparison after the restart could find two missing files
    // equal.
    ASSERT_THAT(copy, HasSubstr("dunmarrow"));

    // A network's login page can arrive as a normal answer, so the content has to be judged and
    // not just whether the fetch worked.
    Serve("news_v2.json", "<html>Please log in</html>");
    Restart();
    EXPECT_TRUE(NewsManager::Instance()->FailedRemote);
    EXPECT_EQ(DataFile("News/news_v2.json"), copy);

    // Now no answer comes at all, and both the text and the picture must come from the disk.
    server.Stop();
    Restart();
    ASSERT_TRUE(Play("wait 2\n tap Later\n expect gone NewsBadge"));  // the workshop asks for a rating at this launch
    OpenNews();
    EXPECT_TRUE(
        Play("expect gone NoNews\n expect visible dunmarrow/Frame/Picture\n"
             "expect field dunmarrow/Heading Text.text contains \"Road works\""));
}

TEST_F(News, OfflineAChangeOfLanguageBringsTheCopyBackInTheNewOne) {
    Start();
    OpenNews();
    // The server goes first, so the change of language cannot fetch a new list and has to make do
    // with the copy.
    server.Stop();
    Localization::Select(Language::French);
    EXPECT_TRUE(
        Play("wait 3\n expect visible dunmarrow/Frame/Picture\n expect gone NoNews\n"
             "expect field dunmarrow/Heading Text.text contains travaux\n shot news_offline_in_french"));
    EXPECT_TRUE(NewsManager::Instance()->FailedRemote);
}

TEST_F(News, NoNewsIsNotNewNews) {
    // An empty list is a valid answer: it brings up the panel for no news and lights no badge.
    Serve("news_v2.json", R"({"NewsList": []})");
    Start();
    ASSERT_TRUE(Play("expect gone NewsBadge"));
    OpenNews();
    EXPECT_TRUE(Play("expect visible NoNews\n shot no_news"));
}

TEST_F(News, NewsFoundLateLightTheBadgeWhichPulsesAFullIntervalLater) {
    Serve("news_v2.json", R"({"NewsList": []})");
    Start();
    ASSERT_TRUE(Play("wait 1.3\n expect gone NewsBadge"));  // so that the news come out of step with the bar's start

    Serve("news_v2.json", ReadFile(ServerFolder() / "kestrova-bundles-v2/news_v2.json").value());
    // Fetched without a restart, so the news arrive while the bar is already running.
    NewsManager::Instance()->DownloadRemoteJson();
    ASSERT_TRUE(Play("until visible NewsBadge 2"));
    const float lit = Time::Now();
    ASSERT_TRUE(Play("until field NewsBadge Transform.scale.x > 1.01 6"));
    constexpr float kPulseInterval = 4, kFrame = Time::kStep;
    // Counting starts when the badge appears, so the pulse is due 4 seconds later. Two frames of
    // slack allow for the steps at which the script notices each event.
    EXPECT_NEAR(Time::Now() - lit, kPulseInterval, 2 * kFrame);
}

TEST_F(News, ANewIconTakesThePlaceOfTheOldOne) {
    // The first round stores old_icon.png, with the space turned into an underscore; the second
    // must store new.png and remove the first.
    for (const std::string icon : {"old icon", "new"}) {
        Serve("news_v2.json",
              fmt::format(R"({{"NewsList": [{{"info": {{"iconNameWithoutExtension": "{}"}}}}]}})", icon));
        Serve("News-Thumbnails/" + icon + ".png", Picture());
        icon == "new" ? Restart() : Start();
        // Holds when the old picture is there after the first round and absent after the second.
        EXPECT_EQ(DataFile("News/old_icon.png") == "none", icon == "new");
    }
    EXPECT_NE(DataFile("News/new.png"), "none");
}

// A picture from the server whose header declares eight thousand pixels a side, a quarter of a gigabyte each, costs
// no more than a good one: it is refused before it is decoded, as one that cannot be decoded is, and the news shows
// its own pictures in its place.
TEST_F(News, APictureWhoseHeaderLiesCostsNoMoreThanAGoodOne) {
    // One picture of 8192 by 8192 at four bytes a pixel takes 256 MiB, so decoding even a single
    // one goes far past this.
    constexpr double kAllowanceMebibytes = 8;
    constexpr int kSide = 8192;
    constexpr int kSessionsPastTheRatingPopup = 100;
    // Every news picture and the icon, as they are or declaring a huge size.
    const auto servePictures = [&](bool lying) {
        int count = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(ServerFolder() / "kestrova-bundles-v2/News-Thumbnails")) {
            const std::string file = ReadFile(entry.path()).value();
            Serve("News-Thumbnails/" + entry.path().filename().string(),
                  lying ? Testing::WithDeclaredSize(file, kSide, kSide) : file);
            // The count lets the test make sure that there are enough pictures, as an empty folder
            // would prove nothing.
            ++count;
        }
        return count;
    };
    // From a restart with no picture cached to the news' pictures shown; the icon of its button is fetched first.
    const auto peakOfAVisit = [&](bool lying) {
        servePictures(lying);
        // A cached picture could spare the fetch, and the visit would then not meet what the
        // server now holds.
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / "Data/News")) {
            if (entry.path().extension() == ".png") std::filesystem::remove(entry.path());
        }
        StoredSettings::SetInt(QY::UIManager::kNumberOfsessions, kSessionsPastTheRatingPopup);
        // Begins here so that the test's own reading and rewriting of the pictures is left out.
        const Testing::PeakMemory peak;
        // Good and lying visits run the same script, with the expected complaints allowed in both,
        // so that their peaks can be compared.
        EXPECT_TRUE(
            Play("restart\n allow \"cannot be decoded\"\n allow \"File Request\"\n allow \"some error\"\n"
                 " include app_shell/await_workshop.inc\n tap NewsButton\n wait 3\n"
                 " expect visible dunmarrow/Frame/Picture"));
        return peak.GrowthMebibytes();
    };
    ASSERT_GE(servePictures(false), 5);
    Start();
    // A run holds a little more with each restart: the visit with lies is set between two good ones.
    const double goodBefore = peakOfAVisit(false);
    const double lying = peakOfAVisit(true);
    // Has to be looked at before the last good visit, which serves the true icon again.
    EXPECT_EQ(DataFile("News/news_kestrova_app_icon.png"), "none");
    const double goodAfter = peakOfAVisit(false);
    // If the good visits grow by 20 and 23 MiB, the one with lies must stay below 31.
    EXPECT_LT(lying, std::max(goodBefore, goodAfter) + kAllowanceMebibytes) << goodBefore << ", " << goodAfter;
}

}  // namespace
