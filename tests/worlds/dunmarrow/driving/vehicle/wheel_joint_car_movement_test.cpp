/*
 * Drives, drops, throws and digs with a truck on proving grounds, using scripted fingers in screen
 * fractions from 0 to 1. `Open` loads a scene and fetches the truck, `Put` sets it down at a
 * chosen spot, and `HoldsUntilPast` presses a finger until the truck has come far enough. `truck`
 * is empty until `Open` has run, so each test calls that first.
 */
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"

#include "engine/assets/assets.h"
#include "support/app_test.h"
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

// The hill's left edge; with the length below it reaches from 290 to 354.
constexpr float kHillX = 290;
constexpr float kHillLength = 64;

class TruckTest : public AppTest {
protected:
    void Open(const std::string& look) {
        ASSERT_TRUE(
            Play("options --scene proving_ground/proving_" + look + " --managers\n until visible Truck\n wait 1"));
        truck = Managers::DataDunmarrow::GetCar();
    }
    void Put(Vec2 place, float degrees = 0) {
        truck->GetTransform().SetPositionXY(place);
        truck->carRigidbody2D->SetRotation(degrees);
        // The camera jumps along, so that it need not catch up before the next finger touches the
        // screen.
        FollowCameraDM::Main()->GetTransform().SetPositionXY(place + Vec2(3, 4));
    }
    Vec2 Place() const { return truck->GetTransform().Position(); }
    // Folds the body's rotation into the shortest signed angle, so that 350 degrees count as -10.
    float Tilt() const { return DeltaAngle(0, truck->carRigidbody2D->Rotation()); }
    bool HoldsUntilPast(Vec2 finger, float x, int seconds) {
        EXPECT_TRUE(Play(fmt::format("down 1 {},{}", finger.x, finger.y)));
        // Looks four times a second and stops early once x is passed; 25 seconds allow 100 looks.
        // The finger is lifted in either case, so that a failed drive does not leave it down for
        // the next one.
        for (int i = 0; i < seconds * 4 && Place().x < x; ++i) EXPECT_TRUE(Play("wait 0.25"));
        EXPECT_TRUE(Play("up 1"));
        return Place().x >= x;
    }

    Ref<WheelJointCarMovement> truck;
};

TEST_F(TruckTest, TheSidesOfTheScreenDrive) {
    Open("crane");
    // The drive grows towards the edges, from 0.5 at 0.72 to 1 at 0.9, and is negative on the
    // left. High up at 0.9 the middle and the left give none.
    const std::pair<Vec2, float> cases[] = {{{0.9f, 0.5f}, 1}, {{0.8f, 0.5f}, 0.667f},  {{0.72f, 0.5f}, 0.5f},
                                            {{0.5f, 0.9f}, 0}, {{0.2f, 0.5f}, -0.667f}, {{0.1f, 0.5f}, -1},
                                            {{0.1f, 0.9f}, 0}};
    for (const auto& [place, drive] : cases) EXPECT_NEAR(truck->carMove->DriveAt(place), drive, 0.001f) << place.x;
}

TEST_F(TruckTest, GetsBackOnItsWheelsHoweverItFalls) {
    Open("crane");
    for (const float x : {0.f, 52.f, 96.f, 190.f, 198.f}) {
        for (const float degrees : {80.f, 130.f, 180.f, 230.f, 280.f}) {
            Put({x, 14}, degrees);
            ASSERT_TRUE(Play("wait 5"));
            // It may come to rest with one wheel on the tip of the ramp.
            EXPECT_TRUE(truck->isGrounded && std::abs(Tilt()) < 55) << x << " " << degrees << ": " << Tilt();
        }
    }
}

TEST_F(TruckTest, ComesBackFromBelowTheGround) {
    Open("crane");
    Put({0, -30});
    ASSERT_TRUE(Play("wait 7"));
    EXPECT_NEAR(Place().y, 3.1f, 0.5f);
}

TEST_F(TruckTest, AThrowIsGentleAndAVanishedFingerLetsGo) {
    Open("crane");
    ASSERT_TRUE(Play("down 1 Truck/Body\n move 1 0.9,0.9 0.2\n up 1"));
    EXPECT_LT(glm::length(truck->carRigidbody2D->Velocity()), 9);

    ASSERT_TRUE(Play("wait 3\n down 1 Truck/Body\n move 1 0.5,0.7 0.3"));
    EXPECT_TRUE(truck->isLifted);
    // The finger is still down here, with no `up` to end the lift, so the truck has to let go by
    // itself.
    Managers::TouchManagerDM::Instance()->allowTouch = false;
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_FALSE(truck->isLifted);
}

TEST_F(TruckTest, AnUntouchableTruckIsNotLifted) {
    Open("crane");
    truck->SetIsInteractable(false);
    // The touch below must neither lift the truck nor end this automatic drive.
    truck->SetAutomaticDrive(true, 0.1f);
    ASSERT_TRUE(Play("down 1 Truck/Body\n wait 0.2"));
    EXPECT_FALSE(truck->isLifted);
    EXPECT_TRUE(truck->autoMove);
}

TEST_F(TruckTest, AnyFingerOnTheRightGetsThroughTheHill) {
    Open("drill");
    for (const Vec2& finger : {Vec2(0.95f, 0.03f), Vec2(0.72f, 0.2f), Vec2(0.9f, 0.6f), Vec2(0.72f, 0.97f)}) {
        Put({kHillX - 15, 3.3f});
        // From 275 the truck has to pass 290 + 64 + 12 = 366, well clear of the hill's far side.
        EXPECT_TRUE(HoldsUntilPast(finger, kHillX + kHillLength + 12, 25))
            << finger.y << " at " << Place().x << "," << Place().y;
        ASSERT_TRUE(Play("wait 2"));
        EXPECT_FALSE(truck->isDigging);
    }
}

TEST_F(TruckTest, TheDrillTurnsRoundInTheSoilAndLeavesFacingRight) {
    Open("drill");
    Put({kHillX - 15, 3.3f});
    ASSERT_TRUE(HoldsUntilPast({0.9f, 0.5f}, kHillX + 20, 10));
    ASSERT_TRUE(Play("wait 0.5\n down 1 0.05,0.35\n wait 0.6"));
    EXPECT_TRUE(truck->isDigging);
    // A negative x scale is the mirrored truck, facing left.
    EXPECT_LT(truck->GetTransform().LocalScale().x, 0);
    // The left finger stays down until the drill is out of the soil; only then is it lifted, and
    // the truck must face right again at its full scale.
    ASSERT_TRUE(Play("until field Truck DM.WheelJointCarMovement.isDigging == false 10\n up 1\n wait 3"));
    EXPECT_FLOAT_EQ(truck->GetTransform().LocalScale().x, 1);
    EXPECT_NEAR(Place().y, 3.1f, 0.5f);
    EXPECT_TRUE(HoldsUntilPast({0.9f, 0.5f}, kHillX + kHillLength, 20));
}

TEST_F(TruckTest, AFriendFollowsTheDrillThroughTheHill) {
    Open("drill");
    Put({kHillX - 15, 3.3f});
    truck->digZoneWithPNJ = true;
    // Starts 15 behind the truck, which was put down at `kHillX - 15`.
    const auto follower =
        Instantiate(Assets::Load<Template>("proving_ground/follower"), {.position = Vec3(kHillX - 30, 3.3f, 0)})
            ->GetComponent<WheelJointCarMovement>();
    follower->SetAutomaticDrive(true, 0.8f);
    ASSERT_TRUE(HoldsUntilPast({0.9f, 0.35f}, kHillX + 35, 10));
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_TRUE(follower->isDigging);
    // Anything from 5 to 13 behind the truck passes.
    EXPECT_NEAR(follower->GetTransform().Position().x, Place().x - 9, 4) << "it waits close behind";

    ASSERT_TRUE(HoldsUntilPast({0.9f, 0.35f}, kHillX + kHillLength + 30, 15));
    ASSERT_TRUE(Play("until field Follower DM.WheelJointCarMovement.isDigging == false 10\n wait 3"));
    // At least 352, which is 2 short of the hill's end at 354.
    EXPECT_GT(follower->GetTransform().Position().x, kHillX + kHillLength - 2);
    EXPECT_TRUE(follower->isGrounded);
}

TEST_F(TruckTest, NoMischiefKeepsItFromGettingOn) {
    Open("drill");
    for (const float x : {20.f, 100.f, 185.f, kHillX - 10, kHillX + 20, kHillX + 25}) {
        Put({x, 12});
        ASSERT_TRUE(Play("monkey 8"));
        // The random input may leave the truck anywhere, so the goal is 25 beyond where it is now,
        // not beyond x.
        EXPECT_TRUE(HoldsUntilPast({0.92f, 0.45f}, Place().x + 25, 12)) << x << " at " << Place().x << "," << Place().y;
    }
}

}  // namespace
}  // namespace DM
