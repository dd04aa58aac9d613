/*
 * Checks a bobbing movement against its sine, and a two-bone arm against positions worked out by
 * hand.
 */
#include "components/distance/wave_sine_movement.h"
#include "components/motion/ik_solver_2d.h"
#include "support/engine_test.h"

using namespace Engine;

using Motion = EngineTest;

TEST_F(Motion, BobbingSwingsRoundZeroLocallyAndRoundTheStartInTheWorld) {
    for (const bool local : {true, false}) {
        const auto bobber =
            Spawn("{position: [3, 5], components: {WaveSineMovement: {updateOnPlayerDistance: false}}}");
        bobber->GetComponent<WaveSineMovement>()->useLocalPos = local;
        Wait(1);
        EXPECT_EQ(bobber->GetTransform().Position().x, 3);
        // After one second the swing is -0.1 * sin(1), about -0.084: y is -0.084 locally, where
        // the start at 5 is dropped, and 4.916 in the world.
        EXPECT_NEAR(bobber->GetTransform().Position().y, (local ? 0 : 5) - 0.1f * std::sin(1.f), 0.002f);
    }
}

TEST_F(Motion, AnArmReachesItsHandleOrPointsAtIt) {
    // The bones are 2 and 1 long and the shoulder is at the origin, so the hand can reach 3 at
    // most.
    const auto solver = Spawn(R"(
children:
  - {name: Shoulder, children: [{name: Elbow, position: [2, 0], children: [{name: Hand, position: [1, 0]}]}]}
  - {name: Handle, components: {IKSolver2D: {IKChainStart: Hand, UpdateMode: OnlyOnTransformChange}}})")
                            ->GetComponentInChildren<IKSolver2D>();
    const auto handFor = [&](Vec2 handle) {
        solver->GetTransform().SetPositionXY(handle);
        Step();
        return ToVec2(solver->IKChainStart->Position());
    };
    EXPECT_LT(Distance(handFor({0, 2.5f}), {0, 2.5f}), 1e-3f);
    // The angle at the shoulder by the law of cosines: (4 + 6.25 - 1) / (2 * 2 * 2.5) = 0.925,
    // which is 22.3 degrees.
    EXPECT_NEAR(solver->AngleC, 22.3f, 0.1f);
    EXPECT_FALSE(solver->ShouldUpdate());
    EXPECT_LT(Distance(handFor({-4, 0}), {-3, 0}), 1e-3f);
    EXPECT_FALSE(solver->IsIKHandleInRange());
    // With the handle on the shoulder the distance is 0, and dividing by it would give no usable
    // angle.
    EXPECT_TRUE(std::isfinite(handFor({0, 0}).x));
}
