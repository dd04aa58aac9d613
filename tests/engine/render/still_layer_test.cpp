#include "engine/render/detail/still_layer.h"

#include "engine/render/detail/area_clipper.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

constexpr Vec2Int kScreen{64, 48};

/// Rectangles in clip space, each of two triangles whose texture coordinates say who drew them.
void AddRectangle(FrameBatches& frame, const Rect& at, float who) {
    const uint32_t base = frame.vertexCount;
    for (const Vec2& corner : {at.Min(), Vec2(at.Right(), at.Bottom()), at.Max(), Vec2(at.Left(), at.Top())}) {
        frame.vertices.push_back({Vec3(corner, 1), Vec2(who, 0), {255, 255, 255, 255}, 0});
    }
    frame.vertexCount += 4;
    frame.indices.insert(frame.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    frame.indexCount += 6;
}

/// One pass over the screen, of one draw call: a backdrop over all of it, a bird in a corner, and a branch over the
/// bird's corner.
struct Scene {
    uint64_t backdrop = 1;
    uint64_t bird = 100;
    uint64_t branch = 1u << 30;
    bool withBackdrop = true;
    /// Drawn once more over the first, alike.
    bool twoBackdrops = false;
    bool withBranch = true;
    bool opaqueBranch = false;
    /// Under the branch, over the bird.
    bool withLeaf = false;
    /// Where the branch hides what is behind it, if not all of it.
    CoverAreas branchCovers{};
    static constexpr Rect kBird{0.5f, 0.5f, 0.25f, 0.25f};
    static constexpr Rect kBranch{0.625f, 0.625f, 0.375f, 0.375f};
    Rect birdAt = kBird;

    FrameBatches Frame() const {
        FrameBatches frame;
        frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 1});
        frame.batches.push_back({});
        const auto add = [&](uint64_t key, Rect extent, float who, CoverAreas covers = {}) {
            frame.pieces.push_back({key, extent, 0, frame.indexCount, 6, true, false, covers});
            AddRectangle(frame, extent, who);
            frame.batches[0].indexCount += 6;
        };
        if (withBackdrop) add(backdrop, {-1, -1, 2, 2}, 1);
        if (withBackdrop && twoBackdrops) add(backdrop, {-1, -1, 2, 2}, 1);
        add(bird, birdAt, 2);
        if (withLeaf) add(7, {0.65f, 0.65f, 0.3f, 0.3f}, 4);
        if (withBranch) add(branch, kBranch, 3, opaqueBranch ? CoverAreas{kBranch} : branchCovers);
        return frame;
    }
};

/// Gives each batch a picture of its own, so that their copies in a picture keep apart as they would in a frame.
void GivePictures(FrameBatches& frame, std::span<const AssetRef<Texture>> pictures) {
    for (size_t i = 0; i < frame.batches.size() && i < pictures.size(); ++i) {
        frame.batches[i].pictures[0] = pictures[i].Get();
        frame.batches[i].pictureCount = 1;
    }
}

std::vector<AssetRef<Texture>> SomePictures(int count) {
    std::vector<AssetRef<Texture>> pictures;
    for (int i = 0; i < count; ++i) pictures.push_back(Texture::Create(Pixels::Filled(1, 1, Colors::kWhite)));
    return pictures;
}

/// Who the frame's screen pass draws, triangle by triangle, and where all of it lies.
struct Drawn {
    std::string who;
    Rect reach;
};

Drawn DrawnBy(const FrameBatches& frame, float who) {
    Drawn drawn;
    Vec2 low(INFINITY), high(-INFINITY);
    const Pass& pass = frame.passes.back();
    for (const Batch& batch : std::span(frame.batches).subspan(pass.firstBatch, pass.batchCount)) {
        for (uint32_t i = 0; i < batch.indexCount; i += 3) {
            const uint32_t* triangle = &frame.indices[batch.firstIndex + i];
            const float by = frame.vertices[triangle[0]].uv.x;
            drawn.who += std::to_string(int(by));
            for (int corner = 0; corner < 3 && by == who; ++corner) {
                low = glm::min(low, Vec2(frame.vertices[triangle[corner]].position));
                high = glm::max(high, Vec2(frame.vertices[triangle[corner]].position));
            }
        }
    }
    if (low.x <= high.x) drawn.reach = Rect::FromMinMax(low, high);
    return drawn;
}

class StillLayerTest : public EngineTest {
protected:
    static int DrawCalls(const FrameBatches& frame) {
        return int(std::ranges::count_if(frame.batches, [](const Batch& batch) { return batch.indexCount > 0; }));
    }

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

TEST_F(StillLayerTest, AStillBackdropIsShownFromThePictureAndDrawnOnlyWhereTheBirdIs) {
    FrameBatches frame = Play(StillLayer::kFramesStillBeforeKeeping);
    EXPECT_EQ(DrawnBy(frame, 1).who, "112233");
    EXPECT_FALSE(layer.Picture());

    // The frame that keeps it draws the backdrop and the branch first, for the picture; then, in the bird's hole, the
    // backdrop cut down to it, the bird and the branch cut down to it.
    frame = Play(1);
    ASSERT_TRUE(layer.Picture());
    ASSERT_EQ(frame.passes.size(), 1u);
    EXPECT_EQ(frame.passes[0].underlay, layer.Picture());
    EXPECT_EQ(frame.passes[0].stillBatchCount, 1u);
    ASSERT_EQ(frame.passes[0].holeCount, 1u);
    // The bird's extent, in whole pixels.
    EXPECT_EQ(frame.holes[0], Rect(48, 36, 8, 6));
    frame = Play(1);
    EXPECT_EQ(frame.passes[0].stillBatchCount, 0u) << "drawn once";
    const Drawn backdrop = DrawnBy(frame, 1);
    EXPECT_EQ(backdrop.who, "112233");
    EXPECT_EQ(backdrop.reach, Scene::kBird);
    EXPECT_EQ(DrawnBy(frame, 3).reach, Scene::kBird.Intersection(Scene::kBranch));

    // Moving, the backdrop is drawn again at once; the picture waits a while for it to come to rest.
    frame = Play(1, true);
    EXPECT_EQ(DrawnBy(frame, 1).reach, Rect(-1, -1, 2, 2));
    EXPECT_FALSE(layer.Picture());
    Play(StillLayer::kFramesUnshownBeforeLettingGo - 2, true);
    EXPECT_TRUE(layer.HoldsPicture());
    Play(1, true);
    EXPECT_FALSE(layer.HoldsPicture());

    frame = Play(StillLayer::kFramesStillBeforeKeeping + 1);
    EXPECT_TRUE(layer.Picture());
    EXPECT_EQ(DrawnBy(frame, 1).reach, Scene::kBird);
}

// What nothing in the picture covers is drawn over it, with no hole.
TEST_F(StillLayerTest, WhatNothingCoversIsDrawnOverThePictureAndWhereADrawingOfItHasGoneAllIsDrawn) {
    scene.withBranch = false;
    FrameBatches frame = Play(StillLayer::kFramesStillBeforeKeeping + 2);
    ASSERT_TRUE(layer.Picture());
    EXPECT_EQ(frame.passes[0].holeCount, 0u);
    EXPECT_EQ(DrawnBy(frame, 2).who, "22");

    // The backdrop goes: its hole is the screen, and so the picture cannot be shown.
    scene.withBackdrop = false;
    frame = Play(1);
    EXPECT_FALSE(layer.Picture());
    EXPECT_EQ(DrawnBy(frame, 2).who, "22");
}

// Where a drawing of the picture hides what moves under it, the hole leaves that out, and what moves is cut down too:
// the whole branch, or the second of two opaque parts of it, which leaves a column of the bird's corner out.
TEST_F(StillLayerTest, WhatTheBranchHidesOfTheBirdIsLeftOutOfItsHole) {
    const struct {
        CoverAreas covers;
        float holed;
    } cases[] = {
        {{Scene::kBranch}, 8 * 6 - 4 * 3},
        {{Rect{0.8125f, 0.625f, 0.1875f, 0.375f}, Rect{0.65625f, 0.625f, 0.15625f, 0.375f}}, 8 * 6 - 3 * 3},
    };
    for (const auto& [covers, holed] : cases) {
        scene = {};
        layer = {};
        scene.branchCovers = covers;
        const FrameBatches frame = Play(StillLayer::kFramesStillBeforeKeeping + 2);
        ASSERT_TRUE(layer.Picture());
        float area = 0;
        for (const Rect& hole : frame.holes) area += hole.width * hole.height;
        EXPECT_EQ(area, holed) << "the bird's pixels less those under the branch";
        EXPECT_EQ(DrawnBy(frame, 2).reach, Scene::kBird);
        EXPECT_GT(DrawnBy(frame, 2).who.size(), 2u) << "cut";
    }
}

// A sign over a large wave is cheaper drawn in full than holing the wave would be, so the picture leaves it out; it
// must not then be drawn anew in every frame for the gain that the sign seemed to bring.
TEST_F(StillLayerTest, APictureIsNotDrawnAgainForWhatSettlingLeavesOut) {
    const auto frameWithWaveAt = [](int step) {
        FrameBatches frame;
        frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 1});
        frame.batches.push_back({});
        const auto add = [&](uint64_t key, Rect extent, float who) {
            frame.pieces.push_back({key, extent, 0, frame.indexCount, 6, true, false, {}});
            AddRectangle(frame, extent, who);
            frame.batches[0].indexCount += 6;
        };
        add(1, {-1, -1, 2, 2}, 1);
        add(1000 + uint64_t(step), {-1, -1, 2, 1}, 2);
        add(2, {-1, -1, 1.2f, 1}, 3);
        return frame;
    };
    int redrawn = 0;
    for (int step = 0; step < StillLayer::kFramesStillBeforeKeeping + 10; ++step) {
        FrameBatches frame = frameWithWaveAt(step);
        layer.Apply(frame, kScreen);
        redrawn += frame.passes[0].stillBatchCount > 0;
    }
    EXPECT_TRUE(layer.Picture());
    EXPECT_EQ(redrawn, 1);
}

// A sky that keeps changing under hills that do not holes all of the screen above the opaque ground, more than half
// of it; but the picture still saves the ground and the hills where they lie three deep, so it is shown. Over a thin
// strip of ground alone, it would save less than the copy costs.
TEST_F(StillLayerTest, AHoleOverHalfTheScreenIsTakenWhereThePictureStillSavesMore) {
    const auto frameAt = [](int step, float ground, int hills) {
        FrameBatches frame;
        frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 1});
        frame.batches.push_back({});
        const auto add = [&](uint64_t key, Rect extent, float who, Rect covers = {}) {
            frame.pieces.push_back({key, extent, 0, frame.indexCount, 6, true, false, {covers}});
            AddRectangle(frame, extent, who);
            frame.batches[0].indexCount += 6;
        };
        add(1000 + uint64_t(step), {-1, -1, 2, 2}, 1);
        add(1, {-1, -1, 2, ground}, 2, {-1, -1, 2, ground});
        for (int hill = 0; hill < hills; ++hill) add(2 + uint64_t(hill), {-1, -1, 2, 1.2f}, 3);
        return frame;
    };
    for (const auto& [ground, hills, shown] : {std::tuple(0.8f, 3, true), std::tuple(0.2f, 0, false)}) {
        StillLayer sky;
        FrameBatches frame;
        for (int step = 0; step < StillLayer::kFramesStillBeforeKeeping + 2; ++step) {
            frame = frameAt(step, ground, hills);
            sky.Apply(frame, kScreen);
        }
        EXPECT_EQ(bool(sky.Picture()), shown) << ground << " of ground, " << hills << " hills";
        if (!shown) continue;
        ASSERT_EQ(frame.passes[0].holeCount, 1u);
        EXPECT_EQ(frame.holes[frame.passes[0].firstHole], Rect(0, 19, 64, 29)) << "all but the ground";
        const Rect drawnHills = DrawnBy(frame, 3).reach;
        EXPECT_NEAR(drawnHills.Bottom(), 19.f / 24 - 1, 1e-5f) << "only the hills' tops, from the hole's edge";
        EXPECT_FLOAT_EQ(drawnHills.Top(), 0.2f);
    }
}

// Things that move side by side under a veil (clouds drifting past a turning planet's halo) are holed each where it
// is: two that meet at a corner keep apart rather than becoming the box round both, in which all would be drawn
// again; one inside another, or nearly the same, takes the other's hole.
TEST_F(StillLayerTest, HolesThatOverlapKeepApartUnlessTheirBoxAddsLittle) {
    const struct {
        Rect first, second;
        float holed;
        size_t holes;
    } cases[] = {
        // 16 by 12 and 32 by 24 pixels, sharing 8 by 6 at a corner: the larger, and what it leaves of the smaller.
        {{-0.75f, -0.75f, 0.5f, 0.5f}, {-0.5f, -0.5f, 1, 1}, 16 * 12 + 32 * 24 - 8 * 6, 3},
        {{-0.25f, -0.25f, 0.25f, 0.25f}, {-0.5f, -0.5f, 1, 1}, 32 * 24, 1},
        // Two of 8 by 6, a pixel apart across and three down: their box adds 6 pixels.
        {{-0.5f, -0.625f, 0.25f, 0.25f}, {-0.5f + 1.f / 32, -0.5f, 0.25f, 0.25f}, 9 * 9, 1},
    };
    for (const auto& [first, second, holed, holes] : cases) {
        SCOPED_TRACE(holed);
        StillLayer still;
        FrameBatches frame;
        for (int step = 0; step < StillLayer::kFramesStillBeforeKeeping + 2; ++step) {
            frame = {};
            frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 1});
            frame.batches.push_back({});
            const auto add = [&](uint64_t key, Rect extent, float who) {
                frame.pieces.push_back({key, extent, 0, frame.indexCount, 6, true, false, {}});
                AddRectangle(frame, extent, who);
                frame.batches[0].indexCount += 6;
            };
            add(1, {-1, -1, 2, 2}, 1);
            add(100 + uint64_t(step), first, 2);
            add(1000 + uint64_t(step), second, 3);
            add(2, {-1, -1, 2, 2}, 4);
            still.Apply(frame, kScreen);
        }
        ASSERT_TRUE(still.Picture());
        const auto made = std::span(frame.holes).subspan(frame.passes[0].firstHole, frame.passes[0].holeCount);
        EXPECT_EQ(made.size(), holes);
        float area = 0;
        for (size_t i = 0; i < made.size(); ++i) {
            area += made[i].width * made[i].height;
            for (size_t j = i + 1; j < made.size(); ++j) EXPECT_FALSE(made[i].Overlaps(made[j])) << i << ", " << j;
        }
        EXPECT_EQ(area, holed);
    }
}

// Many that move among one another (a flock crossing the screen) are joined as they overlap, into no more holes than
// a frame may take, which still hold every one of them.
TEST_F(StillLayerTest, ManyHolesThatOverlapAreJoined) {
    constexpr int kBirds = 60;
    const auto birdAt = [](int i) {
        return Rect(-1 + 1.5f * float(i) / kBirds, -1 + 1.5f * float(i % 7) / 7, 0.125f, 0.25f);
    };
    StillLayer still;
    FrameBatches frame;
    for (int step = 0; step < StillLayer::kFramesStillBeforeKeeping + 2; ++step) {
        frame = {};
        frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 1});
        frame.batches.push_back({});
        const auto add = [&](uint64_t key, Rect extent, float who) {
            frame.pieces.push_back({key, extent, 0, frame.indexCount, 6, true, false, {}});
            AddRectangle(frame, extent, who);
            frame.batches[0].indexCount += 6;
        };
        add(1, {-1, -1, 2, 2}, 1);
        for (int i = 0; i < kBirds; ++i) add(1000 * uint64_t(step + 1) + uint64_t(i), birdAt(i), 2);
        add(2, {-1, -1, 2, 2}, 3);
        still.Apply(frame, Vec2Int(640, 480));
    }
    ASSERT_TRUE(still.Picture());
    const auto made = std::span(frame.holes).subspan(frame.passes[0].firstHole, frame.passes[0].holeCount);
    EXPECT_LE(made.size(), StillLayer::kMaxHoles);
    for (size_t i = 0; i < made.size(); ++i) {
        for (size_t j = i + 1; j < made.size(); ++j) EXPECT_FALSE(made[i].Overlaps(made[j])) << i << ", " << j;
    }
    for (int i = 0; i < kBirds; ++i) {
        const Vec2 middle = (birdAt(i).Center() + 1.f) * Vec2(320, 240);
        EXPECT_TRUE(std::ranges::any_of(made, [&](const Rect& hole) { return hole.Contains(middle); })) << i;
    }
}

// A sky that keeps changing above the ground, and a truck that stands on the ground's edge, both under the hills: the
// holes are the sky above the ground and the truck's place, not the box round both, which would take in the ground
// beside the truck.
TEST_F(StillLayerTest, HolesThatMeetAreCutRoundEachOtherNotJoinedIntoABox) {
    const auto frameAt = [](int step) {
        FrameBatches frame;
        frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 1});
        frame.batches.push_back({});
        const auto add = [&](uint64_t key, Rect extent, float who, Rect covers = {}) {
            frame.pieces.push_back({key, extent, 0, frame.indexCount, 6, true, false, {covers}});
            AddRectangle(frame, extent, who);
            frame.batches[0].indexCount += 6;
        };
        add(1000 + uint64_t(step), {-1, -1, 2, 2}, 1);
        add(1, {-1, -1, 2, 1.25f}, 2, {-1, -1, 2, 1.25f});
        add(2000 + uint64_t(step), {0.5f, 0, 0.25f, 0.5f}, 3);
        add(2, {-1, -1, 2, 2}, 4);
        return frame;
    };
    FrameBatches frame;
    for (int step = 0; step < StillLayer::kFramesStillBeforeKeeping + 2; ++step) {
        frame = frameAt(step);
        layer.Apply(frame, kScreen);
    }
    ASSERT_TRUE(layer.Picture());
    const std::span holes(frame.holes.data() + frame.passes[0].firstHole, frame.passes[0].holeCount);
    float area = 0;
    for (size_t i = 0; i < holes.size(); ++i) {
        area += holes[i].width * holes[i].height;
        for (size_t j = i + 1; j < holes.size(); ++j) EXPECT_FALSE(holes[i].Overlaps(holes[j])) << i << ", " << j;
    }
    EXPECT_EQ(area, 64 * 18 + 8 * 6) << "the sky above the ground, and the truck where it stands on the ground";
    const Rect ground = DrawnBy(frame, 2).reach;
    EXPECT_NEAR(ground.Bottom(), 0, 1e-6f) << "the ground only under the truck";
    EXPECT_FLOAT_EQ(ground.Top(), 0.25f);
    EXPECT_FLOAT_EQ(ground.Left(), 0.5f);
    EXPECT_FLOAT_EQ(ground.Right(), 0.75f);
}

// A menu that shows other tiles where its first ones stood has its picture drawn anew: the holes where the first ones
// were would be drawn in full in every frame, though what is at rest is no more than the picture held.
TEST_F(StillLayerTest, APictureIsDrawnAgainWhenWhatItHeldHasGone) {
    const auto frameOfTiles = [](uint64_t tiles) {
        FrameBatches frame;
        frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 1});
        frame.batches.push_back({});
        const auto add = [&](uint64_t key, Rect extent, float who) {
            frame.pieces.push_back({key, extent, 0, frame.indexCount, 6, true, false, {}});
            AddRectangle(frame, extent, who);
            frame.batches[0].indexCount += 6;
        };
        add(1, {-1, -1, 2, 2}, 1);
        add(tiles, {-0.75f, -0.75f, 1.5f, 1.25f}, 2);
        return frame;
    };
    const auto play = [&](uint64_t tiles, int frames) {
        FrameBatches frame;
        for (int i = 0; i < frames; ++i) {
            frame = frameOfTiles(tiles);
            layer.Apply(frame, kScreen);
        }
        return frame;
    };
    FrameBatches frame = play(10, StillLayer::kFramesStillBeforeKeeping + 2);
    ASSERT_TRUE(layer.Picture());
    EXPECT_EQ(frame.passes[0].holeCount, 0u);

    frame = play(20, StillLayer::kFramesStillBeforeKeeping + 2);
    EXPECT_TRUE(layer.Picture());
    EXPECT_EQ(frame.passes[0].holeCount, 0u);
    EXPECT_EQ(DrawnBy(frame, 2).who, "") << "the new tiles come from the picture";
}

// As where a page opens over another with the same card: each of the two is found in the picture, which is not drawn
// again for want of the second.
TEST_F(StillLayerTest, APictureOfTwoDrawingsAlikeIsDrawnOnce) {
    scene.twoBackdrops = true;
    Play(StillLayer::kFramesStillBeforeKeeping + 1);
    ASSERT_TRUE(layer.Picture());
    for (int frame = 0; frame < 3; ++frame) {
        const FrameBatches drawn = Play(1);
        EXPECT_EQ(drawn.passes[0].stillBatchCount, 0u);
        EXPECT_EQ(DrawnBy(drawn, 1).who, "11112233") << "both cut down to the bird's hole";
        EXPECT_EQ(DrawnBy(drawn, 1).reach, Scene::kBird);
    }
}

// A bird wholly under an opaque branch of the picture is drawn nowhere, even where a hole is made round it for a leaf
// that has gone.
TEST_F(StillLayerTest, WhatMovesWhollyUnderAnOpaqueDrawingOfThePictureIsLeftOut) {
    scene.opaqueBranch = true;
    scene.withLeaf = true;
    scene.birdAt = {0.7f, 0.7f, 0.2f, 0.2f};
    FrameBatches frame = Play(StillLayer::kFramesStillBeforeKeeping + 2);
    ASSERT_TRUE(layer.Picture());
    EXPECT_EQ(frame.passes[0].holeCount, 0u);
    EXPECT_EQ(DrawnBy(frame, 1).who, "");

    scene.withLeaf = false;
    frame = Play(1);
    ASSERT_TRUE(layer.Picture());
    EXPECT_EQ(frame.passes[0].holeCount, 1u) << "where the leaf was";
    const std::string drawn = DrawnBy(frame, 1).who;
    EXPECT_NE(drawn.find('3'), std::string::npos) << "the branch is drawn again in the hole";
    EXPECT_EQ(drawn.find('2'), std::string::npos) << "but not the bird";
}

// With no picture to show, a backdrop that keeps changing is still not drawn where a later opaque sprite hides it; a
// sprite clipped out of the screen, or one not opaque, hides nothing.
TEST_F(StillLayerTest, WhatALaterOpaqueDrawingHidesIsNotDrawn) {
    scene.withBranch = true;
    scene.opaqueBranch = true;
    // Of each triangle that `who` draws, whether its middle lies under the branch.
    const auto underBranch = [](const FrameBatches& frame, float who) {
        int under = 0;
        const Batch& batch = frame.batches[0];
        for (uint32_t i = 0; i < batch.indexCount; i += 3) {
            const uint32_t* triangle = &frame.indices[batch.firstIndex + i];
            if (frame.vertices[triangle[0]].uv.x != who) continue;
            Vec2 middle(0);
            for (int corner = 0; corner < 3; ++corner) middle += Vec2(frame.vertices[triangle[corner]].position) / 3.f;
            under += Scene::kBranch.Contains(middle);
        }
        return under;
    };
    FrameBatches frame = Play(1, true);
    EXPECT_FALSE(layer.Picture());
    EXPECT_EQ(DrawnBy(frame, 1).reach, Rect(-1, -1, 2, 2));
    EXPECT_GT(DrawnBy(frame, 1).who.size(), 6u) << "cut round the branch";
    EXPECT_EQ(underBranch(frame, 1), 0);
    EXPECT_EQ(DrawnBy(frame, 2).reach, Scene::kBird);
    EXPECT_EQ(underBranch(frame, 2), 0);
    EXPECT_EQ(DrawnBy(frame, 3).reach, Scene::kBranch);

    scene.opaqueBranch = false;
    frame = Play(1, true);
    EXPECT_EQ(DrawnBy(frame, 1).who, "112233");
}

// A card over two dimming veils, over a backdrop where a bird flies: the veils and the card, over all that moves, are
// held apart in an overlay too, laid over the bird's hole in place of all three drawn again there, and the backdrop
// under it in a base, copied into the hole. Once a badge between the veils starts to move, the overlay is drawn anew
// from the second veil on; blended so that it cannot be held apart, the card is drawn again in the holes.
TEST_F(StillLayerTest, WhatLiesOverAndUnderAllThatMovesIsHeldApartForTheHoles) {
    constexpr Rect kBird{-0.5f, -0.5f, 1, 1}, kCard{-0.75f, -0.75f, 1.5f, 1.5f}, kBadge{0.5f, 0.5f, 0.25f, 0.25f};
    const std::vector<AssetRef<Texture>> pictures = SomePictures(5);
    const auto frameAt = [&](int step, bool badgeMoves, BlendMode cardBlend) {
        FrameBatches frame;
        frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 5});
        frame.batches.resize(5);
        GivePictures(frame, pictures);
        frame.batches[4].state.blend = cardBlend;
        const auto add = [&](uint32_t batch, uint64_t key, Rect extent, float who) {
            frame.batches[batch].firstIndex =
                frame.batches[batch].indexCount ? frame.batches[batch].firstIndex : frame.indexCount;
            frame.pieces.push_back({key, extent, batch, frame.indexCount, 6, true, false, {}});
            AddRectangle(frame, extent, who);
            frame.batches[batch].indexCount += 6;
        };
        add(0, 1, {-1, -1, 2, 2}, 1);
        add(0, 1000 + uint64_t(step), kBird, 2);
        add(1, 3, {-1, -1, 2, 2}, 3);
        add(2, badgeMoves ? 2000 + uint64_t(step) : 4, kBadge, 4);
        add(3, 6, {-1, -1, 2, 2}, 3);
        add(4, 5, kCard, 5);
        return frame;
    };
    int step = 0;
    const auto play = [&](int frames, bool badgeMoves = false, BlendMode cardBlend = BlendMode::Normal) {
        FrameBatches frame;
        for (int i = 0; i < frames; ++i) {
            frame = frameAt(step++, badgeMoves, cardBlend);
            layer.Apply(frame, kScreen);
        }
        return frame;
    };
    const auto inHoles = [](const FrameBatches& frame) -> const Batch* {
        return frame.overlayInHoles ? &frame.batches[frame.overlayInHoles->batch] : nullptr;
    };

    FrameBatches frame = play(StillLayer::kFramesStillBeforeKeeping + 1);
    ASSERT_TRUE(layer.Picture());
    const Pass& drawing = frame.passes[0];
    EXPECT_EQ(drawing.stillBatchCount, 1u) << "the backdrop";
    EXPECT_EQ(drawing.baseStillBatchCount, 1u);
    EXPECT_TRUE(drawing.base);
    EXPECT_EQ(drawing.overlayBatchCount, 4u) << "the veils, the badge and the card";
    EXPECT_TRUE(drawing.overlay && drawing.overlayOverStill);

    frame = play(1);
    EXPECT_EQ(frame.passes[0].overlayBatchCount, 0u) << "drawn once";
    EXPECT_TRUE(layer.Overlay());
    EXPECT_TRUE(frame.passes[0].base);
    EXPECT_EQ(DrawnBy(frame, 2).reach, kBird);
    EXPECT_EQ(DrawnBy(frame, 1).who.find_first_of("1345"), std::string::npos) << "the bird alone";
    ASSERT_TRUE(inHoles(frame));
    EXPECT_EQ(frame.overlayInHoles->before, 1u) << "laid over the holes after the bird";
    EXPECT_EQ(inHoles(frame)->pictures[0], layer.Overlay());
    EXPECT_EQ(inHoles(frame)->indexCount, 6u * frame.passes[0].holeCount);

    frame = play(1, true);
    EXPECT_EQ(frame.passes[0].stillBatchCount, 0u);
    EXPECT_EQ(frame.passes[0].overlayBatchCount, 2u) << "the second veil and the card";
    ASSERT_TRUE(inHoles(frame));
    EXPECT_EQ(frame.overlayInHoles->before, 3u);
    EXPECT_EQ(DrawnBy(frame, 3).reach, kBird.Union(kBadge)) << "the first veil, in the holes";
    EXPECT_EQ(DrawnBy(frame, 5).who.find('5'), std::string::npos);
    frame = play(1, true);
    EXPECT_EQ(frame.passes[0].overlayBatchCount, 0u);
    EXPECT_TRUE(inHoles(frame));

    layer = {};
    frame = play(StillLayer::kFramesStillBeforeKeeping + 2, false, BlendMode::Additive);
    ASSERT_TRUE(layer.Picture());
    EXPECT_FALSE(layer.Overlay());
    EXPECT_FALSE(inHoles(frame));
    EXPECT_EQ(DrawnBy(frame, 5).reach, kBird) << "the card, in the bird's hole";
}

// A cloud under a veil and a card comes to rest after the picture was drawn: the picture is drawn anew, but the
// overlay, whose drawings are the same, is laid over it as it is. A sticker wholly under an opaque tag is not drawn
// into it.
TEST_F(StillLayerTest, APictureDrawnAnewLeavesOutWhatItHidesAndKeepsTheOverlayItHolds) {
    constexpr Rect kSticker{-0.95f, 0.6f, 0.3f, 0.3f}, kTag{-1, 0.5f, 0.45f, 0.5f};
    constexpr Rect kCloud{-0.95f, -0.95f, 1.05f, 1.05f}, kBird{0.15f, 0.15f, 0.7f, 0.7f};
    constexpr Rect kCard{-0.85f, -0.85f, 1.7f, 1.7f};
    const std::vector<AssetRef<Texture>> pictures = SomePictures(7);
    int step = 0;
    const auto play = [&](int frames, bool cloudMoves) {
        FrameBatches frame;
        for (int i = 0; i < frames; ++i, ++step) {
            frame = {};
            frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 7});
            frame.batches.resize(7);
            GivePictures(frame, pictures);
            uint32_t batch = 0;
            const auto add = [&](uint64_t key, Rect extent, float who, CoverAreas covers = {}) {
                frame.batches[batch].firstIndex = frame.indexCount;
                frame.pieces.push_back({key, extent, batch, frame.indexCount, 6, true, false, covers});
                AddRectangle(frame, extent, who);
                frame.batches[batch++].indexCount += 6;
            };
            add(1, {-1, -1, 2, 2}, 1);
            add(2, kSticker, 2);
            add(3, kTag, 3, {kTag});
            add(cloudMoves ? 1000 + uint64_t(step) : 4, kCloud, 4);
            add(3000 + uint64_t(step), kBird, 5);
            add(6, {-1, -1, 2, 2}, 6);
            add(7, kCard, 7);
            layer.Apply(frame, kScreen);
        }
        return frame;
    };
    const auto copied = [](const FrameBatches& frame, size_t first, size_t count) {
        std::string who;
        for (const Batch& batch : std::span(frame.batches).subspan(first, count)) {
            who += std::to_string(int(frame.vertices[frame.indices[batch.firstIndex]].uv.x));
        }
        return who;
    };
    FrameBatches frame = play(StillLayer::kFramesStillBeforeKeeping + 1, true);
    ASSERT_TRUE(layer.Picture());
    EXPECT_EQ(copied(frame, frame.passes[0].firstStillBatch, frame.passes[0].stillBatchCount), "13")
        << "the backdrop and the tag, without the sticker";
    EXPECT_EQ(copied(frame, frame.passes[0].firstOverlayBatch, frame.passes[0].overlayBatchCount), "67");

    frame = play(StillLayer::kFramesStillBeforeKeeping + 1, false);
    const Pass& drawing = frame.passes[0];
    EXPECT_EQ(copied(frame, drawing.firstStillBatch, drawing.stillBatchCount), "134") << "drawn anew, with the cloud";
    EXPECT_EQ(drawing.overlayBatchCount, 0u);
    EXPECT_TRUE(drawing.overlayOverStill);
    EXPECT_TRUE(layer.Overlay());
}

// In a bird's hole under a veil, the backdrop and a leaf lie under an opaque page: the page, the bird and the veil are
// drawn again there, and not what the page hides.
TEST_F(StillLayerTest, WhatALaterOpaqueDrawingHidesInAHoleIsNotDrawnAgainThere) {
    constexpr Rect kBird{0.5f, 0.5f, 0.25f, 0.25f}, kPage{0, -1, 1, 2};
    FrameBatches frame;
    for (int step = 0; step < StillLayer::kFramesStillBeforeKeeping + 2; ++step) {
        frame = {};
        frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 1});
        frame.batches.push_back({});
        const auto add = [&](uint64_t key, Rect extent, float who, CoverAreas covers = {}) {
            frame.pieces.push_back({key, extent, 0, frame.indexCount, 6, true, false, covers});
            AddRectangle(frame, extent, who);
            frame.batches[0].indexCount += 6;
        };
        add(1, {-1, -1, 2, 2}, 1);
        add(4, kBird, 4);
        add(5, kPage, 5, {kPage});
        add(100 + uint64_t(step), kBird, 2);
        add(3, kPage, 3);
        layer.Apply(frame, kScreen);
    }
    ASSERT_TRUE(layer.Picture());
    ASSERT_EQ(frame.passes[0].holeCount, 1u);
    EXPECT_EQ(frame.holes[frame.passes[0].firstHole], Rect(48, 36, 8, 6));
    const std::string drawn = DrawnBy(frame, 5).who;
    EXPECT_EQ(drawn.find_first_of("14"), std::string::npos) << drawn;
    for (const char who : {'5', '2', '3'}) EXPECT_NE(drawn.find(who), std::string::npos) << drawn;
}

// Over a backdrop in the picture, a veil ends its fade three frames before the card over it: the picture is drawn
// anew once, as the card comes to rest, and not also as the veil does.
TEST_F(StillLayerTest, APictureInUseWaitsForWhatIsAboutToComeToRest) {
    constexpr Rect kCard{-0.6f, -0.6f, 1.2f, 1.2f};
    constexpr int kVeilFades = 5, kCardFades = kVeilFades + 3;
    std::vector<int> drawnAnew;
    for (int step = 0; step < 60; ++step) {
        FrameBatches frame;
        frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 1});
        frame.batches.push_back({});
        const auto add = [&](uint64_t key, Rect extent, float who) {
            frame.pieces.push_back({key, extent, 0, frame.indexCount, 6, true, false, {}});
            AddRectangle(frame, extent, who);
            frame.batches[0].indexCount += 6;
        };
        add(1, {-1, -1, 2, 2}, 1);
        const int opened = step - 2 * StillLayer::kFramesStillBeforeKeeping;
        if (opened >= 0) {
            add(100 + uint64_t(std::min(opened, kVeilFades)), {-1, -1, 2, 2}, 2);
            add(200 + uint64_t(std::min(opened, kCardFades)), kCard, 3);
        }
        layer.Apply(frame, kScreen);
        if (frame.passes[0].stillBatchCount > 0) drawnAnew.push_back(opened);
    }
    ASSERT_EQ(drawnAnew.size(), 2u) << ::testing::PrintToString(drawnAnew);
    EXPECT_LT(drawnAnew[0], 0) << "the backdrop alone";
    EXPECT_EQ(drawnAnew[1], kCardFades + StillLayer::kFramesStillBeforeKeeping);
}

// A sign comes to rest just after the picture of the backdrop is drawn, too small a share of the screen to draw it
// anew for at once: it is drawn anew once the sign has stayed so for a while, and not for a pebble far smaller.
TEST_F(StillLayerTest, APictureInUseIsDrawnAnewForALittleThatLasts) {
    constexpr int kSignRests = StillLayer::kFramesStillBeforeKeeping + 1, kPebbleRests = 150;
    std::vector<int> drawnAnew;
    for (int step = 0; step < 300; ++step) {
        FrameBatches frame;
        frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 1});
        frame.batches.push_back({});
        const auto add = [&](uint64_t key, Rect extent, float who) {
            frame.pieces.push_back({key, extent, 0, frame.indexCount, 6, true, false, {}});
            AddRectangle(frame, extent, who);
            frame.batches[0].indexCount += 6;
        };
        add(1, {-1, -1, 2, 2}, 1);
        add(1000 + uint64_t(step), Scene::kBird, 2);
        add(2000 + uint64_t(std::min(step, kSignRests)), {-1, -1, 0.8f, 0.5f}, 3);
        add(3000 + uint64_t(std::min(step, kPebbleRests)), {0, -1, 0.3f, 0.3f}, 4);
        layer.Apply(frame, kScreen);
        if (frame.passes[0].stillBatchCount > 0) drawnAnew.push_back(step);
    }
    ASSERT_EQ(drawnAnew.size(), 2u) << ::testing::PrintToString(drawnAnew);
    EXPECT_EQ(drawnAnew[0], StillLayer::kFramesStillBeforeKeeping);
    EXPECT_EQ(drawnAnew[1], kSignRests + StillLayer::kFramesStillBeforeKeeping + StillLayer::kFramesGainLasts - 1);
}

// Rows of buttons and labels that something moving keeps apart in the frame take one copy each for all the buttons and
// all the labels in the picture, where nothing copied between overlaps them; a label over the next row's button keeps
// that button in a copy of its own after it.
TEST_F(StillLayerTest, APicturesCopiesJoinRowsThatSomethingMovingKeptApart) {
    const std::vector<AssetRef<Texture>> pictures = SomePictures(3);
    const auto copies = [&](Rect secondButton) {
        StillLayer still;
        FrameBatches frame;
        for (int step = 0; step <= StillLayer::kFramesStillBeforeKeeping; ++step) {
            frame = {};
            frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = 6});
            frame.batches.resize(6);
            uint32_t batch = 0;
            const auto add = [&](uint64_t key, Rect extent, float who, int picture) {
                frame.batches[batch].firstIndex = frame.indexCount;
                frame.batches[batch].pictures[0] = pictures[size_t(picture)].Get();
                frame.batches[batch].pictureCount = 1;
                frame.pieces.push_back({key, extent, batch, frame.indexCount, 6, true, false, {}});
                AddRectangle(frame, extent, who);
                frame.batches[batch++].indexCount += 6;
            };
            add(1, {-1, -1, 2, 2}, 1, 0);
            add(2, {-0.5f, 0.5f, 1, 0.25f}, 2, 1);
            add(3, {-0.4f, 0.55f, 0.5f, 0.15f}, 3, 2);
            add(100 + uint64_t(step), {0.8f, -0.9f, 0.1f, 0.1f}, 4, 0);
            add(5, secondButton, 5, 1);
            add(6, {-0.4f, secondButton.y + 0.05f, 0.5f, 0.15f}, 6, 2);
            still.Apply(frame, kScreen);
        }
        std::string drawn;
        const Pass& pass = frame.passes[0];
        for (const Batch& batch : std::span(frame.batches).subspan(pass.firstStillBatch, pass.stillBatchCount)) {
            for (uint32_t i = 0; i < batch.indexCount; i += 6) {
                drawn += std::to_string(int(frame.vertices[frame.indices[batch.firstIndex + i]].uv.x));
            }
            drawn += ' ';
        }
        return drawn;
    };
    EXPECT_EQ(copies({-0.5f, 0, 1, 0.25f}), "1 25 36 ");
    EXPECT_EQ(copies({-0.5f, 0.4f, 1, 0.25f}), "1 2 3 5 6 ") << "the first label over the second button";
}

// Over a picture of many drawings that cannot share a draw call, a veil comes to rest for a moment before it fades:
// drawing the picture anew with it would take the frame past the most draw calls, where the picture held takes two,
// so it waits, and the veil has faded before it would have been drawn in. A veil that stays is drawn in after the wait.
TEST_F(StillLayerTest, APictureIsNotDrawnAnewPastTheMostDrawCallsWhileThePictureHeldServes) {
    constexpr int kSquares = StillLayer::kMostDrawCalls;
    const std::vector<AssetRef<Texture>> pictures = SomePictures(kSquares + 3);
    const auto run = [&](int veilStays) {
        StillLayer still;
        std::vector<int> drawnAnew;
        int most = 0;
        for (int step = 0; step < 90; ++step) {
            FrameBatches frame;
            frame.passes.push_back({.clear = Colors::kBlack, .firstBatch = 0, .batchCount = kSquares + 3});
            frame.batches.resize(kSquares + 3);
            uint32_t batch = 0;
            const auto add = [&](uint64_t key, Rect extent, float who) {
                frame.batches[batch].firstIndex = frame.indexCount;
                frame.batches[batch].pictures[0] = pictures[batch].Get();
                frame.batches[batch].pictureCount = 1;
                frame.pieces.push_back({key, extent, batch, frame.indexCount, 6, true, false, {}});
                AddRectangle(frame, extent, who);
                frame.batches[batch++].indexCount += 6;
            };
            add(1, {-1, -1, 2, 2}, 1);
            for (int i = 0; i < kSquares; ++i) add(10 + uint64_t(i), {-1 + 0.06f * float(i), -1, 0.05f, 0.05f}, 2);
            // The veil opens at 30 and rests from 35 to 35 + `veilStays`, then fades for good.
            const int veil = step < 35 || step > 35 + veilStays ? step : 35;
            if (step >= 30) add(500 + uint64_t(veil), {-1, -1, 2, 2}, 3);
            add(1000 + uint64_t(step), {0.8f, 0.8f, 0.1f, 0.1f}, 4);
            still.Apply(frame, kScreen);
            if (frame.passes[0].stillBatchCount > 0) drawnAnew.push_back(step);
            if (step >= 30) most = std::max(most, StillLayerTest::DrawCalls(frame));
        }
        return std::pair(drawnAnew, most);
    };
    const auto [briefly, mostBriefly] = run(StillLayer::kFramesStillBeforeKeeping + 3);
    ASSERT_EQ(briefly.size(), 1u) << ::testing::PrintToString(briefly) << " the squares alone";
    EXPECT_LE(mostBriefly, StillLayer::kMostDrawCalls);
    const auto [stays, mostStaying] = run(90);
    ASSERT_EQ(stays.size(), 2u) << ::testing::PrintToString(stays);
    EXPECT_EQ(stays[1], 35 + StillLayer::kFramesStillBeforeKeeping + StillLayer::kFramesHeldBack);
}

// A triangle across the area is cut to it, its corners' attributes taken in proportion; one inside keeps its own
// vertices, one outside is left out. With records, its points are placed by them, as the program places them.
// Keys that crowd each other's slots, more keys than the room asked for, a key set twice, and frames of fewer keys
// after frames of many: each frame's numbers are its own.
TEST(KeyNumbersTest, EachFrameHoldsOnlyItsOwnKeys) {
    KeyNumbers numbers;
    std::vector<uint64_t> keys;
    for (uint64_t i = 1; i <= 300; ++i) keys.push_back(i % 2 ? i << 40 : i * 0x9e3779b97f4a7c15ull);
    keys.push_back(0);
    for (const size_t room : {size_t(4), keys.size(), size_t(1)}) {
        numbers.Reset(room);
        for (size_t i = 0; i < keys.size(); i += 2) numbers.Set(keys[i], int(i) + 1);
        numbers.Set(keys[0], 7);
        for (size_t i = 0; i < keys.size(); ++i) {
            const int expected = i == 0 ? 7 : i % 2 ? 0 : int(i) + 1;
            ASSERT_EQ(numbers.Of(keys[i]), expected) << "key " << i << ", room for " << room;
        }
    }
    numbers.Reset(1);
    EXPECT_EQ(numbers.Of(keys[2]), 0) << "a new frame starts empty";
}

TEST(AreaClipperTest, CutsTrianglesToTheArea) {
    FrameBatches frame;
    AddRectangle(frame, {-1, -1, 2, 2}, 0);
    frame.vertices[1].uv.x = frame.vertices[2].uv.x = 1;
    frame.vertices[0].color.r = frame.vertices[3].color.r = 0;
    AddRectangle(frame, {-0.5f, -0.5f, 0.25f, 0.25f}, 0);
    AddRectangle(frame, {0.5f, 0.5f, 0.25f, 0.25f}, 0);
    frame.vertices.resize(frame.vertexCount);

    Batch batch;
    // The left half of the screen: x over w in -1..0, of a target 64 pixels wide.
    const Rect area(0, 0, 32, 48);
    AreaClipper clipper{Vec2(kScreen)};
    std::vector<uint32_t> out;
    clipper.Append(frame, batch, std::span(frame.indices).subspan(0, 6), area, out);
    ASSERT_FALSE(out.empty());
    for (const uint32_t index : out) {
        const BatchVertex& vertex = frame.vertices[index];
        EXPECT_LE(vertex.position.x, 0.f);
        EXPECT_FLOAT_EQ(vertex.uv.x, (vertex.position.x + 1) / 2) << "in proportion";
        // Halfway across, 127.5 is rounded up, not dropped to 127.
        EXPECT_EQ(vertex.color.r, std::lround(255 * (vertex.position.x + 1) / 2)) << "to the nearest";
    }
    out.clear();
    clipper.Append(frame, batch, std::span(frame.indices).subspan(6, 12), area, out);
    EXPECT_EQ(out, std::vector<uint32_t>({4, 5, 6, 4, 6, 7})) << "inside, kept; outside, left out";

    // Drawn with records, the same square is placed by its record in the right half, outside the area.
    batch.state.program.weightMasks = 1;
    frame.records = {Vec4(0.5f, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0.75f, 0, 1, 0)};
    out.clear();
    clipper.Append(frame, batch, std::span(frame.indices).subspan(0, 6), area, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace

TEST(FitToUseTest, ABufferIsTakenDownOnlyWhenItHoldsMuchMoreThanItsFramesUse) {
    constexpr size_t kLarge = 1 << 20;
    struct Case {
        size_t most;
        bool taken;
    };
    for (const auto [most, taken] :
         {Case{0, true}, Case{1000, true}, Case{kLarge / 2, false}, Case{kLarge, false}, Case{kLarge - 1000, false}}) {
        std::vector<uint32_t> buffer(kLarge);
        for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = uint32_t(i);
        EXPECT_EQ(FitToUse(buffer, most), taken) << most;
        EXPECT_EQ(buffer.capacity() < kLarge, taken) << most;
        // What the frames used stays as it was.
        ASSERT_GE(buffer.size(), std::min(most, kLarge)) << most;
        for (size_t i = 0; i < std::min(most, kLarge); ++i) ASSERT_EQ(buffer[i], i);
    }
    // Under what is worth handing back, a small buffer stays as it is, however little of it is used.
    std::vector<uint32_t> small(1000);
    EXPECT_FALSE(FitToUse(small, 0));
    EXPECT_EQ(small.size(), 1000u);
}
