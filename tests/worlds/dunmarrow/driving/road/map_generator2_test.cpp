/*
 * Opens the road with a chosen car and map and checks which blocks the generator lays out and
 * where they stand. Several tests change the shared `Data()` and then rebuild the scene, so a
 * value has to be set before `Rebuild` to take effect. With car -1 the road is a city whose blocks
 * have to surround the car wherever it is.
 */
#include "worlds/dunmarrow/driving/road/map_generator2.h"

#include "road_test.h"
#include "worlds/dunmarrow/driving/world/scene_tools.h"

using namespace Engine;

namespace {

class MapGeneratorTest : public RoadTest {
protected:
    testing::AssertionResult OpenRoad(int car, int map) {
        return Open("dunmarrow/road", fmt::format("--set dunmarrow_car={} --set dunmarrow_map={}", car, map));
    }
    testing::AssertionResult Rebuild() {
        DM::Tools::Scenes::LoadRoadScene();
        return Play("wait 4\nuntil gone LoadingCanvas");
    }
    // Found anew at each call, because `Rebuild` loads the scene again and a reference kept from
    // before would be to the old generator.
    static DM::MapGenerator2& Generator() { return *FindComponent<DM::MapGenerator2>(); }
    static DM::Managers::DataDunmarrow& Data() { return *DM::Managers::DataDunmarrow::Instance(); }

    /// The blocks' left edges.
    static std::vector<float> Edges() {
        std::vector<float> edges;
        for (const Ref<Transform>& block : Generator().GetTransform().Children()) {
            // Children without a "Ground" are no blocks and would spoil the count and the spacing.
            if (block->FindChild("Ground")) edges.push_back(block->Position().x);
        }
        std::ranges::sort(edges);
        return edges;
    }
    static void ExpectUnbrokenCityRoundCar() {
        const std::vector<float> edges = Edges();
        // Six blocks, each 50 wide, make a stretch of 300, of which at least 35 must lie on either
        // side of the car.
        ASSERT_EQ(edges.size(), 6u);
        for (size_t i = 1; i < edges.size(); ++i) EXPECT_NEAR(edges[i] - edges[i - 1], 50, 0.1f);
        EXPECT_LT(edges.front(), Car().GetTransform().Position().x - 35);
        EXPECT_GT(edges.back() + 50, Car().GetTransform().Position().x + 35);
        EXPECT_TRUE(Car().isGrounded);
    }
};

TEST_F(MapGeneratorTest, LaysOutTheMapWithoutRepeatingABlock) {
    ASSERT_TRUE(OpenRoad(3, 1));
    const std::vector<std::string>& names = Generator().instantiatedBlockNames;
    ASSERT_EQ(names.size(), Generator().SelectedMap()->mapBlocks.size() + 2);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(std::ranges::count(names, Data().currentMinigamePath), 1);
    EXPECT_TRUE(Generator().endingController);
    EXPECT_FALSE(Data().isMinigameMap);
}

TEST_F(MapGeneratorTest, OffersAnotherGameUnlessTheChildComesBackFromIt) {
    ASSERT_TRUE(OpenRoad(0, 0));
    // A fresh start must change the game each time, even three times running, and a return must
    // keep it, twice in a row as well.
    for (const bool cameBack : {false, false, false, true, true}) {
        const std::string last = Data().currentMinigamePath;
        Data().firstEnteredMinigame = cameBack;
        ASSERT_TRUE(Rebuild());
        EXPECT_EQ(Data().currentMinigamePath == last, cameBack);
    }
    Data().firstEnteredMinigame = true;
    // Even on a return, "Bowling" has to lead to a road with exactly one "Pizza" block.
    Data().currentMinigamePath = "Bowling";
    ASSERT_TRUE(Rebuild());
    EXPECT_EQ(std::ranges::count(Generator().instantiatedBlockNames, "Pizza"), 1);
}

TEST_F(MapGeneratorTest, ShortListsWrapRoundAndEmptyOnesAreSkipped) {
    ASSERT_TRUE(OpenRoad(0, 0));
    const Ref<DM::MapGenerator2> copy = Instantiate(FindComponent<DM::MapGenerator2>());
    // Emptied so that the count at the end covers only what the copy lays out itself.
    copy->instantiatedBlockNames.clear();
    copy->startBlocksPath.assign(40, "StartFarm");
    copy->roadBlocksPath = {"Hills", "Orchard"};
    // Three road blocks drawn from a list of two force the list to start over.
    copy->maps[0].mapBlocks.assign(3, DM::MapType::MapBlock::Road);
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_EQ(copy->instantiatedBlockNames.size(), 4u);
}

TEST_F(MapGeneratorTest, AnUnknownMapBecomesOneOfTheCranes) {
    ASSERT_TRUE(
        Open("dunmarrow/road", "--set dunmarrow_car=1 --set dunmarrow_map=7\nallow \"mapID or carID was not valid\""));
    // Car 1 was asked for, but the replacement map brings its own car, and the generator and the
    // data must agree on that map.
    EXPECT_EQ(Car().carID, 3);
    EXPECT_EQ(Generator().SelectedMap()->mapID, Data().mapID);
}

TEST_F(MapGeneratorTest, TheCityIsThereWhereverTheChildComesBackOrDrives) {
    ASSERT_TRUE(OpenRoad(-1, 2));
    EXPECT_TRUE(Data().isMinigameMap);
    for (const float x : {5003.f, -2997.f}) {
        Data().carPos = {x, 3.3f, 0};
        ASSERT_TRUE(Rebuild());
        EXPECT_NEAR(Car().GetTransform().Position().x, x, 15);
        ExpectUnbrokenCityRoundCar();
    }
    ASSERT_TRUE(Play("hold 0.02,0.6 25\nwait 4"));
    // From about -2997 this is some 200 further left, or four block widths, so the blocks have had
    // to move along with the car.
    EXPECT_LT(Car().GetTransform().Position().x, -3200);
    ExpectUnbrokenCityRoundCar();
}

TEST_F(MapGeneratorTest, DrivingRoundTheCityMakesNothingNew) {
    ASSERT_TRUE(OpenRoad(-1, -1));
    ASSERT_TRUE(Play("hold 0.98,0.8 20\nwait 6"));
    // Taken after the first drive, so that whatever is made once on the way does not count against
    // the longer second one.
    const size_t afterOneLap = SceneObject::LiveCount();
    ASSERT_TRUE(Play("hold 0.98,0.8 40\nwait 6"));
    EXPECT_GT(Car().GetTransform().Position().x, 800);
    EXPECT_LE(SceneObject::LiveCount(), afterOneLap);
}

}  // namespace
