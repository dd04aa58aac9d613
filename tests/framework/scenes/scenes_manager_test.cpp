/*
 * Runs the app by script and checks switching between scenes: what happens to a scene's assets,
 * what a second request does during a switch, when loading counts as finished and where a failed
 * load leads. Play carries out a script of taps, waits and expectations, and its result is
 * asserted, so a failed step ends the test there. SetUp brings each test to the same scene first.
 */
#include "framework/scenes/scenes_manager.h"

#include <gmock/gmock.h>

#include "app_shell/ui/popups/popup_panel_tools.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "framework/modular/variables.h"
#include "support/app_test.h"

using namespace Engine;
using QY::ScenesManager;

namespace {

class SceneSwitches : public AppTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            Play("options --scene Switching_Yard --managers --set fixtures=switching\n until visible Star\n wait 3"));
    }

    static Ref<QY::Modular::BoolVariable> BallLanded() {
        // Weak on purpose: a strong reference would keep the variable loaded, and the test could
        // not see it leave with its scene.
        return Assets::Load<QY::Modular::BoolVariable>("switching/shared#BallLanded").Weak();
    }
};

TEST_F(SceneSwitches, TapsAndContactsSetAVariableThatGoesWithItsScene) {
    ASSERT_TRUE(Play("expect gone Heart\n tap Star\n until visible Heart 3"));
    const auto landed = BallLanded();
    EXPECT_TRUE(landed->IsTrue());

    ScenesManager::Instance()->FadeAndLoadSceneAddressable("Switching_Shed");
    // Comes while the first switch is under way and must be ignored, so the app ends up in
    // Switching_Shed.
    ScenesManager::Instance()->FadeAndLoadSceneAddressable("Switching_Yard");
    ASSERT_TRUE(Play("until scene Switching_Shed\n wait 3\n expect not scene Switching_Yard"));
    EXPECT_TRUE(ScenesManager::Instance()->LoadSceneIsAllowed());
    EXPECT_EQ(Scenes::Active()->Name(), "Switching_Shed");
    EXPECT_FALSE(landed);

    // The restarts close the running sessions, so that the visit to the second scene is recorded
    // as ended by quitting.
    ASSERT_TRUE(Play("wait 5\n restart\n wait 1\n restart"));
    const std::string events = ReadFile(DataFolder() / "analytics.jsonl").value_or("");
    // [^\n]* keeps the match on one line, so scene and outcome must stand in the same record.
    EXPECT_THAT(events, testing::ContainsRegex("Switching_Yard[^\n]*completed"));
    EXPECT_THAT(events, testing::ContainsRegex("Switching_Shed[^\n]*app_quit"));
}

TEST_F(SceneSwitches, WithoutFadeOutTheNewSceneEndsTheLoading) {
    const auto manager = ScenesManager::Instance();
    manager->FadeAndLoadScene("Switching_Shed", false, false, true, false);
    ASSERT_TRUE(Play("until scene Switching_Shed\n wait 3"));
    // The scene has arrived, but without the fade-out the loading stays open and further requests
    // are refused until someone stops the animation.
    EXPECT_FALSE(manager->LoadSceneIsAllowed());
    manager->StopLoadingAnimation();
    EXPECT_TRUE(manager->LoadSceneIsAllowed());
}

TEST_F(SceneSwitches, ASceneThatCannotBeLoadedLeadsHomeAndSaysSo) {
    ScenesManager::Instance()->FadeAndLoadScene("Nowhere", true, false, true, false);
    // A failed load logs these three errors, which the script has to permit. The wait leaves time
    // for the home scene to load instead.
    ASSERT_TRUE(
        Play("allow \"Could not load addressable scene\"\n allow \"could not be loaded\"\n allow \"Could not load "
             "scene\"\n wait 8"));
    EXPECT_EQ(ScenesManager::Instance()->CurrentSceneName, "VE_Dizi_Dirararoz");
    EXPECT_TRUE(ScenesManager::Instance()->LoadSceneIsAllowed());
    EXPECT_TRUE(Scenes::Find("ScenesManager"));
    // The user is told by a popup, and it must have survived the change to the home scene.
    EXPECT_TRUE(QY::UIManager::PopupTools()->HasPopupOnScreen());
}

}  // namespace
