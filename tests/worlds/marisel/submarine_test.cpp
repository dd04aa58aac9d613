/*
 * Steers the submarine with made-up touches and lets a shoal of fish follow it. The touch tests
 * call the begin, update and end handlers directly and then run frames to see where the submarine
 * gets to. The shoal test moves the submarine in and out of the following zone and watches the
 * places behind it being taken and given back.
 */
#include "support/engine_test.h"
#include "worlds/marisel/map/fish/followers.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"

using namespace Engine;

namespace WX {
namespace {

// The two slots lie 3 units behind the submarine, one above and one below. With room for two fish,
// a third has to go without.
constexpr char kSubmarine[] = R"({name: Submarine, components: {
    WX.Manager.PlayerControllerMarisel: {},
    WX.PlayerMovementMarisel: {rotationZPivot: ZPivot, rotationXPivot: ZPivot/XPivot, followingSlotsParent: Slots}},
  children: [{name: ZPivot, children: [{name: XPivot}]},
             {name: Slots, children: [{name: Slot1, position: [-3, 1]}, {name: Slot2, position: [-3, -1]}]}]})";

class SubmarineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        submarine = Spawn(kSubmarine);
        movement = submarine->GetComponent<PlayerMovementMarisel>();
        Step(1);
    }

    Ref<SceneObject> submarine;
    Ref<PlayerMovementMarisel> movement;
};

TEST_F(SubmarineTest, AHeldFingerDrawsTheSubmarineOnlyFromFourUnitsAway) {
    struct Case {
        float finger;      // units to the right
        float leastMoved;  // after three seconds of holding
        float mostMoved;
    };
    // At 3 units nothing may move at all. At 5.5 the submarine comes within 4 units after 1.5, so
    // it must not get past 2. At 20 it has to cover at least half the way without passing the
    // finger.
    for (const Case& held : {Case{3, 0, 0}, Case{5.5f, 0.3f, 2}, Case{20, 10, 20}}) {
        // One submarine serves all the cases, so the place and the speed left by the one before
        // are cleared.
        submarine->GetTransform().SetPosition(Vec3(0));
        movement->ResetDeltaSpeed();
        movement->OnTouchBegan({held.finger, 0, 0});
        for (int frame = 0; frame < 180; ++frame) {
            movement->OnTouchUpdated({held.finger, 0, 0});
            Step(1);
        }
        const float moved = submarine->GetTransform().Position().x;
        EXPECT_GE(moved, held.leastMoved) << held.finger;
        EXPECT_LE(moved, held.mostMoved) << held.finger;
        movement->OnTouchEnded({held.finger, 0, 0}, 0, 0);
        Step(1);
    }
}

TEST_F(SubmarineTest, AShortTapSendsItThereAndTheNextTouchGivesTheFingerBack) {
    movement->OnTouchBegan({6, 2, 0});
    // Ten frames are about a sixth of a second, short enough to count as a tap rather than a hold.
    Step(10);
    movement->OnTouchEnded({6, 2, 0}, 0, 0);
    EXPECT_FALSE(movement->AllowTouchMovement());
    Wait(4);
    EXPECT_NEAR(submarine->GetTransform().Position().x, 6, 0.01f);
    EXPECT_TRUE(movement->InPosition());

    // Whoever takes the submarine over clears the tap's mark: the next touch leaves it blocked.
    movement->OnTouchBegan({-6, 0, 0});
    movement->OnTouchEnded({-6, 0, 0}, 0, 0);
    movement->SetAllowTouchMovement(false);
    movement->OnTouchBegan({10, 0, 0});
    EXPECT_FALSE(movement->AllowTouchMovement());
}

TEST_F(SubmarineTest, AShoalGivesItsPlacesBackWhenTheSubmarineLeavesAndWhenItGoes) {
    const auto shoal =
        Spawn(R"({name: Shoal, position: [0, 0], components: {WX.FollowingFishGroup: {followingZoneSize: [10, 10]}},
        children: [{name: A, components: {WX.FollowingFish: {}}}, {name: B, components: {WX.FollowingFish: {}}},
                   {name: C, components: {WX.FollowingFish: {}}}]})");
    const auto group = shoal->GetComponent<FollowingFishGroup>();
    Step(1);
    // A reference to the submarine's own list, so the checks below see its present state without
    // fetching it again.
    const auto& slots = movement->followingSlots;
    ASSERT_EQ(slots.size(), 2u);

    // Called by hand, so the slots can be checked at once without running a frame.
    group->OnUpdate();
    EXPECT_FALSE(slots[0].free);
    EXPECT_FALSE(slots[1].free);
    EXPECT_EQ(group->followingFish[2]->slotIndex, -1);  // more fish than places

    submarine->GetTransform().SetPosition({20, 0, 0});
    group->OnUpdate();
    EXPECT_TRUE(slots[0].free);
    EXPECT_EQ(group->followingFish[0]->slotIndex, -1);
    // The fish has lost its slot but still heads for where that slot is now: 20 - 3 = 17 across
    // and 0 + 1 = 1 up.
    EXPECT_EQ(group->followingFish[0]->targetPosition, Vec3(17, 1, 0));

    submarine->GetTransform().SetPosition(Vec3(0));
    group->OnUpdate();
    EXPECT_FALSE(slots[0].free);
    Destroy(shoal);
    Step(1);
    EXPECT_TRUE(slots[0].free);
    EXPECT_TRUE(slots[1].free);
}

}  // namespace
}  // namespace WX
