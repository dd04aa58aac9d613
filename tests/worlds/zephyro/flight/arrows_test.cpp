/*
 * Steers the plane left and right over the day map and reads the alpha of the tutorial arrow's
 * group, which is 1 when the arrow shows and 0 when it is hidden.
 */
#include "engine/ui/canvas_group.h"
#include "support/app_test.h"
#include "worlds/zephyro/flight/flight_map/tutorial_arrow_controller.h"

using namespace Engine;

namespace {

class ArrowsTest : public AppTest {
protected:
    void Open() {
        ASSERT_TRUE(Play("options --scene flight_school/day --managers\n until visible PlayerZephyro\n wait 2"));
        // The arrow lives in the scene, so it can be looked up only after Play has loaded it;
        // Alpha must not be called before.
        arrow = FindComponent<TutorialArrowController>();
    }
    float Alpha() const { return arrow->tutorialArrowGroup->alpha; }

    Ref<TutorialArrowController> arrow;
};

TEST_F(ArrowsTest, OnlyALongFlightTheWrongWayShowsTheArrowAndALongFlightBackHidesIt) {
    Open();
    ASSERT_TRUE(Play("hold 0.05,0.5 2.5\n hold 0.95,0.5 4"));  // back in time: nothing shows
    EXPECT_FLOAT_EQ(Alpha(), 0);
    ASSERT_TRUE(Play("hold 0.05,0.5 7.5"));
    EXPECT_FLOAT_EQ(Alpha(), 1);
    ASSERT_TRUE(Play("hold 0.95,0.5 4"));
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(ArrowsTest, ALockedArrowIgnoresTheFlightUntilItIsForcedToShow) {
    Open();
    arrow->ForceHide();
    ASSERT_TRUE(Play("hold 0.05,0.5 7.5"));
    EXPECT_FLOAT_EQ(Alpha(), 0);
    ASSERT_TRUE(Play("hold 0.95,0.5 3"));  // the locked arrow makes no hide to hold back
    // Forcing it to show also overrides the earlier ForceHide; the second that follows leaves time
    // for the fade.
    arrow->ForceShow(false);
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

}  // namespace
