/*
 * Opens one view with several screen sizes and cars, compares the camera's size with the expected
 * one, and then taps a button to see which panel name is reported.
 */
#include "engine/render/camera.h"
#include "road_test.h"
#include "worlds/dunmarrow/driving/world/cloud_analytics.h"

namespace {

struct ScreenCase {
    const char* options;
    float cameraSize;
};

class ScreenPartsTest : public RoadTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenPartsTest, TheCameraFitsTheScreenAndAButtonNamesItsPanel) {
    ASSERT_TRUE(Open("test_road/tablet_view", GetParam().options));
    EXPECT_EQ(Engine::Camera::Main()->orthographicSize, GetParam().cameraSize);
    ASSERT_TRUE(Play("tap Buttons/Parents"));
    EXPECT_EQ(DM::CloudAnalytics::currentCloudScreen(), "forParents");
}

// Both the screen and the car count: car 3 goes from 7.7 to 9 on the squarer screen, where car 1
// gets 10.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenPartsTest,
                         testing::Values(ScreenCase{"--size 1280x720 --set dunmarrow_car=3", 7.7f},
                                         ScreenCase{"--size 1024x768 --set dunmarrow_car=3", 9},
                                         ScreenCase{"--size 1024x768 --set dunmarrow_car=1", 10}));

}  // namespace
