/*
 * Plays the day map of the flight school by script and checks the flight through the state and
 * modules that the game manager shares, not through pictures, save for the body sprite's name.
 * Each test calls Open first, because it fills both references once the plane is visible. From
 * there a test either calls the player's controllers directly or holds finger 1 near the right
 * edge to fly, lets go to glide, and compares values after a wait.
 */
#include "engine/render/trail_renderer.h"
#include "engine/render/vector_renderer.h"
#include "support/app_test.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"
#include "worlds/zephyro/flight/player/trails_plane_controller.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

class FlightTest : public AppTest {
protected:
    void Open(const std::string& size = "1280x720") {
        ASSERT_TRUE(Play("options --scene flight_school/day --managers --size " + size +
                         "\n until visible PlayerZephyro\n wait 3"));
        state = GameManagerZephyro::Instance()->State;
        modules = state->PlayerModules;
    }
    std::string BodyPicture() const { return PlayerControllerZephyro::MovementController()->bodyRend->sprite->Name(); }

    AssetRef<GameZephyroState> state;
    AssetRef<PlayerZephyroModularData> modules;
};

TEST_F(FlightTest, OfPlanesAskedForOneAfterAnotherTheLastIsPutOn) {
    Open();
    // The rows run on one opened scene, so each starts with the vehicle that the row before it
    // left on.
    const std::vector<std::vector<std::string>> requests = {
        {"zp_helicopter", "zp_balloon"},           // the helicopter's data may well arrive first
        {"zp_helicopter", "zp_plane"},             // back to the plane in use while the helicopter loads
        {"zp_balloon", "zp_balloon", "zp_plane"},  // a repeat changes nothing
    };
    for (const auto& codes : requests) {
        // No frame is played between the requests of a row, so they all stand open together and
        // the data may arrive in another order than it was asked for.
        for (const auto& code : codes) PlayerControllerZephyro::ChangePlane(code);
        ASSERT_TRUE(Play("wait 1"));
        EXPECT_EQ(state->CurrentPlane->Code(), codes.back());
        EXPECT_EQ(modules->IsBalloon->IsTrue(), codes.back() == "zp_balloon");
        // Four letters after the "zp_" must begin the sprite's name: "zp_balloon" gives "ball" and
        // "zp_plane" gives "plan".
        EXPECT_EQ(BodyPicture().substr(0, 4), codes.back().substr(3, 4)) << BodyPicture();
    }
}

TEST_F(FlightTest, ThePlaneSpeedsUpToItsCruiseAndGlidesBackToItsSlowest) {
    Open();
    const float top = state->CurrentPlane->Movement->targetSpeed * 0.016f;
    const float slowest = top * state->CurrentPlane->Movement->constantSpeedWhenNoTouchRelative;
    ASSERT_TRUE(Play("down 1 0.98,0.5\n wait 5"));
    EXPECT_NEAR(modules->CurrentSpeed->value(), top, top * 0.02f);
    // The normalized speed runs from the slowest speed to the cruise, so it reads 0 at the end of
    // the glide below even though the plane may still be moving.
    EXPECT_FLOAT_EQ(modules->CurrentSpeedNormalized->value(), 1);
    ASSERT_TRUE(Play("up 1\n wait 8"));
    EXPECT_NEAR(modules->CurrentSpeed->value(), slowest, slowest * 0.05f);
    EXPECT_FLOAT_EQ(modules->CurrentSpeedNormalized->value(), 0);
}

TEST_F(FlightTest, ATrailFollowsEachFlightAndIsUsedAgainOnceItHasFaded) {
    Open();
    const auto trails = PlayerControllerZephyro::TrailsController();
    ASSERT_TRUE(Play("down 1 0.98,0.5\n wait 2"));
    const auto first = trails->CurrentTrail();
    ASSERT_TRUE(first);
    EXPECT_TRUE(trails->withTrail);
    EXPECT_GT(first->time, 0.3f);
    EXPECT_LT(Distance(Vec2(first->GetTransform().Position()),
                       Vec2(PlayerControllerZephyro::SceneObject()->GetTransform().Position())),
              3);

    // Half a second is too short for the first trail to fade, so the new flight has to take a
    // second one. Once both have faded there are two spares, and the next flight takes the first
    // again instead of making a third.
    ASSERT_TRUE(Play("up 1\n wait 0.5\n down 1 0.98,0.5\n wait 0.5"));  // the first one is still fading
    EXPECT_NE(trails->CurrentTrail(), first);
    ASSERT_TRUE(Play("up 1\n wait 1.5"));
    EXPECT_EQ(trails->SpareTrails(), 2);
    ASSERT_TRUE(Play("down 1 0.98,0.5\n wait 0.5"));
    EXPECT_EQ(trails->CurrentTrail(), first);
    EXPECT_TRUE(first->Owner().ActiveSelf());
}

TEST_F(FlightTest, ATabletSeesMoreOfTheSkyAndTheExtraCountsTwice) {
    Open("1024x768");
    const auto camera = state->CamModules;
    const float extra = camera->IpadRatioExtraSize->value();
    // The target already holds the extra once, and the size in use adds it again: an extra of 1
    // would give a target of 14 and a view of 15.
    EXPECT_FLOAT_EQ(camera->TargetSize->InitialValue, 13 + extra);
    ASSERT_TRUE(Play("wait 4"));  // the plane cruises too slowly to widen the view
    EXPECT_NEAR(camera->CurrentSize->value(), 13 + 2 * extra, 0.05f);
}

}  // namespace
}  // namespace ZEPHYRO
