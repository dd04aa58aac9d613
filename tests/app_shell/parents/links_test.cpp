/*
 * Checks how links leave the app: how text is escaped for them, which store page is chosen and
 * which links are let through. The installer is set at start because the store link depends on it.
 */
#include "app_shell/shell_test.h"
#include "app_shell/ui/store_links.h"

using namespace Engine;
using QY::UIManager;
using testing::ElementsAre;

namespace {

class Links : public ShellTest {
protected:
    void SetUp() override { Start("--set installer=com.amazon.venezia"); }
};

// A space becomes %20, a plus sign %2B, and é its two UTF-8 bytes %C3%A9, while hyphens and dots
// stay.
TEST_F(Links, MailTextsAreEscapedWholly) {
    EXPECT_EQ(UIManager::EscapeURL("Game: KV - v.1+2\né"), "Game%3A%20KV%20-%20v.1%2B2%0A%C3%A9");
}

TEST_F(Links, TheStoreThatInstalledTheAppGivesItsPage) {
    EXPECT_EQ(QY::Functions::Store::GetCurrentAppStoreLink(), "amzn://apps/android?p=com.quillory.kestrova");
    UIManager::OpenStoreForThisApp();
    EXPECT_THAT(Device::OpenedLinks(), ElementsAre("amzn://apps/android?p=com.quillory.kestrova&ref=kestrova_rating"));
    EXPECT_TRUE(UIManager::Instance()->HasClickedOnRateUs());
}

// Only web and market links get out, in the order asked. The scheme is compared without regard to
// case, so "Https" passes.
TEST_F(Links, OnlyWebAndStoreLinksFromOutsideAreOpened) {
    ASSERT_TRUE(Play("wait 0"));  // a refusal is a warning
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "intent://scan#Intent;end",
                             "https://a.example/x", "market://details?id=x", "Https://b.example"}) {
        UIManager::OpenURL(link, false);
    }
    EXPECT_THAT(Device::OpenedLinks(),
                ElementsAre("https://a.example/x", "market://details?id=x", "Https://b.example"));
}

}  // namespace
