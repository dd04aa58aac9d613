#include "engine/terrain/terrain_block.h"

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TerrainBlockTest = EngineTest;

TEST_F(TerrainBlockTest, ItsColliderFollowsTheCurveAtOnce) {
    const auto block =
        Spawn("{name: Hill, position: [5, 1], components: {TerrainBlock: {points: [[0, 0], [12, 3], [30, 0]]}}}")
            ->GetComponent<TerrainBlock>();
    EXPECT_FLOAT_EQ(block->GetComponent<Collider>()->WorldBounds().Size().x, 30);
    EXPECT_NEAR(Physics::Raycast({17, 9}, {0, -1}).point.y, 4, 0.01);
    EXPECT_NEAR(Physics::Raycast({9.2f, -3}, {0, 1}).point.y, 1 + block->HeightAt(4.2f), 0.01);

    block->points.emplace_back(45, 2);
    block->Build();
    EXPECT_FLOAT_EQ(block->GetComponent<Collider>()->WorldBounds().Size().x, 45);

    block->points = {{3, 0}, {3, 1}};
    block->Build();
    EXPECT_NE(TakeErrors(), "");
}

}  // namespace
}  // namespace Engine
