/*
 * Taps through the categories of a building game's item row and turns an item with two fingers.
 * The row has to measure its content again after each tap, since only a category too long for it
 * may scroll round.
 */
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "support/app_test.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/physic_item.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/ui_scroll_looper_dm.h"

using namespace Engine;

namespace DM {
namespace {

class BuildGameTest : public AppTest {
protected:
    void SetUp() override { ASSERT_TRUE(Play("options --scene building_site/build_game\n wait 0.5")); }

    static Ref<ScrollView> Row() { return FindComponent<ScrollView>(); }
};

TEST_F(BuildGameTest, EachCategoryIsMeasuredAndOnlyALongOneWraps) {
    const auto looper = FindComponent<UIScrollLooperDM>();
    EXPECT_EQ(Row()->movement, ScrollView::Movement::Clamped);

    ASSERT_TRUE(Play("tap Crates\n wait 0.3"));
    EXPECT_EQ(Row()->movement, ScrollView::Movement::Unrestricted);
    // Twelve cells of 160 make a loop of 1920.
    EXPECT_FLOAT_EQ(looper->XMargin(), 12 * 160);
    looper->SetToLocalPosition(-300);
    ASSERT_TRUE(Play("wait 0.1"));
    // Scrolled by -300, cell 0 would be centred at -220, out of view, so it moves one loop on to
    // 2000. Cell 1 stays at 240, as its right edge at 320 - 300 = 20 is still in view.
    EXPECT_FLOAT_EQ(Row()->content->Child(0).As<RectTransform>()->AnchoredPosition().x, 80 + 12 * 160);
    EXPECT_FLOAT_EQ(Row()->content->Child(1).As<RectTransform>()->AnchoredPosition().x, 240);

    ASSERT_TRUE(Play("tap Trucks\n wait 0.3"));
    EXPECT_EQ(Row()->movement, ScrollView::Movement::Clamped);
    // This category needs fewer cells, so one that the crates used must be off.
    EXPECT_FALSE(Row()->content->Child(1)->ActiveSelf());
}

TEST_F(BuildGameTest, OnlyTheChosenCategoryIsLarge) {
    const auto widthOf = [](const char* cell) { return RectTransform::Of(*SceneObject::Find(cell))->Width(); };
    EXPECT_GT(widthOf("Trucks"), widthOf("Crates"));
    ASSERT_TRUE(Play("tap Crates\n wait 0.3"));
    EXPECT_LT(widthOf("Trucks"), widthOf("Crates"));
}

TEST_F(BuildGameTest, TwoFingersTurnAnItem) {
    // Finger 1 stays while finger 2 rises from the same height. On a 16:9 screen the line between
    // them turns by about 39 degrees, in the middle of the range checked below.
    ASSERT_TRUE(Play(R"(tap Crates
                        wait 0.3
                        drag Cell 0.5,0.5 0.3
                        wait 1.5
                        down 1 0.46,0.385
                        down 2 0.54,0.385
                        move 2 0.54,0.5 0.5)"));
    EXPECT_GT(FindComponent<PhysicItem>()->GetTransform().EulerAngles().z, 20);
    EXPECT_LT(FindComponent<PhysicItem>()->GetTransform().EulerAngles().z, 60);
}

}  // namespace
}  // namespace DM
