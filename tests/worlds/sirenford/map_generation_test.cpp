/*
 * Checks how a road is planned from block kinds, a map and a truck, and how fast the truck drives.
 * The planning tests fill small assets, pass in their own picker function and compare the
 * addresses that come back, so the result rests on the inputs alone. The driving test asks one
 * component for speeds directly and lets no time pass.
 */
#include <set>

#include "support/engine_test.h"
#include "worlds/sirenford/map_generation/block_plan.h"
#include "worlds/sirenford/truck/player_movement_sirenford.h"

using namespace Engine;
using Sirenford::MapBlock;

namespace {

// Every test gets its own fixture, so it may change the map or the truck freely. No block orders
// are set here.
class RoadPlanTest : public EngineTest {
protected:
    RoadPlanTest() {
        map = MakeAsset<Sirenford::MapData>();
        map->mapName = "Forest";
        map->numberOfDifferentRoadBlocks = 8;
        truck = MakeAsset<Sirenford::CharacterData>();
        truck->characterName = "Tobrik";
        truck->eventBlocksAmount = 2;
    }

    /// Always the first variant still unused: the plan is then the same in every run.
    static int First(int) { return 0; }

    AssetRef<Sirenford::MapData> map;
    AssetRef<Sirenford::CharacterData> truck;
};

TEST_F(RoadPlanTest, NamesEachKindOfBlockByMapAndTruck) {
    truck->eventBlocksAltAmount = 1;
    // Only the event and the alternate event count as events, hence 2 for these five blocks.
    const auto plan = Sirenford::PlanBlocks(
        {MapBlock::Start, MapBlock::Road, MapBlock::MapEvent, MapBlock::MapEventAlt, MapBlock::End}, *map, *truck, 1,
        First);
    const std::vector<std::string> expected = {
        "Sirenford/Prefabs/Map/Blocks/Start/Forest/Start_Forest.prefab",
        "Sirenford/Prefabs/Map/Blocks/Road/Forest/Road_Forest_0.prefab",
        "Sirenford/Prefabs/Map/Blocks/0.prefab",
        "Sirenford/Prefabs/Map/Blocks/Alt_0.prefab",
        "Sirenford/Prefabs/Map/Blocks/End/Forest/Tobrik/End_Forest_Tobrik_0.prefab",
    };
    EXPECT_EQ(plan.addresses, expected);
    EXPECT_EQ(plan.events, 2);

    map->eventsTemplatesPath = "Sirenford/Events/[CHARACTER]/[MAP]/Event_";
    // The character comes from the argument, not from the truck, while the map comes from mapName;
    // the final true puts Alt_ before the index.
    EXPECT_EQ(map->GetEventTemplatePathAtIndex("Lisket", 3, true), "Sirenford/Events/Lisket/Forest/Event_Alt_3.prefab");
}

TEST_F(RoadPlanTest, UsesEveryVariantOfAKindBeforeRepeatingOne) {
    const std::vector<MapBlock> nineRoads(9, MapBlock::Road);
    for (const int seed : {1, 2, 3}) {
        unsigned state = static_cast<unsigned>(seed);
        // The state is captured by reference so that it moves on with each pick. It is unsigned so
        // that the multiplication may wrap, and the mask keeps the value from being negative, so
        // the remainder is a valid index below count.
        const auto plan = Sirenford::PlanBlocks(nineRoads, *map, *truck, 1, [&state](int count) {
            state = state * 1103515245u + 12345u;
            return static_cast<int>((state >> 8) & 0x7fff) % count;
        });
        // With eight variants and nine roads, the first eight addresses must all differ and the
        // ninth must be one of them again.
        const std::set<std::string> firstEight(plan.addresses.begin(), plan.addresses.begin() + 8);
        EXPECT_EQ(firstEight.size(), 8u);
        EXPECT_EQ(firstEight.count(plan.addresses[8]), 1u);
    }
}

TEST_F(RoadPlanTest, ATruckWithoutAlternatesOrEventsStillGetsBlocks) {
    struct Case {
        int events, alternates;
        std::string expected;
    };
    const Case cases[] = {
        {2, 0, "Sirenford/Prefabs/Map/Blocks/0.prefab"},  // no alternate: a regular event in its place
        {0, 0, "Sirenford/Prefabs/Map/Blocks/0.prefab"},  // no variant at all: variant 0
        {2, 3, "Sirenford/Prefabs/Map/Blocks/Alt_0.prefab"},
    };
    for (const Case& test : cases) {
        truck->eventBlocksAmount = test.events;
        truck->eventBlocksAltAmount = test.alternates;
        const auto plan = Sirenford::PlanBlocks({MapBlock::MapEventAlt}, *map, *truck, 1, First);
        EXPECT_EQ(plan.addresses, std::vector<std::string>{test.expected});
        EXPECT_EQ(plan.events, 1);
    }
}

TEST_F(RoadPlanTest, AnOrderThatTheTruckLacksFallsBackToTheFirst) {
    EXPECT_EQ(Sirenford::ChooseOrder(*truck, 0), nullptr);  // no orders at all: the map cannot be made

    const auto first = MakeAsset<Sirenford::MapBlockArrayVariable>();
    const auto second = MakeAsset<Sirenford::MapBlockArrayVariable>();
    truck->listOfRoadOrderIds = MakeAsset<Sirenford::MapBlockArrayListVariable>();
    truck->listOfRoadOrderIds->InitialValue = {first, second};
    EXPECT_EQ(Sirenford::ChooseOrder(*truck, 1), second.Get());
    EXPECT_EQ(TakeErrors(), "");
    // With two orders, 2 is just past the end and -1 before the start.
    for (const int index : {2, -1}) {
        EXPECT_EQ(Sirenford::ChooseOrder(*truck, index), first.Get());
        ExpectErrors({"There is no block order " + std::to_string(index) + " for Tobrik: order 0 is used"});
    }
}

class TruckDriveTest : public EngineTest {};

TEST_F(TruckDriveTest, TheFartherOutTheFingerTheFaster) {
    const auto truck = SceneObject::Create("Truck")->AddComponent<Sirenford::PlayerMovementSirenford>(
        [](Sirenford::PlayerMovementSirenford& movement) {
            movement.RefTransform = MakeAsset<QY::Modular::TransformRefVariable>();
        });
    truck->forwardMinMaxSpeed = {2, 6};
    truck->backwardsMinMaxSpeed = {2, 6};
    struct Case {
        float percent, multiplier;
        int direction;
        float speed;
    };
    // Forward, the speed is 2 at 66 percent and gains 2 for every 7 percent, with no stop at 6: 90
    // gives 2 + 24 * 2 / 7 = 8.857. Backward, it gains 4 for every 13 percent below 33: 10 gives 2
    // + 23 * 4 / 13 = 9.077. At 66 the truck already drives, at 33 it still stands. The multiplier
    // scales the result: 73 gives 4, or 8 when doubled.
    const Case cases[] = {
        {73, 1, 1, 4},     {90, 1, 1, 8.857f},  {50, 1, 0, 0}, {66, 1, 1, 2},
        {26.5f, 1, -1, 4}, {10, 1, -1, 9.077f}, {33, 1, 0, 0}, {73, 2, 1, 8},
    };
    for (const Case& test : cases) {
        const auto drive = truck->DriveForTouch(test.percent, test.multiplier);
        EXPECT_EQ(drive.direction, test.direction) << test.percent;
        EXPECT_NEAR(drive.speed, test.speed, 0.01f) << test.percent;
    }
    // Sent to a target, it goes faster than its top speed while far, and slows as it nears.
    EXPECT_GT(truck->DriveToTarget(-30, 1).speed, 6);
    EXPECT_EQ(truck->DriveToTarget(-30, 1).direction, 1);
    EXPECT_NEAR(truck->DriveToTarget(10.5f, 1).speed, 4, 0.01f);
    EXPECT_EQ(truck->DriveToTarget(10.5f, 1).direction, -1);
}

}  // namespace
