/*
 * Loads trucks by their id, drops a load along with its scene, and checks which physics layers
 * meet. The loads finish some frames after they are asked for, so the tests let the game run
 * before they look at the result.
 */
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;

class DunmarrowWorldTest : public AppTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Play("options --scene proving_ground/truck_parade --managers\n until visible crane\n wait 1"));
        data = DataDunmarrow::Instance();
    }

    Ref<DataDunmarrow> data;
};

TEST_F(DunmarrowWorldTest, EveryChoiceLoadsItsTruckAndTellsThoseWhoWait) {
    EXPECT_TRUE(data->gameData);
    for (int id = -1; id <= 3; ++id) {
        std::vector<int> told;
        const DataDunmarrow::OnCar note{data, [&](Ref<WheelJointCarMovement> car) { told.push_back(car->carID); }};
        data->carID = id;
        DataDunmarrow::InstantiateCar(note);
        data->AddOnCarSetListener(note);  // must not be answered with the last truck, which is gone
        ASSERT_TRUE(Play("wait 0.2"));
        data->AddOnCarSetListener(note);
        // The same note is given with the load, while it runs and after it is done, and each must
        // be answered once: for id 2 that makes {2, 2, 2}.
        EXPECT_EQ(told, std::vector(3, id));
        // Without this the next round would begin with the old truck still there.
        DestroyImmediate(DataDunmarrow::GetCar()->Owner());
    }
}

TEST_F(DunmarrowWorldTest, ALoadThatOutlastsItsSceneIsDropped) {
    DataDunmarrow::InstantiateCar();
    // No frame passes after the request, so the scene goes while the load is still under way.
    Scenes::Unload(Scenes::Active());
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_FALSE(FindComponent<WheelJointCarMovement>());
}

TEST_F(DunmarrowWorldTest, TheCollisionMatrixIsInForce) {
    using namespace Constants::Layers;
    // `CarBody` and `MainCar` differ on purpose in the table: the first meets `Ramp`, the second
    // does not.
    const std::tuple<int, int, bool> cases[] = {{MainCar, PNJ, false},
                                                {MainCar, Ramp, false},
                                                {CarBody, Ramp, true},
                                                {CarBody, GroundForWheels, false},
                                                {Onlygroundcollide, GroundForWheels, true},
                                                {UI, Minigame, true},
                                                {UI, 3, true},
                                                {Minigame, HexleyTriggerLayer, false}};
    for (const auto& [first, second, meet] : cases) {
        // Asks only the first layer's mask, so the order within a row matters.
        EXPECT_EQ(Physics::CollisionMask(first).Contains(second), meet) << first << " " << second;
    }
}

}  // namespace
}  // namespace DM
