/*
 * Plays whole work sites on the road, from driving up to the truck's release. The fixture opens a
 * map with a chosen truck, sets truck and camera down by the first site, and drives right until
 * the site reports the truck placed. Tests then work the tool with scripted fingers or direct
 * calls and look at the site's state, the sounds played and the truck's permissions. Tool
 * positions are taken relative to the truck, so they do not depend on where the site lies.
 */
#include "engine/audio/audio.h"
#include "engine/physics/target_joint.h"
#include "support/app_test.h"
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"
#include "worlds/dunmarrow/driving/events/hole_event_controller.h"
#include "worlds/dunmarrow/driving/events/multistate_object.h"
#include "worlds/dunmarrow/driving/events/svg_swap_color.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

// The values are passed on as the dunmarrow_car setting, so their order must match the game's
// numbering of trucks.
enum Truck { kDrill, kBulldozer, kExcavator, kCrane };

class WorkSiteTest : public AppTest {
protected:
    /// Opens that road, and puts the truck on the block that holds its first `Site`.
    template <class Site>
    Ref<Site> GoToFirst(Truck kind, int map) {
        // EXPECT is used because this function returns a value, and ASSERT can return only from a
        // void one. A failure here does not stop the lines below.
        EXPECT_TRUE(
            Play(fmt::format("options --scene dunmarrow/road --managers --set fixtures=proving_ground "
                             "--set dunmarrow_car={} --set dunmarrow_map={}\n until visible Arrow",
                             static_cast<int>(kind), map)));
        truck = Managers::DataDunmarrow::GetCar();
        const Ref<Site> first = FindComponent<Site>();
        // The offset is counted from the block, the site's parent, and not from the site itself:
        // 10 to the right and 3.3 up.
        const Vec2 place = Vec2(first->GetTransform().Parent()->Position()) + Vec2(10, 3.3f);
        truck->GetTransform().SetPositionXY(place);
        // The camera is moved along with the truck, as it would otherwise still be back at the
        // start of the road.
        FollowCameraDM::Main()->GetTransform().SetPositionXY(place);
        return first;
    }
    void ParkAtFirstSite(Truck kind, int map) {
        site = GoToFirst<CarEventTrigger>(kind, map);
        ASSERT_TRUE(Play("hold 0.95,0.1 until field Site DM.CarEventTrigger.isPlaced == true\n wait 1.5"));
    }
    Vec2 FromTruck(Vec2 world) const { return world - Vec2(truck->GetTransform().Position()); }
    // A site takes several things from the truck while it works, and the truck is free only when
    // the event is cleared and all three permissions are back.
    bool ChildHasTheTruckBack() const {
        return !truck->currentEvent && truck->carMove->allowCarMovement && truck->allowLifting &&
               truck->playBrakeSounds;
    }

    Ref<WheelJointCarMovement> truck;
    // Tests false once the site has been destroyed, which some tests use to see that it is gone.
    Ref<CarEventTrigger> site;
};

TEST_F(WorkSiteTest, TheTruckParksAtTheWorkPointAndTheDrivingFingerLeavesTheToolAlone) {
    site = GoToFirst<CarEventTrigger>(kCrane, 0);
    // Finger 1 goes down to drive and is never lifted, so it is still at the right edge when the
    // crane becomes usable. The claw staying within 3 units of the truck shows that it did not
    // follow.
    ASSERT_TRUE(Play("down 1 0.95,0.4\n until field Site DM.CarEventTrigger.isPlaced == true\n wait 3"));
    EXPECT_NEAR(FromTruck(site->GetTransform().Position()).x, 0, 0.6f);
    EXPECT_LT(FromTruck(site->pince->Position()).x, 3);
    EXPECT_FALSE(truck->IsInteractable());
    EXPECT_TRUE(Play("expect field Site/Hint TutorialControllerBase.updating == true"));
}

TEST_F(WorkSiteTest, TheShovelKeepsClearOfTheGroundAndTheCab) {
    ParkAtFirstSite(kExcavator, 0);
    ASSERT_TRUE(Play("tap 0.5,0.9"));
    // Each pair is a finger and the target expected for it, both as offsets from the truck. A
    // finger at y = -9 is lifted to -2, one behind the cab at x = -3 is pushed out to 7 low down
    // but only to 1 at height 8, and one at 60 is held at 17.29.
    const std::pair<Vec2, Vec2> fingersAndTargets[] = {
        {{9, -9}, {9, -2}}, {{-3, 1}, {7, 1}}, {{-3, 8}, {1, 8}}, {{60, 0}, {17.29f, 0}}};
    for (const auto& [finger, target] : fingersAndTargets) {
        site->ToolTouch(truck->GetTransform().Position() + Vec3(finger, 0));
        EXPECT_LT(Distance(FromTruck(site->toolTargetJoint->Target()), target), 0.05f) << finger.x << " " << finger.y;
    }
}

TEST_F(WorkSiteTest, OneTapIsOneBlowOnTheRock) {
    ParkAtFirstSite(kExcavator, 0);
    ASSERT_TRUE(Play("tap Rocktobreak\n wait 2"));
    EXPECT_EQ(site->rock->currentState, 1);
    // Two seconds of holding must move the rock on by a single state, from 1 to 2, just as the tap
    // did.
    ASSERT_TRUE(Play("hold Rocktobreak 2\n wait 1"));
    EXPECT_EQ(site->rock->currentState, 2);
}

TEST_F(WorkSiteTest, TheShovelStrikesAgainAfterItsFingerHasVanished) {
    ParkAtFirstSite(kExcavator, 0);
    ASSERT_TRUE(Play("down 1 Rocktobreak\n wait 1"));
    // Ends the tool's touch while finger 1 is still pressed. The late lift must not leave the
    // shovel deaf to the next tap.
    truck->toolInfo->ForceTouchEnd(false);
    EXPECT_TRUE(Play("up 1\n tap Rocktobreak until sound SFX/SITES/rock_burst 8"));
}

TEST_F(WorkSiteTest, ARockWithoutDebrisGivesTheTruckBackAsItTakesItsSiteAway) {
    ParkAtFirstSite(kExcavator, 0);
    // With both particle references empty there is no debris to wait for, so handing the truck
    // back must not hang on it.
    site->rock->touchParticles = site->rock->destroyParticles = {};
    ASSERT_TRUE(Play("tap Rocktobreak until sound SFX/SITES/rock_burst\n wait 0.1"));
    EXPECT_FALSE(site);
    EXPECT_TRUE(ChildHasTheTruckBack());
}

TEST_F(WorkSiteTest, TheDrillParksAtItsRockOnceAndStopsShakingWhenItEndsWithoutAnimation) {
    ParkAtFirstSite(kDrill, 0);
    site->rock->animateDestroy = false;
    // Either of two brake sounds may be played, so their counts are added. The total must grow by
    // exactly one while the drill works the rock.
    const auto brakings = [] { return Audio::TimesPlayed("brake_1") + Audio::TimesPlayed("brake_2"); };
    const auto before = brakings();
    ASSERT_TRUE(Play("down 1 Rocktobreak\n until sound SFX/SITES/rock_burst\n wait 3"));
    EXPECT_EQ(brakings(), before + 1);
    // Compared exactly, because a shake cut short could leave the body slightly tilted.
    EXPECT_EQ(truck->skeletonTransform->LocalRotation(), kNoRotation);
    EXPECT_TRUE(ChildHasTheTruckBack());
}

TEST_F(WorkSiteTest, AShovelThatIsStoppedDropsItsLoad) {
    ParkAtFirstSite(kExcavator, 1);
    ASSERT_TRUE(Play("hold Heap/Mud 0.5"));
    ASSERT_TRUE(site->IsToolFull());
    // The load hangs as a child of the shovel's tip, so its child count tells whether the shovel
    // still carries it.
    const Ref<Transform> tip = site->pelle->FindChild("Godet/BoutDePelle");
    EXPECT_EQ(tip->ChildCount(), 1);

    // Calling ToolMode interrupts the loaded shovel. Afterwards the load is gone and the site's
    // state is back at 0.
    FollowCameraDM::Main()->ToolMode();
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_EQ(tip->ChildCount(), 0);
    EXPECT_EQ(site->eventState, 0);
}

TEST_F(WorkSiteTest, AFingerOnTheWaitingTruckStillWorksTheTool) {
    ParkAtFirstSite(kCrane, 1);
    // The finger rests on the truck's own body, and the claw must still reach out beyond 12 units,
    // where the leftover driving finger kept it under 3.
    ASSERT_TRUE(Play("hold Body/Cache 0.6"));
    EXPECT_GT(FromTruck(site->pince->Position()).x, 12);
}

TEST_F(WorkSiteTest, AShovelThatHasGoneOverTheGutterComesBackThroughIt) {
    ParkAtFirstSite(kExcavator, 2);
    // The path goes up, across, down on the far side and back to the left, so the shovel has to
    // return past the gutter. If it stuck there it would stay more than 8 units from the truck and
    // the second drag could not fix the pipe.
    ASSERT_TRUE(Play("drag 0.35,0.5 0.35,0.85 0.6,0.85 0.6,0.55 0.4,0.3 3\n wait 0.5"));
    EXPECT_LT(FromTruck(site->toolRB->Position()).x, 8);
    EXPECT_TRUE(Play("drag 0.4,0.3 0.62,0.5 0.6\n until sound SFX/SITES/pipe_fixed 3"));
}

TEST_F(WorkSiteTest, TheHutTakesItsRoofsColorsAndTheNextSiteTakesOver) {
    ParkAtFirstSite(kCrane, 2);
    // The third roof coloring is set by hand and without a fade, so that index 3 on the other
    // object can only have come from the placed one.
    site->objectToPlace->GetComponent<SVGSwapColor>()->UpdateColors(3, false);
    ASSERT_TRUE(
        Play("drag Site/ObjectToPlace Site/ObjectToPlace Site/targetPointille 1.2\n"
             "until field SecondSite DM.CarEventTrigger.isPlaced == true"));
    EXPECT_EQ(site->objectToChange->GetComponent<SVGSwapColor>()->currentIndex, 3);
    EXPECT_EQ(truck->currentEvent->Name(), "SecondSite");
    // The second site already holds the truck, so finishing the first must not give its movement
    // back.
    EXPECT_FALSE(truck->carMove->allowCarMovement);
}

TEST_F(WorkSiteTest, AHoleThatIsLeftAloneFillsItselfAndFinishesOnce) {
    const auto hole = GoToFirst<HoleEventController>(kBulldozer, 1);
    int finishes = 0;
    hole->onFinished.Add(hole, [&] { ++finishes; });
    ASSERT_TRUE(Play("hold 0.95,0.1 until field Pit DM.HoleEventController.startEvent == true\n wait 10.3"));
    // A drop thrown in by hand while the hole is filling itself. It must not finish the hole on
    // the spot, nor cause a second finish later.
    hole->AddMud();
    EXPECT_FALSE(hole->finished);
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_EQ(hole->effect, 1);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace DM
