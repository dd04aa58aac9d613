#include "engine/render/detail/recolour_atlas.h"

#include "support/engine_test.h"

using namespace Engine;

namespace {

class RecolourAtlasTest : public EngineTest {
protected:
    /// Asks room for a bake of `size` texels for the drawing `key`.
    bool Request(uint64_t key, Vec2Int size) {
        atlas.Find(key);
        return atlas.Request({.place = {0, 0, float(size.x), float(size.y)}});
    }

    RecolourAtlas atlas;
};

// A tall bake beside low ones, as Hexley's body among the gears and the trucks' parts: the low ones go beside it rather
// than above it, and what is left over the two is had whole, so that the atlas fills to its last texel, no bake over
// another.
TEST_F(RecolourAtlasTest, LowBakesGoBesideATallOneAndTheAtlasFillsWhole) {
    constexpr Vec2Int kHalf = RecolourAtlas::kSize / 2;
    std::vector<std::pair<uint64_t, Vec2Int>> bakes{{1, kHalf}};
    for (uint64_t key = 2; key < 10; ++key) bakes.emplace_back(key, Vec2Int(kHalf.x, kHalf.y / 8));
    bakes.emplace_back(10, Vec2Int(RecolourAtlas::kSize.x, kHalf.y));
    for (const auto& [key, size] : bakes) ASSERT_TRUE(Request(key, size)) << key;
    EXPECT_FALSE(Request(11, Vec2Int(RecolourAtlas::kAlignment))) << "full";

    ASSERT_EQ(atlas.TakeBakes().size(), bakes.size());
    std::vector<Rect> places;
    for (const auto& [key, size] : bakes) {
        const auto baked = atlas.Find(key);
        ASSERT_TRUE(baked) << key;
        const Rect place = Rect::FromMinMax(baked->atlasUv.Min() * Vec2(RecolourAtlas::kSize),
                                            baked->atlasUv.Max() * Vec2(RecolourAtlas::kSize));
        EXPECT_EQ(place.Size(), Vec2(size)) << key;
        for (const Rect& other : places) EXPECT_FALSE(place.Overlaps(other)) << key;
        places.push_back(place);
    }
    EXPECT_EQ(places[1].Min(), Vec2(float(kHalf.x), 0)) << "beside the tall one";
    EXPECT_EQ(places.back().Min(), Vec2(0, float(kHalf.y))) << "over both";
}

}  // namespace
