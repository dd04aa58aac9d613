/*
 * Runs the road's timer through a minigame and into a new road.
 */
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"

#include "support/engine_test.h"

namespace DM::Managers {
namespace {

using DunmarrowTimingTest = EngineTest;

TEST_F(DunmarrowTimingTest, AMinigamePausesTheRoadAndANewRoadDropsItsWorkSites) {
    using Timing = GaManagerDunmarrow;
    Timing::StartRoadLevel("mud");
    Timing::StartEventInRoad("rock");
    Wait(1);
    Timing::StartMinigameLevel("minigame_pizza", true);
    Wait(2);
    Timing::EndMinigameLevel(LogEventCallback::Finished);
    Wait(1);
    // One second before the minigame and one after it make 2; the two spent inside must not count,
    // or it would be 4.
    EXPECT_NEAR(Timing::Instance()->currentRoadLevelEvent->GetTime(), 2, 0.05f);

    Timing::StartRoadLevel("bricks");
    EXPECT_EQ(Timing::Instance()->currentRoadLevelEvent->GetTime(), 0);
    EXPECT_TRUE(Timing::Instance()->deletableTimers.empty());
}

}  // namespace
}  // namespace DM::Managers
