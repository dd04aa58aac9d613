/*
 * Tests a handler that decides what to lay out from the name of the active scene. Each test opens
 * a scene of the name it wants, adds the handler, builds the objects that level works on and calls
 * StartGame. Some of those objects are found by their names, such as Right Stuff, and others are
 * put into the handler's lists, so all of them have to exist before the start. The layouts are
 * drawn at random, so the tests repeat rounds or check what holds for each draw.
 */
#include "worlds/cognara/handler.h"

#include <set>

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class HandlerTest : public EngineTest {
protected:
    /// The handler on a scene of that name.
    Ref<Handler> Open(const std::string& scene) {
        // The scene has to be active before StartGame, since its name selects the level.
        Scenes::SetActive(Scenes::Open(scene));
        return Add<Handler>("Handler");
    }
};

TEST_F(HandlerTest, TheCratesLevelIsLaidOutInOneOfThreeOrdersOnePerPair) {
    std::set<std::array<int, 3>> orders;
    // If the three orders are about equally likely, sixty rounds will practically never miss one,
    // and they give a forbidden order many chances to appear.
    for (int round = 0; round < 60; ++round) {
        const auto handler = Open("Game1");
        const Ref<SceneObject> stuff = SceneObject::Create("Right Stuff");
        // The pairs are items 0 and 1, 2 and 3, 4 and 5. All start hidden, so those found active
        // were picked by the handler.
        for (int i = 0; i < 6; ++i)
            SceneObject::Create("Item" + std::to_string(i), stuff->GetTransform())->SetActive(false);
        for (int place = 0; place < 3; ++place) {
            handler->Level1SampleObjects.push_back(SceneObject::Create("Sample" + std::to_string(place)));
            // The samples stand at x = 0, 1 and 2, so an item's x can be read as the number of its
            // place.
            handler->Level1SampleObjects.back()->GetTransform().SetPositionX(static_cast<float>(place));
        }
        handler->StartGame();
        // The three shown lead the children, one from each pair, at distinct places.
        std::array<int, 3> places{};
        for (int k = 0; k < 3; ++k) {
            const Ref<Transform> item = stuff->GetTransform().Child(k);
            ASSERT_TRUE(item->ActiveSelf());
            const int index = item->Name().back() - '0';
            // Half the item's number is its pair: Item3 standing at x = 2 sets places[1] to 2.
            places[(index / 2)] = static_cast<int>(item->Position().x);
        }
        orders.insert(places);
        for (int k = 3; k < 6; ++k) EXPECT_FALSE(stuff->GetTransform().Child(k)->ActiveSelf());
        // The next round opens a scene of the same name and builds objects with the same names, so
        // this round's have to be gone by then.
        Scenes::Unload(Scenes::Find("Game1"));
    }
    // The first pair keeps its place or changes with one of the other two. Orders such as {0, 2,
    // 1}, where it stays and the others swap, never come up.
    EXPECT_EQ(orders, (std::set<std::array<int, 3>>{{0, 1, 2}, {1, 0, 2}, {2, 1, 0}}));
}

TEST_F(HandlerTest, TheAppleLevelsBirdNeverTakesAColourStillOnRecordAndAfterFourRoundsTheLevelsShowAgain) {
    const auto handler = Open("Game14");
    handler->BirdBody = SceneObject::Create("Body");
    handler->BirdBody->AddComponent<SpriteRenderer>();
    const Ref<SceneObject> tree = SceneObject::Create("Tree");
    for (int i = 0; i < 6; ++i) {
        handler->Level14Apples.push_back(SceneObject::Create("Apple" + std::to_string(i), tree->GetTransform()));
        handler->Level14Apples.back()->AddComponent<SpriteRenderer>();
        // The apples start hidden, so that finding all six active shows the round's work.
        handler->Level14Apples.back()->SetActive(false);
    }
    handler->completed = SceneObject::Create("Completed");
    handler->completed->SetActive(false);
    for (int round = 1; round <= 4; ++round) {
        // A copy is needed because StartGame changes the list.
        const std::vector<std::string> before = handler->level14colors;
        handler->StartGame();
        const std::string taken = handler->level14colors[0];
        // The new colour is put at the front of the record, so it is compared with the first five
        // entries as they were before the round. The list has to hold at least five for this range
        // to be valid.
        EXPECT_EQ(std::count(before.begin(), before.begin() + 5, taken), 0) << round;
        EXPECT_GE(handler->level14Counter, 3);
        const Color bird = handler->BirdBody->GetComponent<SpriteRenderer>()->color;
        // Three apples match the bird, and they come first in the handler's list.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(handler->Level14Apples[i]->GetComponent<SpriteRenderer>()->color, bird);
        for (const auto& apple : handler->Level14Apples) EXPECT_TRUE(apple->ActiveSelf());
        EXPECT_EQ(handler->level14, round);
        EXPECT_FALSE(handler->completed->ActiveSelf());
    }
    // Four rounds are done, so this call shows the completed object and hides the apples' tree
    // where it would otherwise begin a fifth.
    handler->birdsApples();
    EXPECT_TRUE(handler->completed->ActiveSelf());
    EXPECT_FALSE(tree->ActiveSelf());
}

TEST_F(HandlerTest, AHouseRowIsTakenFromEachThirdAndTheRowsShrinkFromFour) {
    const auto handler = Open("Game2");
    const Ref<SceneObject> bottom = SceneObject::Create("Bottom");
    for (int i = 0; i < 12; ++i)
        SceneObject::Create("Row" + std::to_string(i), bottom->GetTransform())->SetActive(false);
    handler->StartGame();
    int shown = 0;
    std::set<int> thirds;
    for (int i = 0; i < 12; ++i) {
        if (!bottom->GetTransform().Child(i)->ActiveSelf()) continue;
        ++shown;
        // Rows 0 to 3, 4 to 7 and 8 to 11 are the thirds, so row 7 gives 7 / 4 = 1. Three rows
        // shown across three different thirds means one from each.
        thirds.insert(i / 4);
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(thirds.size(), 3u);
    // The level begins at four, and this first start has already taken one off.
    EXPECT_EQ(handler->level2number, 3);
}

TEST_F(HandlerTest, AnotherSceneIsLeftAlone) {
    const auto handler = Open("Cognara_Selection_Menu");
    const Ref<SceneObject> objects = SceneObject::Create("Objects");
    // The hidden child would be switched on if the handler took this scene for one of its levels.
    SceneObject::Create("Thing", objects->GetTransform())->SetActive(false);
    handler->StartGame();
    EXPECT_FALSE(objects->GetTransform().Child(0)->ActiveSelf());
    EXPECT_TRUE(Handler::IsCurrentScene("Cognara_Selection_Menu"));
    EXPECT_FALSE(Handler::IsCurrentScene("Game1"));
}

}  // namespace
