/*
 * Drives the popup messages against a test server: the messages are served, the app starts, and
 * scripts tap through the pages and the gate. Results are read from the data file, the links that
 * the device was asked to open and the hub's list of requests. Conditions and picture addresses
 * are checked by direct calls.
 */
#include "app_shell/news/message_notifications_manager.h"
#include "app_shell/news/server_path.h"
#include "app_shell/shell_test.h"
#include "engine/storage/json.h"

using namespace Engine;
using QY::MessageNotificationsManager;
using testing::ElementsAre;

namespace {

class Messages : public ShellTest {
protected:
    void SetUp() override {
        ServeFixture("popups.json");
        Serve("Popup-Thumbnails/en/hello there.png", Picture());
        Start();
    }

    void ShowNext() {
        ASSERT_TRUE(MessageNotificationsManager::Instance()->ShowNextNotificationIfFound());
        ASSERT_TRUE(Play("until visible Message\n wait 1.1"));
    }
};

TEST_F(Messages, EachThatAppliesIsShownOnceOnADevice) {
    ShowNext();
    // Whatever name a message gives for its picture, no request may climb out of the server's
    // folder.
    EXPECT_THAT(server.Requests(), testing::Not(testing::Contains(testing::HasSubstr(".."))));
    ASSERT_TRUE(Play(
        "expect visible Message/Frame/Picture\n expect gone Check\n expect visible button_3\n wait 2\n shot message\n"
        "tap Dismiss\n until gone Layer 0.1"));
    EXPECT_EQ(DataFile("popups.data"), "12");

    // The numbers already shown are on disk, so after a restart the next message comes, and 15
    // joins 12 in the file.
    Restart();
    ShowNext();
    ASSERT_TRUE(Play("expect gone button_0\n tap Check"));
    ASSERT_TRUE(Play(kPassGate));
    EXPECT_THAT(Device::OpenedLinks(), testing::IsEmpty()) << "a server may only send web and store links";
    EXPECT_EQ(DataFile("popups.data"), "12,15");
    EXPECT_FALSE(MessageNotificationsManager::Instance()->ShowNextNotificationIfFound());
}

TEST_F(Messages, ALinkPageAsksTheGateWhichTheBackKeyClosesAlone) {
    ShowNext();
    // The second tap on Check works only if the back key closed the gate and left the message open
    // beneath it.
    ASSERT_TRUE(Play("tap button_1\n tap Check\n wait 0.5\n key escape\n wait 0.5\n expect gone Gate\n tap Check"));
    ASSERT_TRUE(Play(kPassGate));
    EXPECT_THAT(Device::OpenedLinks(), ElementsAre("https://quillory.example/tour"));
    EXPECT_FALSE(QY::UIManager::IsAnyMenuOpened());
}

TEST_F(Messages, AWorldThatCannotStartIsScrolledToInstead) {
    hub->startsWorlds = false;
    ShowNext();
    ASSERT_TRUE(Play("tap button_2\n tap Check\n expect gone Layer"));
    // The hub refuses the start here, so both requests are listed, in this order.
    EXPECT_THAT(hub->requests, ElementsAre("play Dunmarrow", "scroll Dunmarrow"));
}

TEST_F(Messages, APlanetPageScrollsTheCarousel) {
    ShowNext();
    ASSERT_TRUE(Play("tap button_3\n tap Check\n expect gone Layer"));
    EXPECT_THAT(hub->requests, ElementsAre("scroll Tanzor"));
}

TEST_F(Messages, ConditionsDecideAtNoonOnTheFifteenthOfJune) {
    // The start day itself counts. A start that cannot be read rules the message out, whereas with
    // none given even an end in 2020 does not. The exclude flag turns a matching app into a
    // refusal.
    const std::pair<const char*, bool> cases[] = {
        {R"({"inEditorOnly": true})", false},
        {R"({"checkDates": true, "startDate": "15-06-2026", "endDate": "16-06-2026"})", true},
        {R"({"checkDates": true, "startDate": "soon", "endDate": "16-06-2026"})", false},
        {R"({"checkDates": true, "endDate": "01-01-2020"})", true},
        {R"({"checkLanguages": true, "languages": [1]})", false},
        {R"({"checkAppCode": true, "appCodes": [0]})", true},
        {R"({"checkAppCode": true, "appCodes": [0], "dontIncludeInTheseApps": true})", false},
        {R"({"checkAppCode": true, "appCodes": [4], "appCodesString": ["KV"]})", true},
        {R"({"checkAppCode": true, "appCodesString": ["Dunmarrow"]})", true},
    };
    for (const auto& [json, applies] : cases) {
        EXPECT_EQ(FromJson<ConditionsElementChecker>(json).value().IsInRange(), applies) << json;
    }
}

TEST(ServerPath, KeepsANameInsideItsFolder) {
    // A web address gets its space, ? and # escaped but keeps the slash; a file address stays as
    // it is.
    EXPECT_EQ(ServerPictureUrl("http://host/p/", "fr/a b?#.png"), "http://host/p/fr/a%20b%3F%23.png");
    EXPECT_EQ(ServerPictureUrl("file:///p/", "a b.png"), "file:///p/a b.png");
    // The last name goes into a, back out, and then one level above the folder.
    for (const char* name : {"", "..", "a/../../b.png"}) EXPECT_EQ(ServerPictureUrl("file:///p/", name), "") << name;
}

}  // namespace
