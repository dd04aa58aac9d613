#include "support/app_test.h"
#include "worlds/zephyro/menus_and_minigames/menus/starvane_cloud_overlay.h"
#include "worlds/zephyro/menus_and_minigames/menus/starvane_selection_screen_controller.h"
#include "worlds/zephyro/menus_and_minigames/menus/two_menus_selection_controller_starvane.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

class StarvaneMenusTest : public AppTest {};

TEST_F(StarvaneMenusTest, ACraftTappedDuringTheFlyInStillBringsTheMapPageIntoView) {
    ASSERT_TRUE(
        Play("options --scene Starvane_Selection --managers --set fixtures=zephyro_menus\n"
             " until scene Starvane_Selection\n wait 0.8"));
    const auto selection = FindComponent<Starvane_SelectionScreenController>();
    const auto craft = selection->GetComponentsInChildren<SelectStarvaneOnTap>();
    // The pages are still flying in; then the child changes its mind in the middle of the slide.
    selection->SetPlaneToLoad(craft[1]);
    ASSERT_TRUE(Play("wait 1"));
    selection->ToCharacterSelect(0);
    ASSERT_TRUE(Play("wait 0.6"));
    selection->SetPlaneToLoad(craft[2]);
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_NEAR(selection->mapSelect->Position().x, 0, 1e-3f) << "the map page stands in the middle of the view";
    EXPECT_EQ(selection->PlayerToLoadName(), "Starvane_comet");
    ASSERT_TRUE(Play("tap Maps/Moon\n until scene Starvane_Map_Moon 8"));
}

TEST_F(StarvaneMenusTest, TheSwitchIgnoresTapsWhileItSlidesAndTwoSwitchesPutThePanelsBack) {
    ASSERT_TRUE(
        Play("options --scene Starvane_Main_Menu --managers --set fixtures=zephyro_menus\n until visible Switch"));
    const auto menus = FindComponent<TwoMenusSelectionControllerStarvane>();
    const float main = menus->mainMenuParent->LocalPosition().y, games = menus->minigamesMenuParent->LocalPosition().y;
    menus->SwitchMenu();
    menus->SwitchMenu();
    ASSERT_TRUE(Play("wait 1.2"));
    EXPECT_FALSE(menus->MainMenuSelected());
    EXPECT_NEAR(menus->minigamesMenuParent->LocalPosition().y, games + 30, 1e-3f);
    menus->SwitchMenu();
    ASSERT_TRUE(Play("wait 1.2"));
    EXPECT_NEAR(menus->mainMenuParent->LocalPosition().y, main, 1e-3f);
    EXPECT_NEAR(menus->minigamesMenuParent->LocalPosition().y, games, 1e-3f);
}

TEST_F(StarvaneMenusTest, CloudsSetUpInPlaceCoverThereAndLeaveOnTheFarSide) {
    ASSERT_TRUE(Play("options --scene zephyro_menus/clouds --managers\n until scene clouds\n wait 0.2"));
    const auto overlay = FindComponent<StarvaneCloudOverlay>();
    auto& left = overlay->cloudOverlays[0];
    auto& right = overlay->cloudOverlays[1];

    // Set the clouds where they are to cover, and where they come from.
    left.renderer->SetLocalPosition({-2, 1, 0});
    right.renderer->SetLocalPosition({2, -1, 0});
    overlay->AutoSetCloudEndPos();
    left.renderer->SetLocalPosition({-2, 11, 0});
    right.renderer->SetLocalPosition({2, -11, 0});
    overlay->AutoSetCloudStartPos();
    EXPECT_EQ(left.endOffset, Vec3(-2, 1, 0));
    EXPECT_EQ(left.startOffset, Vec3(-2, 11, 0));

    // A quarter round turns the way in from above to from the left; they leave to the right.
    EXPECT_NEAR(glm::distance(overlay->InPosition(left), Vec3(-12, 1, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(overlay->OutPosition(left), Vec3(8, 1, 0)), 0, 1e-4f);

    overlay->AnimateCloudsIn(2);
    ASSERT_TRUE(Play("wait 0.5"));
    // Out before the cover is done: the cover completes first, then all go out, over half a second.
    overlay->AnimateCloudsOut(0.5f);
    ASSERT_TRUE(Play("wait 0.25"));
    EXPECT_GT(left.renderer->LocalPosition().x, -2);
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_FALSE(left.renderer->Owner().ActiveSelf());
    EXPECT_NEAR(glm::distance(left.renderer->LocalPosition(), overlay->InPosition(left)), 0, 1e-4f);
}

}  // namespace
}  // namespace ZEPHYRO
