/*
 * Tests the bird's flights, beak and jump through the callbacks it makes and the place it ends up
 * in. The fixture builds a small orchard and runs one frame, so each test begins with the bird
 * waiting at its entry. A new flight or beak opening replaces the one under way, and the replaced
 * caller is told through its own callback. The tests count those calls to show that nobody is told
 * twice, or told of a cut that did not happen.
 */
#include "worlds/cognara/bird/bird.h"

#include "support/engine_test.h"

using namespace Engine;

namespace Cognara {
namespace {

/// A bird of bare parts, perched at the origin and entering from the right.
class BirdTest : public EngineTest {
protected:
    BirdTest() {
        const auto orchard =
            Spawn(R"({name: Orchard, children: [{name: Entry, position: [8, 0]}, {name: Exit, position: [9, 5]},
            {name: Bird, components: {Cognara.Bird: {startTransform: /Entry, body: Spinner/Body, wing: Spinner/Body/Wing,
                                                     peak: Spinner/Body/Peak, offScreenTarget: /Exit}},
             children: [{name: Spinner, children: [{name: Body, children: [{name: Wing}, {name: Peak}]}]}]}]})");
        bird = orchard->GetComponentInChildren<Bird>();
        // This first frame moves the bird from the origin, where it was placed, to its entry at x
        // = 8.
        Step();
    }

    float X() const { return bird->GetTransform().Position().x; }

    Ref<Bird> bird;
};

TEST_F(BirdTest, AFlightCutShortTellsItsCallerOnceAndAFinishedOneTellsNoOne) {
    int firstCut = 0, secondCut = 0, arrived = 0;
    bird->MoveTo(Vec3(2, 1, 5), [&] { ++arrived; }, [&] { ++firstCut; });
    Wait(0.2f);
    bird->MoveTo(Vec3(-2, 1, 5), [&] { ++arrived; }, [&] { ++secondCut; });
    EXPECT_EQ(firstCut, 1);
    Wait(1);
    // Both flights share this counter, so 1 shows that the flight cut short did not report an
    // arrival as well.
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(X(), -2, 1e-3f);
    EXPECT_EQ(bird->GetTransform().Position().z, 0) << "it keeps its own depth";

    // The second flight has already ended, so starting another cuts nothing and neither counter
    // moves.
    bird->ComeBack({}, {});
    EXPECT_EQ(secondCut, 0);
    EXPECT_EQ(firstCut, 1);
}

TEST_F(BirdTest, AnAppleTappedWhileTheBirdFliesInSendsItThereAndItStaysThere) {
    // It waits off the screen: there is no loading screen here to fade.
    EXPECT_NEAR(X(), 8, 1e-3f);
    bird->MoveToStart();
    Wait(0.3f);
    bird->MoveTo(Vec3(-3, 2, 0), {}, {});
    // Long enough for the flight to the start, had it not been stopped, to drag the bird back to
    // the origin.
    Wait(2);
    EXPECT_NEAR(X(), -3, 1e-3f);
    EXPECT_FALSE(bird->IsFlying());
}

TEST_F(BirdTest, ABeakOpenedAgainTellsThePreviousCallerAndOneThatClosesTellsNoOne) {
    int firstKilled = 0, secondKilled = 0;
    bird->MakePeakOpen([&] { ++firstKilled; });
    Wait(0.1f);
    const Sequence second = bird->MakePeakOpen([&] { ++secondKilled; });
    EXPECT_EQ(firstKilled, 1);
    // The wait is worked out from the bird's own settings, all its loops plus 0.2 s, so changing
    // them does not break the test.
    Wait(bird->peakOpenDuration * static_cast<float>(bird->numberOfPeakLoops) + 0.2f);
    EXPECT_TRUE(second.IsDone());
    // The beak has already closed by itself, so this stop must not count as cutting it short.
    bird->StopOpeningPeak();
    EXPECT_EQ(secondKilled, 0);

    int stopped = 0;
    bird->MakePeakOpen([&] { ++stopped; });
    bird->StopOpeningPeak();
    // Nothing is open by now, so the second stop has no caller left to tell.
    bird->StopOpeningPeak();
    EXPECT_EQ(stopped, 1);
}

TEST_F(BirdTest, ItLeavesForItsExitAndJumpsWhereItStands) {
    bird->LeaveScreen();
    Wait(bird->moveOffScreenDuration + 0.1f);
    EXPECT_NEAR(bird->GetTransform().Position().y, 5, 1e-3f);
    const Sequence jump = bird->JumpingBird();
    Wait(1);
    EXPECT_TRUE(jump.IsDone());
    // The jump ends where it began, at the exit's x of 9, and does not take the bird back to its
    // perch.
    EXPECT_NEAR(X(), 9, 1e-3f);
}

}  // namespace
}  // namespace Cognara
