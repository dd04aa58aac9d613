/*
 * Drives a car over a loaded track scene and checks where the simulation takes its body. The
 * fixture loads the track, finds the controller and lets a second pass, so each test starts from a
 * car at rest on both wheels. Tests then give orders through the controller, let game time run,
 * and read position, speed and tilt from the chassis. Tolerances are wide where the physics
 * decides and exact where the controller alone does.
 */
#include "framework/utilities/car_physics_controller.h"

#include "engine/assets/scene_loading.h"
#include "support/engine_test.h"

using namespace Engine;

namespace QY::Cars {
namespace {

using Contact = CarPhysicsController::WheelsCollisions;

class CarPhysicsControllerTest : public EngineTest {
protected:
    CarPhysicsControllerTest() {
        SceneLoading::LoadNow("driving/test_track");
        car = FindComponent<CarPhysicsController>();
        chassis = car->RigidBody2D();
        Wait(1);
    }

    // A positive direction drives towards greater x. The orders stay in force after the wait, so
    // the car is still under power when this returns.
    void Drive(int direction, float seconds) {
        car->SetIsMoving(true);
        car->SetTargetSpeed(900, direction);
        Wait(seconds);
    }
    // Signed and wrapped, so a rotation of 350 reads as -10 and level is 0 from either side.
    float Tilt() const { return DeltaAngle(0, chassis->Rotation()); }

    static constexpr float kTopSpeed = 15.7f;  ///< 900 degrees a second on wheels of radius 1

    Ref<CarPhysicsController> car;
    Ref<RigidBody> chassis;
};

TEST_F(CarPhysicsControllerTest, DrivesOverTheHillsAndBrakes) {
    EXPECT_EQ(car->WheelCollisions, Contact::BothWheels);
    EXPECT_EQ(car->BackWheel->name, "Back");
    Drive(1, 8);
    EXPECT_GT(chassis->Position().x, 125);
    EXPECT_NEAR(chassis->Velocity().x, kTopSpeed, 0.5);

    car->SetIsMoving(false);
    Wait(2.5f);
    EXPECT_NEAR(chassis->Velocity().x, 0, 0.1);
    EXPECT_NEAR(Tilt(), 0, 1);
}

TEST_F(CarPhysicsControllerTest, KeepsItsDirectionUntilGivenAnother) {
    // Only the sign of the direction counts, and it is turned round for the motor: 1 makes 5 into
    // -5, -3 makes it 5, and 0 gives 0. The first row names the pair type that the braced rows
    // take.
    for (const auto [direction, target] : {std::pair(1, -5), {0, 0}, {-3, 5}}) {
        car->SetTargetSpeed(5, direction);
        EXPECT_EQ(car->TargetSpeed(), target);
    }
    car->SetIsMoving(false);
    // Without a direction the last one, -3, still holds, so the target is 4 and not -4, even while
    // the car is not moving.
    car->SetTargetSpeed(4);
    EXPECT_EQ(car->TargetSpeed(), 4);

    Step(10);
    car->StopMotor();
    EXPECT_EQ(car->FrontWheel->wheelJoint->motor.speed, 0);
    car->SetMotorSpeeds(3);
    EXPECT_EQ(TakeErrors(), "Setting speed when not using motor!\n");
}

TEST_F(CarPhysicsControllerTest, JumpsAndDrivesOn) {
    Drive(1, 0.7f);
    const float ground = chassis->Position().y;
    car->ImpulseJump(16);
    Wait(0.5f);
    EXPECT_GT(chassis->Position().y, ground + 2);
    EXPECT_EQ(car->WheelCollisions, Contact::NoWheels);
    // With the 0.5 s before, 1.9 s after the jump the car must be down again, with its forward
    // speed kept.
    Wait(1.4f);
    EXPECT_EQ(car->WheelCollisions, Contact::BothWheels);
    EXPECT_NEAR(chassis->Velocity().x, kTopSpeed, 1);

    car->ImpulseJump();
    EXPECT_EQ(TakeErrors(), "You didn't enter a correct ||jump force||\n");
}

TEST_F(CarPhysicsControllerTest, LevelsInTheAirUnlessSlightlyNoseUp) {
    car->SetRotationCorrectorMaxSpeed(5);
    // A tilt of 5 is left alone, -10 is levelled to 0, and 60 comes down to about 7 rather than to
    // 0.
    for (const auto [tilt, after] : {std::pair(5.f, 5.f), {-10, 0}, {60, 7}}) {
        chassis->SetPosition({20, 200});
        chassis->SetRotation(tilt);
        Wait(0.6f);
        EXPECT_NEAR(Tilt(), after, 1.2) << tilt;
    }
}

TEST_F(CarPhysicsControllerTest, TurnsRoundOnTheSpotUnlessPaused) {
    const Vec2 place = chassis->Position();
    EXPECT_TRUE(car->FlipX());
    Wait(2);
    EXPECT_LT(Distance(car->GetTransform().LocalScale(), Vec3(-1, 1, 1)), 1e-4f);
    EXPECT_LT(Distance(chassis->Position(), place), 0.3f);
    EXPECT_NEAR(Tilt(), 0, 2);
    // The front wheel now lies 1.8 to the left of the body, so the car was mirrored and not just
    // its picture.
    EXPECT_NEAR(car->FrontWheel->TransformWheelPoint().x, chassis->Position().x - 1.8f, 0.1);
    Drive(-1, 1);
    EXPECT_LT(chassis->Velocity().x, -10);

    car->SetPhysicsPaused(true);
    const Vec2 paused = chassis->Position();
    // The car was driving left until the pause, so an unchanged position shows that both the turn
    // and the motion are held.
    EXPECT_FALSE(car->FlipX());
    Step(10);
    EXPECT_EQ(chassis->Position(), paused);
}

TEST_F(CarPhysicsControllerTest, HopsAsAKinematicBodyAndLandsAsADynamicOne) {
    const Vec2 place = chassis->Position();
    car->DOJumpCarSequence(0.2f, 2);
    Wait(0.35f);
    EXPECT_TRUE(chassis->IsKinematic());
    EXPECT_GT(chassis->Position().y, place.y + 1.5f);
    Wait(1.5f);
    EXPECT_FALSE(chassis->IsKinematic());
    EXPECT_LT(Distance(chassis->Position(), place), 0.2f);
}

}  // namespace
}  // namespace QY::Cars
