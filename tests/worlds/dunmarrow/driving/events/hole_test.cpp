#include "support/engine_test.h"
#include "worlds/dunmarrow/driving/events/hole_event_controller.h"

using namespace Engine;

namespace DM {
namespace {

using HoleTest = EngineTest;

// A drop adds a hundredth, and float hundredths sum to a little less than one: the hundredth drop must still finish,
// with each one let rise in full before the next.
TEST_F(HoleTest, AHundredDropsFillAnEmptyHoleToTheBrimAndFinishIt) {
    const auto hole =
        Spawn("{name: Pit, components: {DM.HoleEventController: {}}}")->GetComponent<HoleEventController>();
    int finishes = 0;
    hole->onFinished.Add(hole, [&] { ++finishes; });
    Step();
    for (int drop = 1; drop < 100; ++drop) {
        hole->AddMud();
        Wait(hole->sumTime);
    }
    EXPECT_FALSE(hole->finished);
    hole->AddMud();
    Wait(hole->sumTime);
    Step();  // the rise ends after the hole has looked at its level in that frame
    EXPECT_TRUE(hole->finished);
    EXPECT_EQ(hole->effect, 1);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace DM
