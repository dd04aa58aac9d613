/*
 * Drives trucks with scripted fingers and watches how the camera's position and orthographic size
 * answer. Most tests open the same proving road and read the camera through
 * FollowCameraDM::Main(), taking a value at rest before they disturb it. The parameterized test
 * opens the real road for pairs of screen and vehicle, and the last one lets the menu's strip run
 * for over a minute.
 */
#include "engine/render/camera.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "support/app_test.h"
#include "worlds/dunmarrow/driving/camera/fill_screenspace.h"
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
#include "worlds/dunmarrow/driving/camera/menu_map_generator.h"
#include "worlds/dunmarrow/driving/road/road_test.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

using DunmarrowCameraTest = AppTest;

// Waits two seconds after the truck appears, so that the tests start from a camera at rest.
constexpr char kOpenRoad[] = "options --scene proving_ground/proving_crane --managers\n until visible Truck\n wait 2";

TEST_F(DunmarrowCameraTest, LooksAheadAndWidensWithSpeedButStopsAtTheLeftLimit) {
    ASSERT_TRUE(Play(kOpenRoad));
    const Ref<FollowCameraDM> follow = FollowCameraDM::Main();
    // Viewport x of the truck: it falls when the camera moves ahead to the right, which is how
    // looking ahead is measured.
    const auto truckOnScreen = [&] { return follow->mainCam->WorldToViewport(follow->target->Position()).x; };
    const float atRest = truckOnScreen();
    EXPECT_NEAR(follow->mainCam->orthographicSize, 12, 0.1f);

    ASSERT_TRUE(Play("hold 0.9,0.5 3"));
    EXPECT_LT(truckOnScreen(), atRest - 0.05f);
    EXPECT_GT(follow->mainCam->orthographicSize, 13);

    // The new object stands at the origin, so the left limit is x = 0. Seven seconds of driving
    // left must end exactly on it, not a little past.
    follow->camMinPos = SceneObject::Create("CamMinPos");
    ASSERT_TRUE(Play("hold 0.05,0.5 7"));
    EXPECT_EQ(follow->GetTransform().Position().x, 0);
}

// Its glide after a stop ends, and its size's with it, so that the road can be kept as a still picture.
TEST_F(DunmarrowCameraTest, ComesToRestAfterTheTruckStops) {
    ASSERT_TRUE(Play(kOpenRoad));
    ASSERT_TRUE(Play("hold 0.9,0.5 2\n wait 7"));
    const Ref<FollowCameraDM> follow = FollowCameraDM::Main();
    const Vec3 place = follow->GetTransform().Position();
    const float size = follow->mainCam->orthographicSize;
    ASSERT_TRUE(Play("wait 1"));
    // Compared exactly, since a glide that still creeps by a tiny amount each frame would pass a
    // tolerance and yet never let the picture be kept.
    EXPECT_EQ(follow->GetTransform().Position(), place);
    EXPECT_EQ(follow->mainCam->orthographicSize, size);
}

TEST_F(DunmarrowCameraTest, StaysAtASavedPlaceForAMomentAndForgetsIt) {
    ASSERT_TRUE(Play(kOpenRoad));
    const auto data = Managers::DataDunmarrow::Instance();
    // The saved place has to be set before the new camera is made and told of its car. The camera
    // holds x = 70 at 0.4 seconds, has left for the truck by 0.7, and resets the saved place to
    // zero, so it is not used a second time.
    data->cameraPos = {70, 9, -10};
    const Ref<SceneObject> camera = Instantiate(Assets::Load<Template>("dunmarrow/road_camera"));
    camera->GetComponent<FollowCameraDM>()->OnCarInitialized(data->selectedCar->GetTransform());
    ASSERT_TRUE(Play("wait 0.4"));
    EXPECT_EQ(camera->GetTransform().Position().x, 70);
    ASSERT_TRUE(Play("wait 0.3"));
    EXPECT_LT(camera->GetTransform().Position().x, 60);
    EXPECT_EQ(data->cameraPos, Vec3(0));
}

TEST_F(DunmarrowCameraTest, ABackdropFillsTheView) {
    ASSERT_TRUE(Play(kOpenRoad));
    const auto picture = SceneObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
    picture->sprite = Assets::Load<Sprite>("dunmarrow/trucks#wheel");
    picture->AddComponent<FillScreenspace>();
    ASSERT_TRUE(Play("wait 0.1"));
    // Width and height are checked separately, so a wheel picture scaled to fit in one direction
    // alone would fail.
    EXPECT_NEAR(picture->WorldBounds().Size().x, Camera::Main()->VisibleRect().width, 0.1f);
    EXPECT_NEAR(picture->WorldBounds().Size().y, Camera::Main()->VisibleRect().height, 0.1f);
}

// One pairing of window size and vehicle number with the camera size expected from it; the number
// goes into the dunmarrow_car setting.
struct RestCase {
    const char* screen;
    int car;
    float size;  ///< at rest
};

class RoadViewTest : public RoadTest, public testing::WithParamInterface<RestCase> {};

// Three readings of one camera: within 0.1 of the rest size, more than 1 above it after two
// seconds of driving, and back within 0.1 five seconds later. For a rest size of 16 the middle
// reading must pass 17.
TEST_P(RoadViewTest, SizedForTheScreenAndTheVehicleItWidensWithSpeedAndComesBack) {
    ASSERT_TRUE(Open("dunmarrow/road", fmt::format("--size {} --set dunmarrow_car={} --set dunmarrow_map=0",
                                                   GetParam().screen, GetParam().car)));
    ASSERT_TRUE(Play("wait 4"));
    const Camera& camera = *FollowCameraDM::Main()->mainCam;
    EXPECT_NEAR(camera.orthographicSize, GetParam().size, 0.1f);
    ASSERT_TRUE(Play("hold 0.97,0.7 2"));
    EXPECT_GT(camera.orthographicSize, GetParam().size + 1);
    ASSERT_TRUE(Play("wait 5"));
    EXPECT_NEAR(camera.orthographicSize, GetParam().size, 0.1f);
}

// The crane and the city's truck get more room on a tablet, and the city a little more still.
INSTANTIATE_TEST_SUITE_P(Screens, RoadViewTest,
                         testing::Values(RestCase{"1024x768", 0, 16}, RestCase{"1024x768", 3, 17},
                                         RestCase{"1024x768", -1, 19}, RestCase{"1280x720", 3, 12},
                                         RestCase{"1600x720", 1, 12}));

TEST_F(DunmarrowCameraTest, TheMenuStripNeverRunsOut) {
    // No finger is played, so the truck drives by itself. After 70 seconds it must be beyond x =
    // 650, and a height above 2 shows that it still has ground under it.
    ASSERT_TRUE(Play("options --scene proving_ground/proving_strip --managers\n until visible Truck\n wait 70"));
    const Vec3 place = FindComponent<WheelJointCarMovement>()->GetTransform().Position();
    EXPECT_GT(place.x, 650);
    EXPECT_GT(place.y, 2);
}

}  // namespace
}  // namespace DM
