/*
 * Drives a truck of several jointed bodies over terrain and checks that it keeps its speed, stays
 * level and holds together. Drive is the heart of it: in each frame it sets the motors, places the
 * rails under the wheels, runs one step and records the worst hop and tilt. The speed carries over
 * from one call to the next, as do the two records until a test resets them. After teleporting,
 * mirroring, lifting or reparenting, ExpectItDrivesOn asks for two more seconds of normal driving.
 */
#include "engine/physics/distance_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/target_joint.h"
#include "engine/physics/wheel_joint.h"
#include "engine/terrain/terrain_block.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

// The layer, the wheel radius and the block width are repeated in the texts for the road and the
// truck, and have to be changed there as well.
constexpr int kGroundLayer = 8;
constexpr float kWheelRadius = 1.5f;
constexpr float kBlockWidth = 100;

/// The recipe of docs/engine/physics.md.
constexpr const char* kTruck = R"(
name: Truck
position: [10, 3.2]
components:
  RigidBody: {mass: 20, gravityScale: 2, centerOfMass: [0, -1.2]}
  TargetJoint: {enabled: false}
  WheelJoint: {connected: Back, useMotor: true, motor: {maxTorque: 500}}
  WheelJoint#2: {connected: Front, useMotor: true, motor: {maxTorque: 500}}
children:
  - {name: Body, components: {PolygonCollider: {points: [[-5, -1], [5, -1], [5, 1], [2, 1], [1, 4], [-3, 4], [-5, 1]]}}}
  - name: Back
    position: [-3, -1.6]
    components: {RigidBody: {mass: 3}, CircleCollider: {radius: 1.5, friction: 4}}
    children: [{name: Rail, components: {RigidBody: {mass: 0.2}, DistanceJoint: {connected: .., distance: 1.6, maxDistanceOnly: true}}}]
  - name: Front
    position: [3, -1.6]
    components: {RigidBody: {mass: 3}, CircleCollider: {radius: 1.5, friction: 4}}
    children: [{name: Rail, components: {RigidBody: {mass: 0.2}, DistanceJoint: {connected: .., distance: 1.6, maxDistanceOnly: true}}}]
)";

class VehicleTest : public EngineTest {
protected:
    // Lays copies of one block end to end. The points have to run from x = 0 to 100 and end at the
    // height they began with, or there would be gaps or steps at the seams. Six blocks make 600
    // units of road.
    void LayRoad(const std::string& points, int blocks = 6, float start = 0) {
        for (int i = 0; i < blocks; ++i) {
            Spawn("{name: Road, layer: 8, components: {TerrainBlock: {points: " + points + "}}}")
                ->GetTransform()
                .SetPositionX(start + kBlockWidth * float(i));
        }
    }
    void LayFlatRoad(float start = 0) { LayRoad("[[0, 0], [100, 0]]", 6, start); }

    /// Eases the motors to the speed at which the wheels would roll, and keeps the rails on the ground below them.
    void Drive(float unitsPerSecond, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * Time::kFramesPerSecond); ++frame) {
            // The speed changes by at most 15 units a second per second, so reaching 52 takes
            // about 3.5 seconds. The wheels turn clockwise to roll right, hence the minus: 10
            // units a second at a radius of 1.5 is 6.7 radians, or -382 degrees, a second.
            speed = MoveTowards(speed, unitsPerSecond, 15 * Time::kStep);
            for (const auto& joint : truck->GetComponents<WheelJoint>())
                joint->motor.speed = -glm::degrees(speed / kWheelRadius);
            for (const Ref<Transform>& wheel : wheels) {
                // Restricted to the ground's layer, as the ray starts inside the wheel and would
                // otherwise hit the truck itself.
                const PhysicsHit hit =
                    Physics::Raycast(wheel->Position(), {0, -1}, 2 * kWheelRadius, LayerMask::Of(kGroundLayer));
                // Without ground within reach the rail is kept at the wheel's centre instead.
                wheel->FindChild("Rail")->GetComponent<RigidBody>()->MovePosition(hit ? hit.point
                                                                                      : Vec2(wheel->Position()));
                // A wheel that touches has its centre one radius above the road, which gives a hop
                // of 0. If no ground is found the hop is infinite, and no limit on it can be met
                // until it is reset.
                highestHop = std::max(highestHop, hit ? hit.distance - kWheelRadius : kInfinity);
            }
            Step();
            // Taken after the step and as the shortest way from 0, so that 350 degrees counts as a
            // tilt of 10.
            steepestTilt = std::max(steepestTilt, std::abs(DeltaAngle(0, chassis->Rotation())));
        }
    }

    // Compares with the places in the recipe, in the truck's own space, so it holds wherever the
    // truck is and however it is mirrored. The height has more room because the suspension gives
    // way.
    void ExpectWheelsInPlace() {
        EXPECT_NEAR(wheels[0]->LocalPosition().x, -3, 0.06);
        EXPECT_NEAR(wheels[1]->LocalPosition().x, 3, 0.06);
        for (const Ref<Transform>& wheel : wheels) EXPECT_NEAR(wheel->LocalPosition().y, -1.6, 0.45);
    }

    void ExpectItDrivesOn() {
        // Forgets what came before, such as a fall or a flight, so that only the next two seconds
        // are judged.
        highestHop = steepestTilt = 0;
        Drive(10, 2);
        EXPECT_NEAR(chassis->Velocity().x, 10, 0.3);
        EXPECT_LT(steepestTilt, 4);
        ExpectWheelsInPlace();
    }

    // The fields below are found through the truck, so it has to be declared before them.
    Ref<SceneObject> truck = Spawn(kTruck);
    Ref<RigidBody> chassis = truck->GetComponent<RigidBody>();
    Ref<Transform> transform = truck->GetTransform();
    std::array<Ref<Transform>, 2> wheels{truck->FindChild("Back"), truck->FindChild("Front")};
    float speed = 0, highestHop = 0, steepestTilt = 0;
};

TEST_F(VehicleTest, RollsOverSeamsWithoutABumpAndBrakesAlsoFarOut) {
    // The second pass runs far from the origin, where floats are coarser, and must meet the same
    // limits.
    for (const float start : {0.f, 25000.f}) {
        LayFlatRoad(start);
        transform->SetPositionX(start + 10);
        Drive(0, 1);
        // The truck starts with its wheels 0.1 above the road; that drop isn't to be counted as a
        // hop.
        highestHop = 0;
        // Covers nearly 380 units and so crosses several seams. Braking from 52 takes another 90,
        // which still ends on the road.
        Drive(52, 9);
        EXPECT_NEAR(chassis->Velocity().x, 52, 0.5);
        EXPECT_LT(highestHop, 0.05);
        Drive(0, 5);
        EXPECT_NEAR(chassis->Velocity().x, 0, 0.05);
        EXPECT_LT(steepestTilt, 4);
        ExpectWheelsInPlace();
    }
}

TEST_F(VehicleTest, HugsHillsThereAndBack) {
    LayRoad("[[0, 0], [20, 0], [45, 4], [70, -1], [100, 0]]");
    // The way there is about 310 units, from 10 to some 320. The turn takes two seconds and
    // cancels itself out, then about 13 seconds at 16 lead back to around 115.
    Drive(16, 20);
    EXPECT_GT(chassis->Position().x, 300);
    Drive(-16, 15);
    EXPECT_LT(chassis->Position().x, 130);
    EXPECT_LT(highestHop, 0.3);
    EXPECT_LT(steepestTilt, 20);
    ExpectWheelsInPlace();
}

TEST_F(VehicleTest, IsTeleportedWhole) {
    LayFlatRoad();
    Drive(10, 2);
    transform->SetPositionX(400);
    // A single frame: the truck must go on from 400 by a sixth of a unit with its speed kept, not
    // be pulled back by wheels left behind.
    Drive(10, Time::kStep);
    EXPECT_NEAR(chassis->Position().x, 400, 0.3);
    EXPECT_NEAR(chassis->Velocity().x, 10, 0.3);
    ExpectItDrivesOn();
}

TEST_F(VehicleTest, IsMirroredThroughZeroWhileDriving) {
    LayFlatRoad();
    Drive(10, 2);
    // The width goes from 8/9 down to 0 at step 9 and on to -1 at step 18, so one frame is driven
    // with no width at all.
    for (int step = 1; step <= 18; ++step) {
        transform->SetLocalScale({float(9 - step) / 9, 1, 1});
        Drive(10, Time::kStep);
    }
    EXPECT_LT(wheels[1]->Position().x, wheels[0]->Position().x - 5.9f);
    EXPECT_LT(steepestTilt, 8);
    // Unmirrored, the cab ends at about x = 1.2 at this height, so the point is covered only if
    // the collider was mirrored too.
    EXPECT_TRUE(Physics::OverlapPoint(chassis->Position() + Vec2(2.5f, 3.5f)));
    ExpectItDrivesOn();
}

TEST_F(VehicleTest, IsLiftedByATargetJointAndDropped) {
    LayFlatRoad();
    Drive(0, 1);
    const auto finger = truck->GetComponent<TargetJoint>();
    finger->SetEnabled(true);
    finger->SetTarget({30, 15});
    // The motors are held at rest while the joint pulls the truck to its target. In the air the
    // rays find no ground, which makes highestHop infinite until ExpectItDrivesOn resets it.
    Drive(0, 3);
    EXPECT_LT(Distance(chassis->Position(), Vec2(30, 15)), 0.2f);
    EXPECT_NEAR(DeltaAngle(0, chassis->Rotation()), 0, 10);
    ExpectWheelsInPlace();

    finger->SetEnabled(false);
    Drive(0, 3);
    ExpectItDrivesOn();
}

TEST_F(VehicleTest, IsDeactivatedParkedAndReparented) {
    LayFlatRoad();
    Drive(10, 2);
    truck->SetActive(false);
    Step(5);
    transform->SetPositionX(200);
    truck->SetActive(true);
    EXPECT_EQ(chassis->Velocity(), Vec2(0));
    // The bodies come back at rest, so the motors have to start from 0 too, instead of spinning at
    // the old speed.
    speed = 0;
    ExpectItDrivesOn();

    // Turned and twice as large, the ferry would tilt and stretch the truck if taking it as parent
    // didn't keep the truck's place in the world.
    const auto ferry = Spawn("{name: Ferry, position: [-40, 7], rotation: 30, scale: 2}");
    transform->SetParent(ferry->GetTransform());
    ExpectItDrivesOn();
    const float before = chassis->Position().x;
    ferry->GetTransform().Move({100, 0, 0});
    ExpectItDrivesOn();
    // The ferry's move adds 100 and two seconds at 10 add 20.
    EXPECT_NEAR(chassis->Position().x, before + 120, 1);
}

TEST_F(VehicleTest, PopsInFromScaleZero) {
    LayFlatRoad();
    transform->SetPositionY(4);
    // Starts at exactly 0, where the shapes have no extent, and grows by a tenth per frame while
    // the joints are at work.
    for (int step = 0; step <= 10; ++step) {
        transform->SetLocalScale(float(step) / 10);
        Drive(0, Time::kStep);
    }
    Drive(0, 2);
    ExpectItDrivesOn();
}

}  // namespace
}  // namespace Engine
