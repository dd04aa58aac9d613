#include "engine/camera/virtual_camera.h"
#include "support/app_test.h"
#include "worlds/sirenford/truck/camera_controller_sirenford.h"

namespace {

using RoadCamera = AppTest;

constexpr const char* kWinterRoad = R"(options --set remote.map_block_order_id=1
include open/sirenford.play
tap Play
until scene Sirenford_Selection_Menu
until gone LoadingCanvas
wait 1
tap Next
wait 1.2
tap Next
wait 1.2
tap 0.5,0.3
until visible Map_Winter 3
wait 1
tap Map_Winter
until scene Sirenford_Game 10
until gone LoadingCanvas
)";

// After a stop the view's size and place glide to where they are going and then stay, so that the road can be kept as
// a still picture (a size left to its glide kept changing by a trace for a second longer); a drive sets them off again.
TEST_F(RoadCamera, ComesToRestAfterTheTruckStopsAndFollowsItAgain) {
    ASSERT_TRUE(Play(kWinterRoad));
    ASSERT_TRUE(Play("hold 0.9,0.5 3\n wait 3.5"));
    const Engine::Ref<Engine::VirtualCamera> camera = CameraControllerSirenford::Instance()->CameraRigCamera();
    ASSERT_TRUE(camera);
    const Engine::CameraState rested = camera->Shot();
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_EQ(camera->Shot().rawPosition, rested.rawPosition);
    EXPECT_EQ(camera->Shot().orthographicSize, rested.orthographicSize);

    ASSERT_TRUE(Play("hold 0.9,0.5 1"));
    EXPECT_GT(camera->Shot().rawPosition.x, rested.rawPosition.x + 1);
}

}  // namespace
