/*
 * Follows a second vehicle, held in the manager's `pnjGO`, through its meetings with the player's
 * car. The tests set the car down at one x after another, let the game run for some seconds and
 * then read the friend's place, its active state and its drive. What a later visit shows depends
 * on the earlier ones, so their order within a test matters.
 */
#include "../road/road_test.h"
#include "worlds/dunmarrow/driving/npc/generate_pnj.h"
#include "worlds/dunmarrow/driving/npc/pnj_follow_player.h"
#include "worlds/dunmarrow/driving/npc/pnj_manager_dunmarrow.h"

using namespace Engine;
using DM::GeneratePNJ;
using Manager = DM::PNJManagerDunmarrow;

namespace {

class PNJTest : public RoadTest {
protected:
    void SetUp() override { ASSERT_TRUE(Open("test_road/friend_yard")); }

    static SceneObject& Friend() { return *Manager::Instance()->pnjGO; }
    static DM::WheelJointCarMovement& Vehicle() { return *Friend().GetComponent<DM::WheelJointCarMovement>(); }
    static float FriendX() { return Friend().GetTransform().Position().x; }

    // The car jumps to x, so nothing that lies between is driven over.
    testing::AssertionResult Visit(float x, float seconds) {
        PutCarAt(x);
        return Play(fmt::format("wait {}", seconds));
    }
};

TEST_F(PNJTest, ItWaitsUnseenThenComesFollowsAndLeaves) {
    EXPECT_FALSE(Friend().ActiveSelf());
    EXPECT_TRUE(Manager::Character().hasCache);

    ASSERT_TRUE(Visit(15, 1));
    EXPECT_NEAR(FriendX(), 30, 0.5f);
    ASSERT_TRUE(Visit(80, 8));
    // The friend trails the car by about 15: with the car at 80, anything from 62 to 68 passes.
    EXPECT_NEAR(FriendX(), 80 - 15, 3);
    EXPECT_NEAR(SceneObject::Find("Between")->GetTransform().Position().x, 80, 0.5f);

    ASSERT_TRUE(Visit(105, 0.1f));
    ASSERT_TRUE(Play("until sound J_HEXLEY_Event_Finished 2\nwait 16"));
    EXPECT_FALSE(Friend().ActiveSelf());
}

TEST_F(PNJTest, TheNextSiteKeepsItStandingUntilItIsSentOff) {
    ASSERT_TRUE(Visit(15, 1));
    ASSERT_TRUE(Visit(80, 1));
    ASSERT_TRUE(Visit(200, 2));
    ASSERT_FALSE(FindComponent<DM::PNJFollowPlayer>());

    ASSERT_TRUE(Visit(260, 12));
    EXPECT_TRUE(Friend().ActiveSelf());
    EXPECT_NEAR(FriendX(), 300, 1);

    ASSERT_TRUE(Visit(286, 4));
    EXPECT_FALSE(Friend().ActiveSelf());
    EXPECT_FALSE(Vehicle().autoMove);
}

TEST_F(PNJTest, OneThatIsStuckOnScreenKeepsAFiniteDrive) {
    ASSERT_TRUE(Visit(15, 1));
    ASSERT_TRUE(Visit(90, 8));
    Friend().GetTransform().SetPositionX(110);
    Vehicle().carRigidbody2D->SetFrozen(Freeze::All);
    // Frozen and without speed, the friend cannot move from 110, just ahead of the car at 105,
    // however long it is driven.
    Vehicle().maxFwdSpeed = 0;
    ASSERT_TRUE(Visit(105, 16));
    EXPECT_EQ(Vehicle().moveDir, 1000);
}

TEST_F(PNJTest, AGeneratorThatAsksDuringTheLoadGetsThatOneVehicle) {
    DestroyImmediate(Friend());
    Manager::AssignPNJ({Manager::Instance()->GetTransform(), true});
    Named<GeneratePNJ>("First").GenerateThePNJ();
    ASSERT_TRUE(Play("wait 1"));

    // Inactive ones count too, so a hidden second friend would make three with the player's car.
    EXPECT_EQ(FindComponents<DM::WheelJointCarMovement>(Inactive::Include).size(), 2u);
    EXPECT_TRUE(Named<GeneratePNJ>("First").pnjGenerated);
    EXPECT_TRUE(Friend().ActiveSelf());
    EXPECT_NEAR(FriendX(), 30, 0.5f);
}

}  // namespace
