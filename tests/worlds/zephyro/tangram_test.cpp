/*
 * Drives the tangram game partly by script and partly by calling its controller and figure
 * directly, so that several rounds pass without a puzzle being solved. The tests cover the order
 * in which figures are drawn, figures that fail to load, the taking and dropping of a piece, and a
 * load that outlives its controller. Each test opens the scene anew and so begins with one figure
 * in play and three in the pool.
 */
#include <set>

#include "support/app_test.h"
#include "worlds/zephyro/menus_and_minigames/tangram/tangram_minigame_controller.h"
#include "worlds/zephyro/menus_and_minigames/tangram/tangram_minigame_tanzor.h"

using namespace Engine;
using ZEPHYRO::TangramMinigameController;
using ZEPHYRO::TangramMinigameTanzor;

namespace {

constexpr const char* kOpen = R"(options --scene Zephyro_Tangram --managers --set fixtures=zephyro_tangram
    until scene Zephyro_Tangram
    until gone LoadingCanvas
    until visible Places 3)";

class TangramTest : public AppTest {
protected:
    Ref<TangramMinigameController> Game() { return FindComponent<TangramMinigameController>(); }

    /// Packs the figure in play away at once and waits for the next.
    std::string Next() {
        const auto game = Game();
        // The old figure has to go by hand, since nobody solved it. There may be none if the last
        // load failed.
        if (game->m_currentTangramTanzor) Destroy(game->m_currentTangramTanzor->Owner());
        game->StartNewGame();
        // The next figure arrives some time after `StartNewGame` returns, so its name can be read
        // only after a wait.
        EXPECT_TRUE(Play("wait 1.2"));
        // When no figure came, the empty name still enters the caller's set as an entry of its own
        // and upsets the comparison there.
        return game->m_currentTangramTanzor ? game->m_currentTangramTanzor->Owner().Name() : std::string();
    }
};

TEST_F(TangramTest, EveryFigureComesOnceBeforeAnyComesAgain) {
    ASSERT_TRUE(Play(kOpen));
    const auto game = Game();
    std::set<std::string> shown = {game->m_currentTangramTanzor->Owner().Name()};
    // Starts at 1 because the opening figure is in the set already: one name and three more rounds
    // make the four expected.
    for (int round = 1; round < 4; ++round) shown.insert(Next());
    EXPECT_EQ(shown, (std::set<std::string>{"house.prefab", "fish.prefab", "rocket.prefab", "cat.prefab"}));
    EXPECT_TRUE(game->tangramCombinations.empty());
    // The round over, the pool fills again, and the ending is never added twice.
    EXPECT_TRUE(shown.contains(Next()));
    // The opening figure, three rounds in the loop and one more make five.
    EXPECT_EQ(game->m_numberOfRounds, 5);
    for (const auto& entry : game->m_doneTangramCombinations) EXPECT_FALSE(entry->text().ends_with(".prefab.prefab"));
}

TEST_F(TangramTest, AFigureThatCannotLoadIsLeftOutForTheRestOfTheVisit) {
    // Each of the two lost figures is told of by the content manager and by the game.
    ASSERT_TRUE(Play(std::string(kOpen) + "\nallow \"lost.prefab\" 4"));
    const auto game = Game();
    // Four figures less the one in play leaves three, of which two are now made to fail.
    ASSERT_EQ(game->tangramCombinations.size(), 3u);
    for (const int lost : {0, 1}) game->tangramCombinations[lost]->SetRuntimeValue("lost");
    std::set<std::string> shown;
    // Six rounds go through the two good figures several times, so a lost one put back in the pool
    // would be drawn again. The opening figure is not in the set beforehand, so a size of 2 also
    // proves that it returns beside the untouched one.
    for (int round = 0; round < 6; ++round) shown.insert(Next());
    EXPECT_FALSE(shown.contains("lost.prefab"));
    EXPECT_EQ(shown.size(), 2u) << "the two figures that load take turns";
    EXPECT_TRUE(game->m_currentTangramTanzor) << "the figures that load go on coming";
}

TEST_F(TangramTest, APieceIsTakenOnlyNearAndGoesBackWhenDroppedAway) {
    ASSERT_TRUE(Play(kOpen + std::string("\nwait 0.5")));
    TangramMinigameTanzor& figure = *Game()->m_currentTangramTanzor;
    const ZEPHYRO::TangramPiece& first = figure.pieces.front();
    const Vec3 slot = first.transform->Position();

    // 0.2 beyond the figure's reach, measured from the piece's own position.
    figure.OnTouchBegan(slot + Vec3(figure.minDistanceToTake + 0.2f, 0, 0));
    EXPECT_FALSE(figure.isMovingPiece) << "a touch too far away took a piece";
    figure.OnTouchBegan(slot);
    ASSERT_EQ(figure.movingPiece, &figure.pieces.front());
    figure.OnTouchUpdated(slot + Vec3(0, -1.5f, 0));
    ASSERT_TRUE(Play("wait 0.1"));
    figure.OnTouchEnded(slot, 0, 0);
    EXPECT_FALSE(first.allowTouch) << "it cannot be taken on its way back";
    // Leaves time for the way back, after which the piece can be taken again and lies within 0.01
    // of its slot.
    ASSERT_TRUE(Play("wait 0.4"));
    EXPECT_TRUE(first.allowTouch);
    EXPECT_LT(glm::distance(first.transform->Position(), slot), 0.01f);
    EXPECT_FALSE(first.isPlaced);
}

TEST_F(TangramTest, ALoadThatEndsAfterTheSceneHasGoneFindsNobody) {
    ASSERT_TRUE(Play(kOpen));
    const auto game = Game();
    game->StartNewGame();
    // Destroyed right after the load was asked for and before any further wait, so the load ends
    // with its controller gone.
    Destroy(game->Owner());
    EXPECT_TRUE(Play("wait 1"));
    // The one figure is the opening one, which outlives the controller. A late arrival would make
    // it two.
    EXPECT_EQ(FindComponents<TangramMinigameTanzor>().size(), 1u) << "a figure came for a controller that was gone";
}

}  // namespace
