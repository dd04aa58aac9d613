/*
 * Taps the anemones by calling the controller's touch handler directly and counts the bubbles they
 * blow. SetUp waits until the asked object has grown to nearly its full size, when the game takes
 * taps. No frame passes between the taps of a test.
 */
#include "engine/physics/collider.h"
#include "support/app_test.h"
#include "worlds/marisel/minigames/bubbles/minigame_anemones_controller.h"
#include "worlds/marisel/minigames/bubbles/minigame_bubble_spawned.h"

using namespace Engine;

namespace WX {
namespace {

class AnemonesTest : public AppTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Play(
            "options --scene marisel_anemones/anemones --managers\n until field Asked Transform.scale.x > 0.79 10"));
        game = FindComponent<MinigameAnemonesController>();
        ASSERT_TRUE(game);
    }

    void Tap(const std::string& name) {
        const auto anemone =
            std::ranges::find(game->anemones, name, &MinigameAnemonesController::AnemoneClickable::name);
        game->OnTouchBegan(anemone->collider->WorldBounds().center);
    }

    Ref<MinigameAnemonesController> game;
};

TEST_F(AnemonesTest, OnlyTheAskedAnemoneBlowsTheHolderAndEachRestsBeforeBlowingAgain) {
    ASSERT_FALSE(game->RequestedId().empty());
    // Each anemone is tapped once. The asked one sends out the holder, which is not among the
    // created bubbles, so the count is one short.
    for (const auto& anemone : game->anemones) Tap(anemone.name);
    EXPECT_EQ(game->CreatedBubbles().size(), game->anemones.size() - 1) << "the asked one blew the holder";
    EXPECT_TRUE(game->GoodAnemoneOnScreen());
    EXPECT_LT(game->m_bubbleWithObject->GetTransform().Position().x, 50);
    // No time has passed, so a second round must add nothing.
    for (const auto& anemone : game->anemones) Tap(anemone.name);
    EXPECT_EQ(game->CreatedBubbles().size(), game->anemones.size() - 1) << "resting, or the holder already out";
}

}  // namespace
}  // namespace WX
