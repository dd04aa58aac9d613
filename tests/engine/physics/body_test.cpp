/*
 * Drops, pushes, freezes, moves and reparents bodies, and checks where they end up. Objects come
 * from short texts, with Ball and Floor for the usual pair, and Step or Wait advances the
 * simulation. Many expected values follow from simple mechanics under a gravity of about 9.81. A
 * few tests use the bodies and queries of the second space, Physics3D, which doesn't meet the
 * first. Loops that reuse one place destroy their ball at the end of each pass.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_3d.h"
#include "engine/physics/polygon_collider.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class BodyTest : public EngineTest {
protected:
    Ref<RigidBody> Ball(const std::string& body = "", const std::string& collider = "") {
        return Spawn("{name: Ball, components: {RigidBody: {" + body + "}, CircleCollider: {radius: 0.5, " + collider +
                     "}}}")
            ->GetComponent<RigidBody>();
    }
    // One unit thick around y = -3, so its top is at -2.5 and a ball of radius 0.5 rests at y =
    // -2.
    Ref<SceneObject> Floor() {
        return Spawn("{name: Floor, position: [0, -3], components: {BoxCollider: {size: [100, 1]}}}");
    }
};

TEST_F(BodyTest, RestsOnAFloorAndFallsWhenThatIsMovedOrDisabled) {
    const auto floor = Floor();
    const auto ball = Ball();
    Wait(3);
    EXPECT_NEAR(ball->Position().y, -2, 0.02);
    // Asleep on purpose: moving the floor away, and later switching it off, has to wake the ball,
    // or it would hang in the air.
    EXPECT_TRUE(ball->IsSleeping());

    floor->GetTransform().SetPositionY(-8);
    Wait(3);
    EXPECT_NEAR(ball->Position().y, -7, 0.02);

    floor->SetActive(false);
    Wait(1);
    EXPECT_LT(ball->Position().y, -10);
}

// The ball falls 2 units in about 0.64 seconds and lands at 6.3 units a second. Nine tenths of
// that is 5.6 upwards, and about 4 is left at 0.8 seconds.
TEST_F(BodyTest, BouncesByItsMaterial) {
    Floor();
    const auto ball = Ball("", "bounce: 0.9");
    Wait(0.8f);
    EXPECT_GT(ball->Velocity().y, 3);
}

// An impulse of 8 on a mass of 4 gives a speed of 2. The force of 240 gives 60 units a second
// squared, which over one step of 1/60 second adds 1. Two steps are run to show that a force lasts
// for one of them: otherwise y would be 2.
TEST_F(BodyTest, PushesGoByMass) {
    const auto ball = Ball("mass: 4, gravityScale: 0, centerOfMass: [1, 0]");
    ball->AddImpulse({8, 0});
    ball->AddForce({0, 240});
    Step(2);
    EXPECT_LT(Distance(ball->Velocity(), Vec2(2, 1)), 1e-4f);
    // Position is the object's origin, which lies one unit left of the centre of mass. A push
    // upwards there turns the body clockwise, hence the negative sign.
    ball->AddImpulseAt({0, 1}, ball->Position());
    EXPECT_LT(ball->AngularVelocity(), 0);
}

// Two ways of switching off with different memory: an unsimulated body keeps its velocity for
// later, while a deactivated one comes back at rest.
TEST_F(BodyTest, KeepsItsSpeedWhileUnsimulatedButIsReactivatedAtRest) {
    const auto ball = Ball("gravityScale: 0");
    ball->SetVelocity({3, 0});
    ball->SetSimulated(false);
    Step(10);
    EXPECT_EQ(ball->Position(), Vec2(0));
    EXPECT_FALSE(Physics::OverlapPoint({0, 0}));

    // Moved while out of the simulation. The query right after switching it on must find it at the
    // new place without a step.
    ball->SetPosition({5, 5});
    ball->SetSimulated(true);
    EXPECT_TRUE(Physics::OverlapPoint({5, 5}));
    EXPECT_EQ(ball->Velocity(), Vec2(3, 0));

    ball->SetActive(false);
    ball->SetActive(true);
    EXPECT_EQ(ball->Velocity(), Vec2(0));
}

TEST_F(BodyTest, FrozenAxesHold) {
    for (const Freeze freeze : {Freeze::X, Freeze::Y, Freeze::Position, Freeze::Rotation, Freeze::All}) {
        const auto ball = Ball();
        ball->SetFrozen(freeze);
        ball->SetPosition({20, 20});
        // Pushing a little above the centre gives both a sideways speed and a spin, and gravity
        // adds the fall, so all three axes would change if they were free.
        ball->AddImpulseAt({4, 0}, {20, 20.1f});
        Wait(0.5f);
        // The bits of Freeze stand for x, y and rotation in this order, as the shift below reads
        // them. A ball with only Y frozen must hold axis 1 and has to move on axes 0 and 2.
        const Vec3 change = glm::abs(Vec3(ball->Position() - Vec2(20), ball->Rotation()));
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(change[axis] < 0.01f, bool(int(freeze) >> axis & 1)) << int(freeze);
        // Otherwise the next ball would be put into this one, which may still be held at the same
        // point.
        DestroyImmediate(ball->Owner());
    }
}

TEST_F(BodyTest, MoveToArrivesInOneStepHoweverFar) {
    for (const char* type : {"type: Kinematic", "type: Dynamic"}) {
        const auto ball = Ball(type);
        ball->MovePosition({30, 4});
        ball->MoveRotation(170);
        // The move is merely noted until the next step, which then covers the whole distance and
        // leaves no speed behind, not even gravity's for the dynamic ball.
        EXPECT_EQ(ball->Position(), Vec2(0));
        Step();
        EXPECT_LT(Distance(ball->Position(), Vec2(30, 4)), 1e-3f);
        EXPECT_NEAR(ball->GetTransform().EulerAngles().z, 170, 0.01);
        EXPECT_EQ(ball->Velocity(), Vec2(0));
        DestroyImmediate(ball->Owner());
    }
}

// At 6 units a second, ten steps carry the root by 1. The rider's box then covers x = 1.4, which
// it didn't reach before, while the dynamic child keeps its place in the world although its parent
// moved.
TEST_F(BodyTest, AKinematicChildRidesAlongAndADynamicOneGoesItsOwnWay) {
    const auto root = Spawn(R"(
        name: Root
        components: {RigidBody: Kinematic}
        children:
          - {name: Rider, position: [0, 1], components: {RigidBody: Kinematic, BoxCollider: {}}}
          - {name: Free, position: [0, 5], components: {RigidBody: {gravityScale: 0}}})");
    root->GetComponent<RigidBody>()->SetVelocity({6, 0});
    Step(10);
    EXPECT_TRUE(Physics::OverlapPoint({1.4f, 1}));
    EXPECT_LT(Distance(root->FindChild("Free")->Position(), Vec3(0, 5, 0)), 1e-3f);
}

// A positive speed means counterclockwise as seen on screen, so after 90 degrees the top points
// left. Both parents flip the x axis, and the local angle has to run the other way for that.
TEST_F(BodyTest, SpinsTheSameWayOnScreenUnderAMirroredParent) {
    for (const std::string mirror : {"scale: [-1, 1]", "rotation: [0, 180, 0]"}) {
        const auto root =
            Spawn("{name: Root, " + mirror + ", children: [{name: Top, components: {RigidBody: Kinematic}}]}");
        const auto top = root->GetComponentInChildren<RigidBody>();
        top->SetAngularVelocity(90);
        Wait(1);
        EXPECT_LT(Distance(top->GetTransform().TransformVector({0, 1, 0}), Vec3(-1, 0, 0)), 1e-3f) << mirror;
    }
}

TEST_F(BodyTest, ABodyAddedLaterTakesOverTheCollidersBelowIt) {
    Floor();
    const auto root = Spawn("{name: Root, children: [{name: Foot, position: [0, -1], components: {BoxCollider: {}}}]}");
    Step();
    const auto body = root->AddComponent<RigidBody>();
    Wait(2);
    EXPECT_NEAR(body->Position().y, -1, 0.03);
    DestroyImmediate(body);
    EXPECT_TRUE(Physics::OverlapPoint({0, -2}));
}

// The flap sticks out to the right and falls to its lower limit. Moved, it must hang from the new
// place instead of being pulled back to the old one. Mirrored, it sticks out to the left, and the
// same limit is reached at +30.
TEST_F(BodyTest, AHingeKeepsToItsLimitsAndFollowsItsBodyWhenThatIsMoved) {
    const auto flap = Spawn(R"({name: Flap, components: {RigidBody: {}, BoxCollider: {size: [2, 0.2], offset: [1, 0]},
                                                         HingeJoint: {limits: [-30, 5]}}})")
                          ->GetComponent<RigidBody>();
    Wait(1);
    EXPECT_NEAR(flap->Rotation(), -30, 3);
    flap->SetPosition({50, 0});
    flap->GetTransform().SetLocalScale({-1, 1, 1});
    Wait(2);
    EXPECT_LT(Distance(flap->Position(), Vec2(50, 0)), 0.05f);
    EXPECT_NEAR(flap->Rotation(), 30, 3);
}

// The arm's middle is 1 unit from the hinge. With a mass of 1, it rests where 9.81 times the
// cosine of the angle equals 60 times the angle in radians, at about 0.16 radians or a little over
// 9 degrees.
TEST_F(BodyTest, ASprungHingeHoldsItsArmUp) {
    const auto post =
        Spawn(R"({name: Post, components: {RigidBody3D: Kinematic}, children: [{name: Arm, position: [1, 0],
        components: {RigidBody3D: {}, BoxCollider3D: {size: [2, 0.2]}, HingeJoint3D: {anchor: [-1, 0], springStiffness: 60}}}]})");
    const auto hinge = post->GetComponentInChildren<HingeJoint3D>();
    hinge->SetConnectedBody(post->GetComponent<RigidBody3D>());
    hinge->useSpring = true;
    Wait(3);
    EXPECT_NEAR(hinge->GetComponent<RigidBody3D>()->Rotation(), -9.3, 2);
}

// The brick belongs to the second space: queries of the first don't find it, and it falls through
// the floor at the end. Although it lies level with the explosion, it is thrown more upwards than
// sideways.
TEST_F(BodyTest, AnExplosionThrowsOnlyWhatIsInTheSecondSpace) {
    Floor();
    const auto brick = Spawn("{name: Brick, position: [1, 0], components: {RigidBody3D: {}, BoxCollider3D: {}}}");
    EXPECT_FALSE(Physics::OverlapCircle({0, 0}, 2));
    const auto struck = Physics3D::OverlapSphere({0, 0}, 2);
    ASSERT_EQ(struck.size(), 1u);
    struck[0]->Body()->AddExplosionForce(400, {0, 0}, 5, 3);
    Step();
    EXPECT_GT(struck[0]->Body()->Velocity().y, struck[0]->Body()->Velocity().x);
    EXPECT_GT(struck[0]->Body()->Velocity().x, 1);
    Wait(3);
    EXPECT_LT(brick->GetTransform().Position().y, -5);
}

TEST_F(BodyTest, SurvivesDegenerateShapesAndNumbers) {
    Floor();
    const auto object = Spawn(R"({name: Odd, components: {RigidBody: {centerOfMass: [900, 0]}, TargetJoint: {},
        PolygonCollider: {points: [[0, 0], [1, 0], [1, 0.0001], [1, 1], [0.5, 0.2], [0, 1]]}, BoxCollider: {},
        CircleCollider: {}, EdgeCollider: {}, HingeJoint: {}, DistanceJoint: {}}})");
    const auto body = object->GetComponent<RigidBody>();
    // The loop itself expects nothing beyond getting through without a crash or a hang. The
    // ordinary 1 comes last, so that the final check asks whether the body has recovered from the
    // infinite and undefined values before it.
    for (const float odd : {0.f, 1e-7f, 0.004f, -1.f, 1e20f, kInfinity, std::nanf(""), 1.f}) {
        body->SetVelocity({odd, 1});
        body->AddImpulse({odd, odd});
        body->MovePosition({odd, 0});
        body->SetMass(odd);
        body->SetDrag(odd);
        object->GetComponent<HingeJoint>()->limits = Vec2(odd, -odd);
        object->GetComponent<BoxCollider>()->SetSize({odd, 1});
        object->GetComponent<PolygonCollider>()->SetPoints({{0, 0}, {odd, 0}, {1, odd}, {0, 1}});
        Step(2);
        object->GetTransform().SetLocalScale({odd, 1, 1});
        Step(2);
        Physics::RaycastAll({odd, 0}, {odd, odd}, odd);
        Physics::OverlapBoxAll({0, 0}, {odd, odd}, odd);
    }
    EXPECT_TRUE(std::isfinite(Length(body->Velocity())));
}

}  // namespace
}  // namespace Engine
