/*
 * Checks the screen geometry: aspect ratios, the visible rectangle in world units and the
 * conversion between positions and percentages. The tests set a screen size, move or change the
 * fixture's camera and compare the results. At 2000 by 1000 the orthographic view reaches from -10
 * to 10 in x and from -5 to 5 in y, which the numbers below build on.
 */
#include "framework/input/screen_info.h"

#include "engine/render/screen.h"
#include "support/touch_test.h"

using namespace Engine;
using namespace QY::Functions::ScreenInfo;
using ScreenInfoTest = TouchTest;

TEST_F(ScreenInfoTest, RatiosExtrapolateAndFallBackWithoutACamera) {
    Screen::SetSize(1920, 1080);
    EXPECT_TRUE(IsInBigRatio());
    Screen::SetSize(1340, 1000);
    EXPECT_FALSE(IsInBigRatio());
    EXPECT_NEAR(GetLerpedValueDependingOnRatio(3, 5), 3, 1e-4);
    Screen::SetSize(2000, 1000);
    // A ratio of 1.34 gives the first value, 3, and 2.0 goes past the second, 5, so the
    // interpolation is not clamped.
    EXPECT_GT(GetLerpedValueDependingOnRatio(3, 5), 6);
    DestroyImmediate(camera);
    // The screen is still 2:1, so 16:9 is the fallback for a missing camera.
    EXPECT_FLOAT_EQ(GetAspectRatio(), 16.0f / 9);
    ExpectErrors({"No cam to check screen ratio"});
}

TEST_F(ScreenInfoTest, EdgesAreOutsideAndTheRectangleIsRefreshedOnlyOnRequest) {
    Screen::SetSize(2000, 1000);
    const Transform& origin = SceneObject::Create("Origin")->GetTransform();
    // The second vector is the half size: the first box ends at -11 + 1 = -10, exactly on the left
    // edge, and the other at -11, clearly outside.
    const Bounds touching{{-11, 0, 0}, Vec3(1)}, beyond{{-12, 0, 0}, Vec3(1)};
    EXPECT_FALSE(IsInsideScreen(origin, touching) || OutsideScreenBackwards(origin, touching));
    EXPECT_TRUE(OutsideScreenBackwards(origin, beyond));
    EXPECT_FALSE(OutsideScreenFromOneXSide(origin, beyond, false));

    camera->GetTransform().SetPositionX(-1);
    // The camera now sees down to -11, but without a refresh the old rectangle is used and the box
    // still counts as outside.
    EXPECT_FALSE(IsInsideScreen(origin, touching, false));
    EXPECT_TRUE(IsInsideScreen(origin, touching, true));

    camera->orthographic = false;
    Calculate(0);
    // 5.7735 is 10 · tan 30°, the half height that a 60 degree view has at a distance of ten.
    EXPECT_NEAR(Visible().maxY, 5.7735f, 1e-3);
}

TEST_F(ScreenInfoTest, PercentagesRoundHalvesToEvenAndPlaceByAPivot) {
    Screen::SetSize(2000, 1000);
    // 250 of 2000 is 12.5 %, which rounds to 12, and 135 of 1000 is 13.5 %, which rounds to 14.
    EXPECT_EQ(GetScreenPositionInPorcentage({250, 135, 0}, false, true), Vec3(12, 14, 0));
    EXPECT_NEAR(GetXScreenPositionInPorcentage(Vec3(15, 0, 0)), 125, 1e-3);
    // The right edge is x = 10. The bottom is y = -5, and the pivot at the lower centre lifts the
    // middle by the half height 2 to -3. The box's own centre of 9 has no influence.
    const Vec3 place = SetScreenPositionInPorcentage(100, 0, {Vec3(9), Vec3(2)}, BoundPosition::downCenter, 4);
    EXPECT_LT(glm::distance(place, Vec3(10, -3, 4)), 1e-3);
}
