#include "engine/render/detail/still_layer.h"

#include "support/engine_test.h"

using namespace Engine;

namespace {

constexpr Vec2Int kScreen{64, 48};
constexpr uint32_t kTrianglesEach = 2;

/// One pass over the screen, of one draw call: a backdrop over all of it, then a bird in a corner. Each drawing's
/// triangles are numbered by who drew them, so that what the frame still draws can be read back.
struct Scene {
    uint64_t backdrop = 1;
    uint64_t bird = 100;

    FrameBatches Frame() const {
        FrameBatches frame;
        frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 1});
        frame.batches.push_back({.indexCount = 2 * 3 * kTrianglesEach});
        const auto add = [&](uint64_t key, Rect extent, uint32_t who) {
            frame.pieces.push_back({key, extent, 0, frame.indexCount, 3 * kTrianglesEach, true, false});
            for (uint32_t i = 0; i < 3 * kTrianglesEach; ++i) frame.indices.push_back(who);
            frame.indexCount += 3 * kTrianglesEach;
        };
        add(backdrop, {-1, -1, 2, 2}, 1);
        add(bird, {0.5f, 0.5f, 0.2f, 0.2f}, 2);
        return frame;
    }
};

/// Who the frame's screen pass still draws, each once.
std::string Drawn(const FrameBatches& frame) {
    const Pass& pass = frame.passes.back();
    std::string drawn;
    for (const Batch& batch : std::span(frame.batches).subspan(pass.firstBatch, pass.batchCount)) {
        for (uint32_t i = 0; i < batch.indexCount; i += 3 * kTrianglesEach) {
            drawn += std::to_string(frame.indices[batch.firstIndex + i]);
        }
    }
    return drawn;
}

class StillLayerTest : public EngineTest {
protected:
    /// Applies the layer to frames of the scene, the bird moving in each; returns the last frame.
    FrameBatches Play(int frames, bool backdropMoves = false) {
        FrameBatches frame;
        for (int i = 0; i < frames; ++i) {
            ++scene.bird;
            if (backdropMoves) ++scene.backdrop;
            frame = scene.Frame();
            layer.Apply(frame, kScreen);
        }
        return frame;
    }

    Scene scene;
    StillLayer layer;
};

TEST_F(StillLayerTest, AStillBackdropIsShownFromThePictureUntilItMovesAndThePictureIsLetGoOnceUnused) {
    FrameBatches frame = Play(StillLayer::kFramesStillBeforeKeeping);
    EXPECT_EQ(Drawn(frame), "12");
    EXPECT_FALSE(layer.Picture());

    // The frame that keeps it draws the backdrop first, for the picture, and then the rest; later ones copy the
    // picture and draw the rest.
    frame = Play(1);
    ASSERT_TRUE(layer.Picture());
    ASSERT_EQ(frame.passes.size(), 1u);
    EXPECT_EQ(frame.passes[0].underlay, layer.Picture());
    EXPECT_EQ(frame.passes[0].stillBatchCount, 1u);
    EXPECT_EQ(frame.indices[frame.batches[frame.passes[0].firstStillBatch].firstIndex], 1u);
    EXPECT_EQ(Drawn(frame), "2");
    frame = Play(1);
    EXPECT_EQ(frame.passes[0].stillBatchCount, 0u) << "drawn once";
    EXPECT_EQ(Drawn(frame), "2");

    // Moving, the backdrop is drawn again at once; the picture waits a while for it to come to rest.
    frame = Play(1, true);
    EXPECT_EQ(Drawn(frame), "12");
    EXPECT_FALSE(layer.Picture());
    Play(StillLayer::kFramesUnshownBeforeLettingGo - 2, true);
    EXPECT_TRUE(layer.HoldsPicture());
    Play(1, true);
    EXPECT_FALSE(layer.HoldsPicture());

    frame = Play(StillLayer::kFramesStillBeforeKeeping + 1);
    EXPECT_TRUE(layer.Picture());
    EXPECT_EQ(Drawn(frame), "2");
}

}  // namespace
