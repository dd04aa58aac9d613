#include "engine/terrain/terrain_block.h"

#include "engine/physics/physics.h"
#include "engine/render/detail/batcher.h"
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
    ExpectErrors({"terrain needs two points or more"});
}

// The soil and the deep ground hide what lies behind them below the lowest point of their tops, a smoothed edge's width
// in from it; the strip along the top, and ground that lets some through, hide nothing.
TEST_F(TerrainBlockTest, ItsGroundHidesWhatLiesBehindItUnderItsLowestPoint) {
    const auto block = Spawn(
                           "{name: Hill, components: {TerrainBlock: {points: [[0, 0], [10, 2], [20, 0]], depth: 10, "
                           "pebbleSpacing: 0}}}")
                           ->GetComponent<TerrainBlock>();
    Batcher batcher;
    batcher.KeepPieces(true);
    const auto hidden = [&] {
        batcher.BeginFrame();
        // 20 by 20 units on 200 by 200 pixels, the block's lower left in the corner.
        batcher.BeginPass({.viewProjection = glm::ortho(0.f, 20.f, -10.f, 10.f), .size = {200, 200}});
        block->Draw(batcher);
        std::vector<Rect> covers;
        for (const Piece& piece : batcher.Frame().pieces) {
            if (!piece.covers[0].IsEmpty()) covers.push_back(piece.covers[0]);
        }
        return covers;
    };
    std::vector<Rect> covers = hidden();
    ASSERT_EQ(covers.size(), 2u) << "the soil and the deep ground";
    const float pixel = 2.f / 200;
    const Rect& soil = covers[0];
    EXPECT_NEAR(soil.Top(), 0 - 1.5f * pixel, 1e-4f) << "the surface's lowest point is 0, at either end";
    EXPECT_NEAR(soil.Left(), -1 + 1.5f * pixel, 1e-4f);
    EXPECT_NEAR(soil.Right(), 1 - 1.5f * pixel, 1e-4f);
    EXPECT_LT(soil.Bottom(), -0.2f) << "down to the top of the deep ground, four units under the surface";
    EXPECT_LE(covers[1].Top(), soil.Bottom());
    EXPECT_NEAR(covers[1].Bottom(), -1 + 1.5f * pixel, 1e-4f) << "the deep ground to the block's bottom";

    block->soilColor.a = 0.9f;
    block->deepColor.a = 0.9f;
    block->Build();
    EXPECT_TRUE(hidden().empty());
}

}  // namespace
}  // namespace Engine
