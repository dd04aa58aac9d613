/*
 * Checks that the map joins up with itself, so that swimming past one end brings the submarine in
 * at the other. The scene has a start at x 0, a middle at 150 and an end at 300, with a
 * teleporter, a following camera and a submarine. Each test places the submarine near an end,
 * sends it across, and measures where it comes out. A jump is worth 300 units and has to carry the
 * submarine's target and pooled objects along with it.
 */
#include "engine/pool/pools.h"
#include "support/engine_test.h"
#include "worlds/marisel/map/camera/camera_map_marisel.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"

using namespace Engine;

namespace WX {
namespace {

class EndlessMapTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        submarine = Spawn(
            "{name: Submarine, components: {WX.Manager.PlayerControllerMarisel: {}, WX.PlayerMovementMarisel: {}}}");
        Spawn(
            "{name: Lines, components: {WX.ClamperTopBottomPositions: {Type: Camera, topPos: Top, bottomPos: Bottom}}, "
            "children: [{name: Top, position: [0, 5]}, {name: Bottom, position: [0, -5]}]}");
        camera = Spawn(
            "{name: Rig, tag: MainCamera, position: [0, 0, -10], components: {Camera: {orthographicSize: 12}, "
            "WX.Manager.CameraMapMarisel: {}}}");
        Spawn("{name: Start, tag: StartMapPosition}");
        Spawn("{name: Middle, tag: MiddleMapPosition, position: [150, 0]}");
        Spawn("{name: End, tag: EndMapPosition, position: [300, 0]}");
        Spawn(
            "{name: Teleporter, components: {WX.TeleportPlayerAndCamera: {teleportPosition: Line}}, children: [{name: "
            "Line}]}");
        movement = submarine->GetComponent<PlayerMovementMarisel>();
        Step(2);
    }

    /// Puts the submarine and the camera there, and lets the teleporter take its side.
    void Place(float x) {
        submarine->GetTransform().SetPosition({x, 0, 0});
        camera->GetTransform().SetPosition({x, 0, -10});
        // The submarine and the camera are moved together before these steps, so the teleporter
        // sees both on the same side.
        Step(2);
    }

    Ref<SceneObject> submarine;
    Ref<SceneObject> camera;
    Ref<PlayerMovementMarisel> movement;
};

TEST_F(EndlessMapTest, PastTheEndTheSubmarineGoesOnFromTheStartAndSoDoesWhereItWasSent) {
    Place(296);
    // The coin comes from a pool because pooled objects are what the jump carries. It lies at 298,
    // close to the end.
    const auto pooled = Pools::Take(MakeTemplate("{name: Coin}"), {.position = Vec3(298, 1, 0)});
    Step(1);
    // The target lies 20 beyond the end. Carried back by 300 it becomes 20, which is where the
    // submarine must settle.
    movement->GoToPosition({320, 0, 0});
    float lowest = 1000;
    for (int frame = 0; frame < 240; ++frame) {
        Step(1);
        // The lowest x over the whole swim is kept, since a jump that threw the submarine to the
        // wrong side of the start would not show in the final position.
        lowest = std::min(lowest, submarine->GetTransform().Position().x);
    }
    const float x = submarine->GetTransform().Position().x;
    EXPECT_NEAR(x, 20, 0.5f) << "it swims on to where it was sent, carried by the jump";
    EXPECT_GT(lowest, 0);
    EXPECT_NEAR(camera->GetTransform().Position().x, x, 3);
    ASSERT_TRUE(pooled);
    // One jump takes the coin from 298 to -2. A second shift would put it at -302.
    EXPECT_NEAR(pooled->GetTransform().Position().x, -2, 0.01f) << "the pooled coin travels with the jump, no further";
}

TEST_F(EndlessMapTest, BeforeTheStartTheSubmarineComesOutAtTheEnd) {
    Place(4);
    // The same sum the other way: -10 plus 300 is 290.
    movement->GoToPosition({-10, 0, 0});
    Wait(4);
    EXPECT_NEAR(submarine->GetTransform().Position().x, 290, 0.5f);
}

}  // namespace
}  // namespace WX
