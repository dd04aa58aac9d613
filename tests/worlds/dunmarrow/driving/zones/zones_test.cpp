/*
 * Puts the car into and out of zones that slow it, carry it along or take over the camera, and
 * throws a loose prop. Each test opens the yard anew and moves the car by setting its x, then
 * waits for the zone to respond. What a zone changed on the car or the camera has to be undone
 * once the car has left.
 */
#include "../road/road_test.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "worlds/dunmarrow/driving/zones/hexley_trigger_behaviour.h"
#include "worlds/dunmarrow/driving/zones/physicstouch.h"

using namespace Engine;
using Zone = DM::HexleyTriggerBehaviour;

namespace {

class ZoneTest : public RoadTest {
protected:
    void SetUp() override { ASSERT_TRUE(Open("test_road/zone_yard")); }
};

TEST_F(ZoneTest, LeavingPutsEverythingBackAndStopsItsOneLoop) {
    // The car already stands in the bog when the scene opens, so the first round checks before any
    // move. Coming back to 0 makes the second visit, and the loop's count must rise by just one.
    for (const int visit : {1, 2}) {
        EXPECT_TRUE(Car().isSlowed);
        EXPECT_EQ(Car().slowedSpeed, 0.5f);
        EXPECT_EQ(Car().carRigidbody2D->GravityScale(), 3);
        EXPECT_EQ(Audio::TimesPlayed("mud_loop"), visit);

        PutCarAt(40);
        ASSERT_TRUE(Play("wait 3"));
        EXPECT_FALSE(Car().isSlowed);
        // Compared with what the car holds as its own starting values, so a change to its settings
        // does not break the test.
        EXPECT_EQ(Car().brakeTime, Car().startBreakTime);
        EXPECT_EQ(Car().carRigidbody2D->GravityScale(), Car().startingGravity);
        EXPECT_FALSE(Audio::IsPlaying("mud_loop"));

        PutCarAt(0);
        ASSERT_TRUE(Play("wait 2"));
    }
    // The second round ended with the car back in the bog, so finishing has to free it while it is
    // still inside.
    Named<Zone>("Bog").Finish();
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_FALSE(Car().isSlowed);
}

TEST_F(ZoneTest, AVehicleThatStopsOnABeltIsDrivenOffIt) {
    PutCarAt(95);
    ASSERT_TRUE(Play("wait 6"));
    EXPECT_GT(Car().GetTransform().Position().x, 115);
    // Once off the belt the car must be handed back, with no drive left over.
    EXPECT_FALSE(Car().autoMove);
    EXPECT_EQ(Car().moveDir, 0);
}

TEST_F(ZoneTest, AParkedCameraKeepsItsHeightAndFollowsAgainAfterwards) {
    const Camera& camera = *Camera::Main();
    const float height = camera.GetTransform().Position().y;
    PutCarAt(280);
    ASSERT_TRUE(Play("wait 3"));
    // The camera rests at 310 although the car stands at 280.
    EXPECT_NEAR(camera.GetTransform().Position().x, 310, 0.1f);
    EXPECT_NEAR(camera.GetTransform().Position().y, height, 0.5f);

    PutCarAt(400);
    ASSERT_TRUE(Play("wait 5"));
    EXPECT_NEAR(camera.GetTransform().Position().x, 400, 10);
    EXPECT_TRUE(Named<Zone>("Lookout").disabledBecauseFinished);
}

TEST_F(ZoneTest, TheCameraIsHandedToAParkingZoneAndBackWithoutAJolt) {
    const Transform& camera = Camera::Main()->GetTransform();
    Named<Zone>("Lookout").customCamPosition = Car().GetTransform();  // a mark that moves, as one between two cars does
    PutCarAt(200);
    ASSERT_TRUE(Play("wait 2\n down 1 0.95,0.5"));
    float lastX = camera.Position().x, lastStep = 0, largestChange = 0;
    // The time limit ends the loop if the car gets stuck, and the check after it then fails.
    while (Car().GetTransform().Position().x < 360 && Time::SinceSceneLoad() < 30) {
        ASSERT_TRUE(Play("wait 0.016"));
        const float step = camera.Position().x - lastX;
        // The jolt is the change between two steps: going from 0.5 a frame to 0.2 counts as 0.3.
        // `lastStep` begins at 0, so the first step counts in full.
        largestChange = std::max(largestChange, std::abs(step - lastStep));
        lastX = camera.Position().x;
        lastStep = step;
    }
    EXPECT_GT(Car().GetTransform().Position().x, 360) << "the car drove through the zone";
    // In units a frame: 0.28 as the zone takes the camera over, and 0.5 when it used to stop it dead.
    EXPECT_LT(largestChange, 0.35f);
}

TEST_F(ZoneTest, APropSleepsUntilSeenIsThrownAndGoesWhenLeftBehind) {
    const Ref<DM::Physicstouch> crate = Named<DM::Physicstouch>("Crate");
    EXPECT_FALSE(crate->hasBeenActivated);
    PutCarAt(498);
    ASSERT_TRUE(Play("wait 3\ndown 0 Crate\nmove 0 0.7,0.5 0.3"));
    EXPECT_TRUE(crate->isLifted);
    ASSERT_TRUE(Play("move 0 0.7,0.95 0.05\nup 0"));
    EXPECT_FALSE(crate->isLifted);
    // The throw is capped at 40, with a little room for rounding.
    EXPECT_LE(glm::length(crate->GetComponent<RigidBody>()->Velocity()), 40.01f);

    PutCarAt(600);
    ASSERT_TRUE(Play("wait 0.2"));
    // The reference turns false once the crate is destroyed.
    EXPECT_FALSE(crate);
}

}  // namespace
