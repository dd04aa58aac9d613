/*
 * Checks how a symbol is chosen by code or by index, and that a refused choice leaves the earlier
 * one standing. Most tests fill the manager's table by hand, while one spawns the manager from
 * text to see a choice made before it existed carried over to it. Refusals are reported as errors,
 * so the tests match the logged text as well as the state. A last test pins a few constants of the
 * world.
 */
#include "support/engine_test.h"
#include "worlds/ambrel/constants.h"
#include "worlds/ambrel/game_manager_app_ambrel.h"

using namespace Engine;
using VBAMBREL::GameManagerAppAmbrel;

namespace {

class AmbrelManagerTest : public EngineTest {
protected:
    Ref<GameManagerAppAmbrel> Manager(std::vector<std::string> codes) {
        const Ref<GameManagerAppAmbrel> manager = Add<GameManagerAppAmbrel>("GameManagerAppAmbrel");
        // The index is the position in the list, so a repeated code gives two rows that differ
        // only in their index.
        for (size_t i = 0; i < codes.size(); ++i) manager->Symbols.push_back({codes[i], static_cast<int>(i)});
        return manager;
    }
};

TEST_F(AmbrelManagerTest, ACodeSelectsItsLastRowAndAWrongOneChangesNothing) {
    const Ref<GameManagerAppAmbrel> manager = Manager({"A", "B", "A", "7"});
    EXPECT_TRUE(GameManagerAppAmbrel::AssignSymbolByCode("A"));
    // A stands at 0 and at 2, and the later row wins.
    EXPECT_EQ(manager->SelectedSymbolIndex, 2);
    EXPECT_TRUE(GameManagerAppAmbrel::AssignSymbolByCode("7"));
    EXPECT_FALSE(GameManagerAppAmbrel::AssignSymbolByCode("a"));  // codes are exact
    EXPECT_EQ(manager->SelectedSymbolCode, "7");
    EXPECT_EQ(manager->SelectedSymbolIndex, 3);
    ExpectErrors({"No symbol found with this code: a"});

    manager->AssignSymbolByIndex(1);
    EXPECT_EQ(manager->GetCurrentAmbrelSymbol().code, "B");
    // The table holds indices 0 to 3, so -1 and 4 are the nearest misses on either side. Both log
    // the same text, which is why one entry with a count of 2 is expected.
    for (const int outside : {-1, 4}) manager->AssignSymbolByIndex(outside);
    EXPECT_EQ(manager->SelectedSymbolIndex, 1);
    ExpectErrors({{"Could not assign index. Out of range", 2}});
}

TEST_F(AmbrelManagerTest, AChoiceMadeBeforeTheManagerWakesIsKeptForIt) {
    // There is no manager to find the code in, so the answer is false, yet the code is remembered
    // until one wakes.
    EXPECT_FALSE(GameManagerAppAmbrel::AssignSymbolByCode("C"));
    Spawn(
        "{name: GameManagerAppAmbrel, components: {VBAMBREL.GameManagerAppAmbrel: "
        "{Symbols: [{code: A, index: 0}, {code: B, index: 1}, {code: C, index: 2}]}}}");
    Step();
    const Ref<GameManagerAppAmbrel> manager = GameManagerAppAmbrel::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->SelectedSymbolCode, "C");
    EXPECT_EQ(manager->SelectedSymbolIndex, 2);
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(AmbrelManagerTest, AnEmptyTableRefusesEverything) {
    const Ref<GameManagerAppAmbrel> manager = Manager({});
    EXPECT_FALSE(GameManagerAppAmbrel::AssignSymbolByCode("A"));
    manager->AssignSymbolByIndex(0);
    // Both calls were refused, so these are the values the manager holds without any choice,
    // though its table has no such row.
    EXPECT_EQ(manager->SelectedSymbolCode, "A");
    EXPECT_EQ(manager->SelectedSymbolIndex, 0);
    ExpectErrors({"No symbol found with this code: A", "Could not assign index. Out of range"});
}

TEST(AmbrelConstantsTest, NameTheWorldsScenesAndPictures) {
    EXPECT_STREQ(VBAMBREL::Constants::SceneNames::GetTitleMenuString(), "VE_Dizi_Dirararoz");
    // Length has to stay one above the last picture's value, so adding one after Wheat means
    // raising it too.
    EXPECT_EQ(VBAMBREL::Constants::Environments::Length, static_cast<int>(VBAMBREL::Environments::Wheat) + 1);
    EXPECT_EQ(EnumName(VBAMBREL::Environments::Underground), "Underground");
    // As a mask, -1 has all 32 bits set.
    EXPECT_EQ(VBAMBREL::Constants::Layers::LayerCollisionMasks[31], -1);
}

}  // namespace
