/*
 * Plays the robot workshop, where strips of heads, bodies and legs are turned and the parts in the
 * middle make up a robot. The tests drive the strips and the controller directly, then let the
 * scene run long enough for the movement to settle before they measure. A strip in motion has no
 * selected part, and the building of a robot depends on that. The helping hand and the drone are
 * checked on their own.
 */
#include <fmt/format.h>

#include "support/app_test.h"
#include "worlds/zephyro/menus_and_minigames/starvane/robots/minigame_robots_anim_sequence.h"
#include "worlds/zephyro/menus_and_minigames/starvane/robots/minigame_robots_controller.h"

using namespace Engine;

namespace {

constexpr const char* kOpen = R"(options --scene Starvane_Robots --managers --set fixtures=starvane_minigames
    until scene Starvane_Robots
    until gone LoadingCanvas)";

class RobotsTest : public AppTest {
protected:
    Ref<MinigameRobotsController> Workshop() { return FindComponent<MinigameRobotsController>(); }

    /// The parts lie one spacing apart in order along the strip, and the one in the middle is nearest the middle.
    static void ExpectInOrder(const MinigameRobotsSelector& strip) {
        for (size_t i = 1; i < strip.items.size(); ++i) {
            EXPECT_NEAR(strip.items[i]->Position().x - strip.items[i - 1]->Position().x, strip.spacing, 1e-3f) << i;
        }
        EXPECT_NEAR(strip.items[strip.middle]->Position().x, strip.basePos.x, 1e-3f);
    }
};

TEST_F(RobotsTest, AStripWrapsRoundEitherWayAndChoosesThePartInTheMiddle) {
    ASSERT_TRUE(Play(kOpen));
    MinigameRobotsSelector& strip = *Workshop()->headSelector;
    const Ref<ISelectorItem> first = strip.Selected();
    ASSERT_TRUE(first);
    for (const int direction : {-1, +1}) {
        // Two steps more than there are parts take the strip past a full turn, so the wrap is
        // crossed in both directions.
        for (size_t step = 0; step < strip.items.size() + 2; ++step) {
            strip.SwitchItem(direction);
            EXPECT_FALSE(strip.Selected()) << "a moving strip has no choice";
            ASSERT_TRUE(Play("wait 0.6"));
            ExpectInOrder(strip);
            ASSERT_TRUE(strip.Selected());
            EXPECT_NEAR(strip.Selected()->LocalScale().x, 1, 1e-3f);
        }
    }
    // Seven steps each way come back to where they began.
    EXPECT_EQ(strip.Selected(), first);
}

TEST_F(RobotsTest, AStepThatRoundingMakesALittleShortStillMovesAPartRound) {
    ASSERT_TRUE(Play(kOpen));
    MinigameRobotsSelector& strip = *Workshop()->bodySelector;
    // This is one step short by a hundred-thousandth of the spacing, as summed floats may leave
    // it. A wrap that asked for a full spacing would move no part, and the strip would end up out
    // of order.
    const Vec3 almost = strip.targetPos + strip.axis * (strip.spacing * (1 - 1e-5f));
    strip.MoveTo(almost, 0.2f, Ease::Linear);
    ASSERT_TRUE(Play("wait 0.5"));
    // The strip is put on the exact position, and targetPos with it, so that the check measures
    // the order of the parts and not the shortfall.
    strip.GetTransform().SetPosition(strip.targetPos = strip.basePos + strip.axis * strip.spacing);
    ExpectInOrder(strip);
}

TEST_F(RobotsTest, TheRobotIsBuiltOnlyFromSettledStripsAndTheHandNeverReturns) {
    ASSERT_TRUE(Play(kOpen));
    const auto workshop = Workshop();
    workshop->legsSelector->SwitchItem(+1);
    workshop->TryValidate();
    EXPECT_FALSE(workshop->bodyItem) << "a part left its strip while another was still moving";
    EXPECT_FALSE(workshop->resultContainer->ActiveSelf());
    // The head and body strips stood still, so they are the ones that could have given up a
    // picture before the legs were found to be moving.
    for (const auto& strip : {workshop->headSelector, workshop->bodySelector}) {
        for (const auto& entry : strip->items) {
            // The cast is to a reference, so an item of another type throws instead of giving
            // null.
            const auto& item = dynamic_cast<MinigameRobotsItem&>(*entry);
            EXPECT_TRUE(item.Renderer()->IsChildOf(item.GetTransform())) << "a picture was left in the robot";
        }
    }

    ASSERT_TRUE(Play("wait 0.6"));
    workshop->TryValidate();
    ASSERT_TRUE(workshop->legsItem);
    ASSERT_TRUE(Play("wait 3.2\n tap 0.5,0.8\n wait 0.2"));
    EXPECT_FALSE(workshop->legsItem) << "the touch took the robot apart";
    // The part is back in its strip at full size, not left shrunk or hidden by the building.
    EXPECT_TRUE(workshop->legsSelector->items[workshop->legsSelector->middle]->LocalScale().x > 0.99f);
    ASSERT_TRUE(Play("wait 8"));
    EXPECT_EQ(workshop->tuto->spriteRenderer->color.a, 0) << "the hand came back after a robot was built";
}

TEST_F(RobotsTest, ARemovedTapHandStaysAwayEvenWhenItWasAboutToComeBack) {
    ASSERT_TRUE(Play(kOpen));
    const auto hand = Workshop()->tuto;
    const int appearances = hand->currentCountAppear;
    hand->NextPosition(0.5f);
    // This stops just short of the 0.5 seconds given to NextPosition, so Remove comes while that
    // wait is still pending.
    ASSERT_TRUE(Play("wait 0.45"));
    hand->Remove();
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_EQ(hand->spriteRenderer->color.a, 0);
    EXPECT_EQ(hand->currentCountAppear, appearances) << "the wait ran on and moved the hand";
}

TEST_F(RobotsTest, TheLastPointOfTheHandWaitsUntilItIsTheOnlyOne) {
    ASSERT_TRUE(Play(kOpen));
    const auto hand = Workshop()->tuto;
    for (int round = 0; round < 20; ++round) {
        hand->ClearPositionsList();
        for (const float x : {1.f, 2.f, 3.f}) hand->AddPosition(Vec3(x, 0, 0));
        hand->ChangePosition();
        // One of the three points has been taken, and the point added last must still be in the
        // list. Twenty rounds make it unlikely that a free choice among all three would pass by
        // luck.
        ASSERT_EQ(hand->positions.size(), 2u);
        EXPECT_EQ(hand->positions.back().x, 3) << "the last point was taken while others remained";
    }
}

TEST_F(RobotsTest, TheDroneComesBackToItsFirstPoseAtTheEndOfEachRound) {
    ASSERT_TRUE(Play(kOpen));
    const auto flight = FindComponent<MinigameRobotsAnimSequence>();
    ASSERT_TRUE(flight);
    // One round of the loop, from a sequence that is not yet told to loop.
    flight->sequence.Kill();
    flight->CreateSequence();
    const float round = flight->sequence.Duration();
    ASSERT_GT(round, 1);
    const Vec3 first = flight->animUnits.front().targetTransform->LocalPosition();
    flight->Play();
    ASSERT_TRUE(Play(fmt::format("wait {}", round * 0.3f)));
    EXPECT_GT(glm::distance(flight->moveable->LocalPosition(), first), 0.3f) << "it flies about";
    // Together the two waits make one round and 0.05 seconds: a round of 10 seconds is looked at
    // after 3 and again after 10.05. The small excess lets the round finish, and the tolerance
    // below allows for what the drone has flown since.
    ASSERT_TRUE(Play(fmt::format("wait {}", round * 0.7f + 0.05f)));
    EXPECT_LT(glm::distance(flight->moveable->LocalPosition(), first), 0.1f);
}

}  // namespace
