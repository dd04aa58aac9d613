/*
 * Plays the car wash scene through scripted touches and checks the brush roller, the soap bubbles,
 * the shower and the draw of the next vehicle. Each test calls Open first, which runs the scene
 * until the roller can be used. Tests that need soap then call Soap, which drags the brush until
 * the controller's state reads showering. Between scripts the tests read and change component
 * fields directly, so what they set holds for the next script.
 */
#include <set>

#include "engine/physics/circle_collider.h"
#include "support/app_test.h"
#include "worlds/common/rain_maker.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/rollcleaner.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/shower_bubble_spawned.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/shower_controller.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/zevivoduv_scene_controller.h"

using namespace Engine;

namespace DM {
namespace {

using Wash = ZevivoduvSceneController;

class CarWashTest : public AppTest {
protected:
    /// Until the roller waits beside that vehicle.
    testing::AssertionResult Open(int car = 0) {
        return Play(fmt::format(
            "options --scene dunmarrow/car_wash --managers --set fixtures=proving_ground --set dunmarrow_car={}\n"
            "until field Roller DM.Rollcleaner.isInteractable == true",
            car));
    }
    testing::AssertionResult Soap() {
        return Play(
            "drag Roller/Brush 0.1,0.4 1\n until field CarWash DM.ZevivoduvSceneController.lavomatic == showering");
    }

    static Ref<Rollcleaner> Roller() { return FindComponent<Rollcleaner>(); }
    static Ref<ShowerController> Shower() { return FindComponent<ShowerController>(); }
};

TEST_F(CarWashTest, ChoosesAnotherVehicleFromThoseThatMayCome) {
    ASSERT_TRUE(Open(1));
    const auto data = Managers::DataDunmarrow::Instance();
    // Each of the 300 draws starts from the same current index, so the set shows the whole pool.
    // With seven candidates drawn evenly, one of them would be missed with a chance of about
    // (6/7)^300, far below one in a billion.
    const auto drawnAfter = [](int current) {
        std::set<int> drawn;
        for (int i = 0; i < 300; ++i) drawn.insert(Wash::DrawCarIndex(current));
        return drawn;
    };
    data->carID = 1;
    data->isMinigameMap = true;
    EXPECT_EQ(drawnAfter(-1), (std::set{1}));
    // The current vehicle, 5, is missing from both pools, and the minigame flag decides which pool
    // is used.
    EXPECT_EQ(drawnAfter(5), (std::set{1, 4, 6, 7, 8, 9, 10}));
    data->isMinigameMap = false;
    EXPECT_EQ(drawnAfter(5), (std::set{0, 1, 2, 3, 4, 6, 7}));
    data->carID = -1;
    EXPECT_EQ(drawnAfter(-1), (std::set{4}));
}

TEST_F(CarWashTest, TheRollerFinishesAloneOnlyFromTheLeftThird) {
    ASSERT_TRUE(Open());
    // The two drags end on either side of a third of the view: 0.42 leaves dirt behind, while 0.31
    // is enough for the roller to finish the rest without a finger.
    ASSERT_TRUE(Play("drag Roller/Brush 0.42,0.4 0.6\n wait 1"));
    EXPECT_TRUE(Roller()->IsStillDirtPresent());
    ASSERT_TRUE(Play("drag Roller/Brush 0.31,0.4 0.3\n wait 1"));
    EXPECT_FALSE(Roller()->IsStillDirtPresent());
    EXPECT_FALSE(Roller()->canUseTool);
}

TEST_F(CarWashTest, AVehicleOnTheRightOfTheViewIsSoapedToItsFront) {
    ASSERT_TRUE(Open());
    FindComponent<Wash>()->carPosition->Move({5, 0, 0});
    // Vehicle and roller are moved before the bubble places are drawn again, since places drawn
    // earlier would belong to the old position.
    Roller()->GetTransform().SetPositionX(11);
    Roller()->GenerateNewRandomPositionForBubbles();
    ASSERT_TRUE(Soap());
    EXPECT_TRUE(std::ranges::any_of(Roller()->visibleBubbles,
                                    [](const auto& bubble) { return bubble->GetTransform().Position().x > 8; }));
}

TEST_F(CarWashTest, AShapeThatCannotBeHitGetsNoBubblesAndHangsNothing) {
    ASSERT_TRUE(Open());
    const size_t made = Roller()->invisibleBubbles.size();
    EXPECT_GE(made, 201u);
    Roller()->carLayers.clear();
    Roller()->GenerateBubbles(201);
    Roller()->GenerateNewRandomPositionForBubbles();
    EXPECT_EQ(Roller()->invisibleBubbles.size(), made);
}

TEST_F(CarWashTest, TheShowerKeepsToItsChainAndLeavesTheBackButtonAlone) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Soap());
    ASSERT_TRUE(Play("down 1 0.95,0.1\n wait 1.5"));
    EXPECT_TRUE(Shower()->rainMaker->animate);
    // The finger at 0.95 is 0.45 right of the middle, and the expected x is 0.45 * 25.6 / 2 =
    // 5.76.
    EXPECT_NEAR(Shower()->basePoint->Position().x, 0.45f * 25.6f / 2, 0.05f);
    EXPECT_NEAR(Distance(Shower()->basePoint->Position(), Shower()->showerMover->Position()), Shower()->maxDistance,
                0.05f);
    // Finger 1 is still down from the script before, so the rain has to stop on a move, without a
    // lift.
    ASSERT_TRUE(Play("move 1 0.05,0.9 0.05\n wait 0.1"));
    EXPECT_FALSE(Shower()->rainMaker->animate);
}

TEST_F(CarWashTest, TheLastFewBubblesWashOffWhenTheFingerLifts) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Soap());
    // With the rain off, no drop can wash a bubble away, and only the automatic cleaning can
    // change the count.
    Shower()->rainMaker->SetEnabled(false);
    const size_t bubbles = Roller()->visibleBubbles.size();
    // The limit is inclusive: one below the number of bubbles leaves them all, and a limit equal
    // to it washes them off at the next lift.
    Shower()->autoCleanMaxParticles = static_cast<int>(bubbles) - 1;
    ASSERT_TRUE(Play("hold 0.9,0.5 0.2\n wait 2"));
    EXPECT_EQ(Roller()->visibleBubbles.size(), bubbles);
    ++Shower()->autoCleanMaxParticles;
    EXPECT_TRUE(Play("hold 0.9,0.5 0.2\n until visible Stars 2"));
}

}  // namespace
}  // namespace DM
