/*
 * Tests rules that the levels share and some that belong to a single one: how three items are
 * ordered, what lies inside an area, when a bump is held back and which level data may load. Most
 * are plain questions put to a component or a static function, without playing a level. The count
 * of moving items and the permission to move are static and outlive a level. The tests therefore
 * leave them in a bad state on purpose and check that a new level clears them.
 */
#include <set>

#include "support/engine_test.h"
#include "worlds/cognara/core/area.h"
#include "worlds/cognara/core/base_level_controller.h"
#include "worlds/cognara/levels/level13_controller.h"
#include "worlds/cognara/levels/level3_controller.h"
#include "worlds/cognara/levels/level5_controller.h"
#include "worlds/cognara/levels/three_way_order.h"

using namespace Engine;

namespace Cognara {
namespace {

using LevelsTest = EngineTest;

TEST_F(LevelsTest, ThreeItemsComeInOnlyThreeOfTheSixOrders) {
    std::set<std::array<int, 3>> seen;
    // With three orders about equally likely, 300 draws will practically never miss one, and any
    // of the other three would have ample chance to turn up.
    for (int draw = 0; draw < 300; ++draw) seen.insert(ThreeWayOrder::Draw().order);
    const std::set<std::array<int, 3>> expected{{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};
    EXPECT_EQ(seen, expected);
}

TEST_F(LevelsTest, AnAreaHoldsItsBorderIgnoresDepthAndCanFollowItsObject) {
    const auto area = Add<Area>("Box");
    area->center = Vec3(1, 2, 0);
    // Size is the full extent, not half of it, so the box runs from 0 to 2 in x and from 0 to 4 in
    // y. A point on the border, such as (2, 4), is inside.
    area->size = Vec3(2, 4, 1);
    const struct {
        Vec3 point;
        bool inside;
    } cases[] = {
        {{1, 2, 0}, true},       {{0, 0, 0}, true},   {{2, 4, 0}, true},     {{2.01f, 2, 0}, false},
        {{1, -0.01f, 0}, false}, {{1, 2, -50}, true}, {{1, 4.2f, 9}, false},
    };
    for (const auto& [point, inside] : cases) EXPECT_EQ(area->Contains(point), inside) << point.x << "," << point.y;

    area->centerToTransform = true;
    area->GetTransform().SetPosition(Vec3(10, 0, 0));
    // The object's position now replaces the set centre and is not added to it: the middle is (10,
    // 0, 0), not (11, 2, 0), and the box spans 9 to 11 in x and -2 to 2 in y.
    EXPECT_TRUE(area->Contains(Vec3(10.5f, 1, 0)));
    EXPECT_EQ(area->Center(), Vec3(10, 0, 0));
}

TEST_F(LevelsTest, TheMovingCountNeverFallsBelowZeroHoldsTheBumpAndStartsAfreshWithEachLevel) {
    int bumps = 0;
    const auto listener = SceneObject::Create("Listener");
    CognaraDraggableItem::LaunchBumpAnimationOnAllEvent().Add(listener, [&] { ++bumps; });
    // A removal with nothing moving has to leave 0. At -1, the next item picked up would only
    // bring the count to 0, and the bump would not be held for it.
    CognaraDraggableItem::RemoveMovingItem();
    EXPECT_EQ(CognaraDraggableItem::MovingItemCount(), 0);

    CognaraDraggableItem::AddMovingItem();
    // One item is on the move, so the listener is not called.
    CognaraDraggableItem::LaunchBumpAnimationOnAll();
    EXPECT_EQ(bumps, 0);

    // A drag cut short by leaving a level must not keep the next one's items still.
    Add<Level3Controller>("Level");
    EXPECT_EQ(CognaraDraggableItem::MovingItemCount(), 0);
    CognaraDraggableItem::LaunchBumpAnimationOnAll();
    // Only the call just made gets through. The one held back earlier is dropped, not made up for,
    // or this would be 2.
    EXPECT_EQ(bumps, 1);
}

TEST_F(LevelsTest, ALevelLoadsOnlyLevelDataThatNamesAScene) {
    const auto named = [](std::string scene) {
        const AssetRef<QY::Modular::StringVariable> variable = MakeAsset<QY::Modular::StringVariable>();
        variable->SetRuntimeValue(std::move(scene));
        const AssetRef<LevelData> level = MakeAsset<LevelData>();
        level->sceneName = variable;
        return level;
    };
    // The refusals go one step further each time: no level data, data without a scene variable,
    // and a variable whose name is empty.
    EXPECT_FALSE(BaseLevelController::CheckCanLoad({}));
    EXPECT_FALSE(BaseLevelController::CheckCanLoad(MakeAsset<LevelData>()));
    EXPECT_FALSE(BaseLevelController::CheckCanLoad(named("")));
    EXPECT_TRUE(BaseLevelController::CheckCanLoad(named("Game4")));
}

TEST_F(LevelsTest, TheShapesLevelCountsItsGoalFromTheNameOfItsScene) {
    const auto level = Add<Level3Controller>("Level");
    // Game38 contains both a 3 and an 8 and gets the 3's goal of 15. Names with neither, the empty
    // one included, get 12.
    const struct {
        const char* scene;
        int goal;
    } cases[] = {{"Game3", 15}, {"Game8", 10}, {"Game38", 15}, {"Game12", 12}, {"", 12}};
    for (const auto& [scene, goal] : cases) {
        level->sceneName = scene;
        EXPECT_EQ(level->PlacementLimit(), goal) << scene;
    }
}

TEST_F(LevelsTest, TheRoadsOtherPiecesNeverShareThePlaceOfTheOneThatFits) {
    // The argument is the place of the piece that fits, and the result gives the two places left,
    // in a fixed order that is not always ascending: 2 gives 1, then 0. A 3 is no place on the
    // road and gives 0 twice.
    EXPECT_EQ(Level13Controller::OtherPlaces(0), (std::array<int, 2>{1, 2}));
    EXPECT_EQ(Level13Controller::OtherPlaces(1), (std::array<int, 2>{0, 2}));
    EXPECT_EQ(Level13Controller::OtherPlaces(2), (std::array<int, 2>{1, 0}));
    EXPECT_EQ(Level13Controller::OtherPlaces(3), (std::array<int, 2>{0, 0}));
}

TEST_F(LevelsTest, TheSignsLevelTakesTouchesAgainWhenItStartsWhateverTheLastVisitLeft) {
    // Stands for a visit that ended while moving was forbidden. The value is static, so it would
    // carry over into the next level.
    Level5Script::MoveAllowed() = false;
    Add<Level5Controller>("Level");
    // The permission is checked after one frame, which gives the new level time to run its start.
    Step();
    EXPECT_TRUE(Level5Script::MoveAllowed());
}

}  // namespace
}  // namespace Cognara
