/*
 * Builds small level maps and level orders in memory, then steps frames to check how the cells
 * grow, which stored results show a trophy and which level follows another. MakeMap puts the
 * objects together while the map is inactive and wakes it last, so the controller starts with its
 * references in place. The tests then read the outcome back through Cells() and the link layout.
 * The level name ties everything together: the same LevelName(i) goes into the order, the cell's
 * data and the stored settings.
 */
#include <fmt/format.h>

#include "engine/storage/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "worlds/peekwood/level_buttons.h"
#include "worlds/peekwood/levels_order_controller.h"

using namespace Engine;
using namespace PEEKWOOD;

namespace {

// Makes a new asset on each call, so the order and the cells hold different variables with equal
// text. A match between them can rest only on the text, not on the asset.
AssetRef<QY::Modular::StringVariable> Text(std::string value) {
    auto text = MakeAsset<QY::Modular::StringVariable>();
    text->SetRuntimeValue(std::move(value));
    return text;
}

std::string LevelName(int index) { return fmt::format("Level{}", index); }

class LevelMapTest : public EngineTest {
protected:
    /// A map of `count` cells, built in the reverse of the play order, with a link after each but the last.
    Ref<LevelsOrderControllerPKW> MakeMap(int count) {
        order = MakeAsset<LevelsOrderDataPKW>();
        for (int i = 0; i < count; ++i) order->levelsListOrder.push_back(Text(LevelName(i)));
        const Ref<SceneObject> map = SceneObject::Create("Map");
        // Inactive until its fields are set, so that the controller does not start without its
        // order and its links.
        map->SetActive(false);
        const Ref<SceneObject> links = SceneObject::Create("Links", map->GetTransform());
        // The test comes before the decrement, so the body sees count - 1 down to 0. Three cells
        // become the children Level2, Level1, Level0, and a controller that trusted the order of
        // the children would fail.
        for (int i = count; i-- > 0;) {
            const Ref<SceneObject> cell = SceneObject::Create(LevelName(i), map->GetTransform());
            const auto model = cell->AddComponent<CellLevelModelPKW>();
            model->data = MakeAsset<CellLevelDataPKW>();
            model->data->sceneName = Text(LevelName(i));
            model->iconParent = SceneObject::Create("Trophy", cell->GetTransform());
        }
        for (int i = 0; i + 1 < count; ++i) {
            const Ref<SceneObject> link = SceneObject::Create(fmt::format("Link{}", i), links->GetTransform());
            link->AddComponent<CellLinkModelPKW>()->image =
                SceneObject::Create("Picture", link->GetTransform(), TypeOf<RectTransform>())->AddComponent<RawImage>();
        }
        const auto controller = map->AddComponent<LevelsOrderControllerPKW>();
        controller->levelsInOrderData = order;
        controller->cellsLinkLayout = links;
        map->SetActive(true);
        return controller;
    }

    /// The cells' play-order indices, in the order in which they first grew.
    std::vector<int> PopOrder(const Ref<LevelsOrderControllerPKW>& controller) {
        // Runs all 600 frames even once every cell is up, so a late or missing cell shows in the
        // result. Cells that first grow in the same frame are listed in the order of Cells().
        std::vector<int> popped;
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            for (const auto& cell : controller->Cells()) {
                const bool grown = cell->GetTransform().LocalScale().x > 0;
                if (grown && std::ranges::find(popped, cell->LevelIndex) == popped.end())
                    popped.push_back(cell->LevelIndex);
            }
        }
        return popped;
    }

    AssetRef<LevelsOrderDataPKW> order;
};

// The cells pop along a snake of three rows, the middle one backwards, and every one of them pops, also on a small
// map where a row holds a single cell or none.
TEST_F(LevelMapTest, CellsPopOnceEachAlongTheSnake) {
    struct Case {
        int cells;
        std::vector<int> order;
    };
    // The expected orders fit rows of cells / 3, rounded down, with the remainder in the last row.
    // Ten cells give 0 1 2, then 5 4 3, then 6 7 8 9; two cells give two empty rows and then 0 1.
    for (const Case& map : {Case{10, {0, 1, 2, 5, 4, 3, 6, 7, 8, 9}}, Case{6, {0, 1, 3, 2, 4, 5}}, Case{3, {0, 1, 2}},
                            Case{4, {0, 1, 2, 3}}, Case{2, {0, 1}}, Case{1, {0}}}) {
        const auto controller = MakeMap(map.cells);
        EXPECT_EQ(PopOrder(controller), map.order) << map.cells << " cells";
        for (const auto& cell : controller->Cells()) EXPECT_FLOAT_EQ(cell->GetTransform().LocalScale().x, 1);
        // Every link grows after the last cell has popped.
        for (int i = 0; i + 1 < map.cells; ++i) {
            const auto link = controller->cellsLinkLayout->GetTransform().Child(i)->GetComponent<CellLinkModelPKW>();
            EXPECT_FLOAT_EQ(link->image->GetTransform().LocalScale().x, 1) << i;
        }
        // The cases share one scene, so each map is gone before the next is built.
        Destroy(controller->Owner());
        Step();
    }
}

TEST_F(LevelMapTest, OnlyALevelStoredAsOneShowsATrophy) {
    // Level0 holds one, Level1 holds two and Level2 nothing, which tells "equal to one" apart from
    // "not zero" and from "never stored". The values are set before the map wakes.
    StoredSettings::SetInt(LevelName(0), 1);
    StoredSettings::SetInt(LevelName(1), 2);
    const auto controller = MakeMap(3);
    Step();
    ASSERT_EQ(controller->Cells().size(), 3u);
    EXPECT_TRUE(controller->Cells()[0]->IsAchieved());
    EXPECT_TRUE(controller->Cells()[0]->iconParent->ActiveSelf());
    for (int i : {1, 2}) {
        EXPECT_FALSE(controller->Cells()[i]->IsAchieved()) << i;
        EXPECT_FALSE(controller->Cells()[i]->iconParent->ActiveSelf()) << i;
        // The cells were built in reverse, so this also shows that Cells() follows the play order.
        EXPECT_EQ(controller->Cells()[i]->Owner().Name(), LevelName(i));
    }
}

TEST_F(LevelMapTest, TheNextLevelWrapsFromTheLastToTheFirst) {
    const auto next = Add<PlayNextLevelPKW>();
    next->container = MakeAsset<LevelsOrderDataPKW>();
    for (int i = 0; i < 3; ++i) next->container->levelsListOrder.push_back(Text(LevelName(i)));
    // A name in the list gives the one after it, and index 2 of three wraps to index 0. A name
    // that is not in the list gives no level at all, rather than the first.
    EXPECT_EQ(next->GetNextSceneName(LevelName(0)), LevelName(1));
    EXPECT_EQ(next->GetNextSceneName(LevelName(2)), LevelName(0));
    EXPECT_EQ(next->GetNextSceneName("Elsewhere"), std::nullopt);
}

}  // namespace
