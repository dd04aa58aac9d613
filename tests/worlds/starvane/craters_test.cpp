/*
 * Plays the craters scene, where aliens are fed from coloured foods in a sidebar, and checks the
 * rounds and the hand that shows the drag. Rounds are driven by calling CompleteMinigame and then
 * Init on the controller, so that many can be looked at without waiting. Where an animation
 * matters, the script waits between those calls instead.
 */
#include <set>

#include "app_shell/widgets/scale_and_place_in_screen_space.h"
#include "support/app_test.h"
#include "worlds/zephyro/menus_and_minigames/starvane/craters/craters_minigame_controller.h"

using namespace Engine;

namespace {

constexpr const char* kOpen = R"(options --scene Starvane_Craters --managers --set fixtures=starvane_minigames
    until visible Hint
    wait 3)";

class CratersTest : public AppTest {
protected:
    Ref<CratersMinigameController> Game() { return FindComponent<CratersMinigameController>(); }

    /// Ends the round at once and starts the next, as the timer would.
    void NextRound() {
        Game()->CompleteMinigame();
        Game()->Init();
    }
};

TEST_F(CratersTest, EveryRoundFeedsEachAlienFromAFoodWithinReach) {
    ASSERT_TRUE(Play(kOpen));
    const auto game = Game();
    std::set<int> counts;
    // The number of aliens varies, and forty rounds are enough for 2, 3 and 4 all to turn up.
    for (int round = 0; round < 40; ++round) {
        NextRound();
        const int aliens = game->AlienCount();
        counts.insert(aliens);
        ASSERT_EQ(int(game->Round().size()), aliens);

        int uses = 0;
        std::set<CratersMinigameColor> offered;
        for (const auto& item : game->sidebarItems) {
            if (item->uses == 0) continue;
            uses += item->uses;
            offered.insert(item->Color());
            EXPECT_LE(item->GetComponent<ScaleAndPlaceInScreenSpace>()->GetYPosition(), 80.f) << aliens << " aliens";
        }
        EXPECT_EQ(uses, aliens);
        // The three foods differ in colour, and a fourth alien shares the last one.
        EXPECT_EQ(int(offered.size()), std::min<int>(aliens, int(game->sidebarItems.size())));
        for (const auto& [alien, colour] : game->Round()) EXPECT_TRUE(offered.contains(colour));
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
}

TEST_F(CratersTest, ARoundThatStartsWhileTheLastOneFallsRisesInFull) {
    ASSERT_TRUE(Play(kOpen));
    Game()->CompleteMinigame();
    ASSERT_TRUE(Play("wait 0.9"));  // the aliens are about to fall
    Game()->Init();
    ASSERT_TRUE(Play("wait 3"));
    for (const auto& [alien, colour] : Game()->Round()) {
        // A fall left over from the round before would have squashed the container by now.
        EXPECT_NEAR(alien->animContainer->LocalScale().y, 1, 1e-3) << alien->Name();
        EXPECT_TRUE(alien->AllowEat());
    }
}

TEST_F(CratersTest, TheHandShowsOneLoopAndStaysHiddenOnceRemoved) {
    ASSERT_TRUE(Play(kOpen));
    const auto hand = Game()->tutoDrag;
    hand->Init(Vec3(3, 0, 0), Vec3(-3, 0, 0));
    // The second Init must replace the loop of the first; otherwise Remove would stop one and the
    // other would bring the hand back.
    hand->Init(Vec3(3, 0, 0), Vec3(-3, 0, 0));
    ASSERT_TRUE(Play("wait 0.5"));
    hand->Remove();
    ASSERT_TRUE(Play("wait 0.2"));
    EXPECT_EQ(hand->spriteRenderer->color.a, 0);
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_EQ(hand->spriteRenderer->color.a, 0) << "a second loop came back";
}

}  // namespace
