/*
 * Checks that a follower's zone moves when the object holding it is moved, by carrying that object
 * 300 units on and watching where the follower swims.
 */
#include "worlds/marisel/map/fish/followers.h"
#include "support/engine_test.h"

using namespace Engine;

namespace WX {
namespace {

using FollowersTest = EngineTest;

// A looping map carries a follower's place half a loop on: its zone goes with it, so it follows there.
TEST_F(FollowersTest, AFollowerWhosePlaceIsCarriedRoundFollowsInItsNewPlace) {
    const auto submarine = Spawn(
        "{name: Submarine, components: {WX.Manager.PlayerControllerMarisel: {}, WX.PlayerMovementMarisel: "
        "{followingSlotsParent: Slots}}, children: [{name: Slots, children: [{name: Slot, position: [3, 0]}]}]}");
    const auto place = Spawn(
        "{name: Place, position: [10, 0], children: [{name: Follower, components: {WX.FollowPlayerInZone: "
        "{movementType: All, speed: 5, startAndEndDistancesToAccelerate: [0, 2], followingZoneSize: [10, 10]}}}]}");
    const auto follower = place->GetTransform().FindChild("Follower")->Owner().GetComponent<FollowPlayerInZone>();
    Step(2);

    // The zone is 10 wide, so it reaches 5 to each side: from 5 to 15 at first, and from 305 to
    // 315 after the move. The slot sits 3 to the right of the submarine, at 315, just on the new
    // edge.
    place->GetTransform().SetPosition({310, 0, 0});
    submarine->GetTransform().SetPosition({312, 0, 0});
    for (int frame = 0; frame < 60; ++frame) {
        follower->OnUpdate();
        Step();
    }
    // Passing 313 shows that the follower really swam, as the move alone leaves it at 310. A zone
    // left behind would have ended at 15.
    EXPECT_GT(follower->GetTransform().Position().x, 313);
    EXPECT_LE(follower->GetTransform().Position().x, 315.01f) << "it keeps to its zone";
}

}  // namespace
}  // namespace WX
