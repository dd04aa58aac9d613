/*
 * Tests the end screen, which hands out places for balloons, and the tutorial hand, which appears
 * when nothing has been touched for a while. Both are spawned from short scene texts with only the
 * children they look for. The end screen is checked by direct calls, the hand by waiting to just
 * before and just after the moments it should change.
 */
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "worlds/cognara/core/cognara_tutorial.h"
#include "worlds/cognara/core/level_complete.h"

using namespace Engine;

namespace Cognara {
namespace {

using EndAndHintTest = EngineTest;

TEST_F(EndAndHintTest, TheBalloonGroupsShareOneCursorThatWrapsRoundEachGroup) {
    const auto screen = Spawn(R"({name: End, components: {Cognara.LevelComplete: {inScreenBalloonSlotsParent: In,
                                   outScreenBalloonSlotsParent: Out}},
        children: [{name: In, children: [{name: A, position: [0, 0]}, {name: B, position: [1, 0]}, {name: C, position: [2, 0]}]},
                   {name: Out, children: [{name: D, position: [0, 9]}, {name: E, position: [1, 9]}]}]})")
                            ->GetComponent<LevelComplete>();
    const Ref<Transform> in = screen->FindChild("In"), out = screen->FindChild("Out");
    std::vector<float> xs;
    // The cursor moves on by one at each call, whichever group asks, and goes back to 0 when it is
    // past the end of that group. Out has two slots, so a cursor of 2 gives 0 and leaves 1 for In.
    // At the last call the cursor is 3 and again gives 0, where a remainder would give 1.
    for (const auto& group : {in, in, out, in, in, out}) xs.push_back(screen->GetNextSlotPosition(group).x);
    EXPECT_EQ(xs, (std::vector<float>{0, 1, 0, 1, 2, 0}));

    screen->Play();
    EXPECT_TRUE(screen->Launched());
    screen->Play();
    // Switching the screen off clears the launched state, even after two calls to Play.
    screen->SetActive(false);
    EXPECT_FALSE(screen->Launched());
}

TEST_F(EndAndHintTest, TheHandShowsOnlyAfterItsDelayAndIdleTimeAndHidesAtATouch) {
    Spawn(R"({name: Level, children: [
        {name: Cheese, position: [1, 0], components: {Cognara.CognaraDraggableItem: {}}},
        {name: Hint, components: {Cognara.CognaraTutorialController: {items: [Cheese]}},
         children: [{name: Hand, components: {SpriteRenderer: {}}}]}]})");
    const auto hint = FindComponent<CognaraTutorialController>();
    ASSERT_TRUE(hint && hint->tutorialHandler);
    const Ref<SceneObject> hand(&hint->tutorialHandler->Owner());
    Wait(4.8f);
    EXPECT_FALSE(hand->ActiveSelf()) << "it waits 2.5 s, then 2.5 s more of idleness";
    // This brings the time to 5.3 s, past the 5 s that the two waits add up to.
    Wait(0.5f);
    ASSERT_TRUE(hand->ActiveSelf());
    EXPECT_TRUE(hint->IsTutorialHandlerTweening());

    // A touch hides the hand at once and restarts only the idle time. The hand is still hidden 2 s
    // later and back by 2.8 s, so the first delay is not waited for again.
    hint->ResetTime();
    EXPECT_FALSE(hand->ActiveSelf());
    Wait(2);
    EXPECT_FALSE(hand->ActiveSelf());
    Wait(0.8f);
    EXPECT_TRUE(hand->ActiveSelf());
}

}  // namespace
}  // namespace Cognara
