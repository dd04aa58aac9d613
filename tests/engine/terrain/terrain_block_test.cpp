#include "engine/terrain/terrain_block.h"

#include <ranges>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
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

/// The run of x, in the block's space, of what each drawing that a renderer adds covers.
struct StretchesSeen final : DrawList {
    void Add(const Triangles& triangles, const Mat4&, const Paint&) override {
        const auto [left, right] = std::ranges::minmax(
            triangles.vertices | std::views::transform([](const Vertex& v) { return v.position.x; }));
        stretches.emplace_back(left, right);
        // The indices and outline of a run of quads lead only to its own vertices.
        for (const uint16_t index : triangles.indices) EXPECT_LT(index, triangles.vertices.size());
        for (const uint16_t index : triangles.outline) EXPECT_LT(index, triangles.vertices.size());
    }
    void PushClip(const Rect&, const Mat4&) override {}
    void PopClip() override {}
    void BeginMask() override {}
    void EndMask() override {}
    void PopMask() override {}
    const Camera* CurrentCamera() const override { return camera; }

    const Camera* camera = nullptr;
    std::vector<std::pair<float, float>> stretches;
};

// A road runs for many screens: what the view does not reach is not drawn, and what it reaches is drawn whole.
TEST_F(TerrainBlockTest, OnlyWhatTheViewReachesIsDrawn) {
    // The block's x is twice the world's, from x = 100 in the world.
    const auto block = Spawn(
                           "{name: Road, position: [100, 0], scale: [0.5, 1], components: {TerrainBlock: "
                           "{points: [[0, 0], [800, 4], [2000, 0]], pebbleSpacing: 3, capLeft: true}}}")
                           ->GetComponent<TerrainBlock>();
    const auto camera =
        Spawn("{position: [400, 0, -10], components: {Camera: {orthographicSize: 5}}}")->GetComponent<Camera>();
    const Rect view = camera->VisibleRect();
    const float left = (view.Left() - 100) * 2, right = (view.Right() - 100) * 2;

    StretchesSeen seen;
    block->Draw(seen);
    const size_t allPatches = seen.stretches.size();
    seen.camera = &*camera;
    seen.stretches.clear();
    block->Draw(seen);
    ASSERT_FALSE(seen.stretches.empty());
    EXPECT_LT(seen.stretches.size(), allPatches / 10) << "the pebbles out of view, and the cap at the far end";
    float reached = std::numeric_limits<float>::infinity(), farthest = -reached;
    for (const auto [from, to] : seen.stretches) {
        EXPECT_GT(to, left - 2) << "within a quad and two pixels of the view";
        EXPECT_LT(from, right + 2);
        reached = std::min(reached, from);
        farthest = std::max(farthest, to);
    }
    EXPECT_LE(reached, left);
    EXPECT_GE(farthest, right);

    // Seen by a camera that looks aslant, or turned out of the view's plane, it is drawn whole.
    camera->GetTransform().SetEulerAngles({0, 20, 0});
    seen.stretches.clear();
    block->Draw(seen);
    EXPECT_EQ(seen.stretches.size(), allPatches);
    camera->GetTransform().SetEulerAngles({0, 0, 0});
    block->GetTransform().SetEulerAngles({20, 0, 0});
    seen.stretches.clear();
    block->Draw(seen);
    EXPECT_EQ(seen.stretches.size(), allPatches);
}

}  // namespace
}  // namespace Engine
