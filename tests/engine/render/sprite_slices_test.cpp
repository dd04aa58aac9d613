#include "engine/render/sprite.h"

#include "support/engine_test.h"

using namespace Engine;

namespace {

using SpriteSlicesTest = EngineTest;

// A frame round something leaves its middle out, and only that, whether its middle is stretched or repeated.
TEST_F(SpriteSlicesTest, AFrameWithoutItsMiddleKeepsEveryOtherSlice) {
    const AssetRef<Sprite> frame = MakeAsset<Sprite>();
    frame->Assign(Texture::Create(Pixels::Filled(12, 12, Colors::kWhite)),
                  {.pixels = {0, 0, 12, 12}, .frame = {0, 0, 12, 12}, .trimmed = {0, 0, 12, 12}, .border = Vec4(4)});
    const Rect target{0, 0, 40, 30};
    const Rect middle{4, 4, 32, 22};
    struct Case {
        float tileScale;
        bool withMiddle;
        size_t quads;
    };
    // Repeated at the border's own size, the middle is 8 tiles across and 6 high.
    for (const auto [tileScale, withMiddle, quads] :
         {Case{0, true, 9}, Case{0, false, 8}, Case{1, true, 10 * 8}, Case{1, false, 10 * 8 - 8 * 6}}) {
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        frame->AppendSliced(target, 1, tileScale, vertices, indices, withMiddle);
        EXPECT_EQ(indices.size(), quads * 6) << tileScale << withMiddle;
        int inMiddle = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec2 centre = (Vec2(vertices[indices[i]].position) + Vec2(vertices[indices[i + 1]].position) +
                                 Vec2(vertices[indices[i + 2]].position)) /
                                3.f;
            inMiddle += middle.Contains(centre);
        }
        EXPECT_EQ(inMiddle > 0, withMiddle) << tileScale;
    }
}

// An opaque area lands where the slicing draws the pixels it holds: through the border at the border's scale, through
// a stretched middle in proportion, and through a repeated one only where it spans the whole middle.
TEST_F(SpriteSlicesTest, OpaqueAreasLandWhereTheSlicesDrawThem) {
    const AssetRef<Sprite> card = MakeAsset<Sprite>();
    // 12 units across, a border of 4 all round.
    card->Assign(Texture::Create(Pixels::Filled(12, 12, Colors::kWhite)),
                 {.pixels = {0, 0, 12, 12},
                  .frame = {0, 0, 12, 12},
                  .trimmed = {0, 0, 12, 12},
                  .border = Vec4(4),
                  .opaqueAreas = {{2, 2, 8, 8}, {5, 1, 2, 2}}});
    const Rect target{0, 0, 40, 30};
    struct Case {
        const char* what;
        float borderScale;
        bool tiled, withMiddle;
        std::vector<Rect> areas;
    };
    const Case cases[] = {
        {"stretched", 1, false, true, {{2, 2, 36, 26}, {4 + 32.f / 4, 1, 32.f / 2, 2}}},
        {"at twice the border", 2, false, true, {{4, 4, 32, 22}, {8 + 24.f / 4, 2, 24.f / 2, 4}}},
        // The second lies within the middle's columns, and each of its points is drawn many times over.
        {"repeated", 1, true, true, {{2, 2, 36, 26}}},
        // Borders of 4 at a scale of 4 would take 32 of the 30 high: they shrink together to 3.75.
        {"shrunk borders", 4, false, true, {{8, 7.5f, 24, 15}, {16 + 8.f / 4, 3.75f, 8.f / 2, 7.5f}}},
        {"without its middle", 1, false, false, {}},
    };
    const auto expectNear = [](const std::vector<Rect>& found, const std::vector<Rect>& wanted, const char* what) {
        ASSERT_EQ(found.size(), wanted.size()) << what;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(glm::distance(found[i].Min(), wanted[i].Min()), 0, 1e-4f) << what << i;
            EXPECT_NEAR(glm::distance(found[i].Max(), wanted[i].Max()), 0, 1e-4f) << what << i;
        }
    };
    for (const Case& test : cases) {
        std::vector<Rect> areas;
        card->AppendSlicedOpaqueAreas(target, test.borderScale, test.tiled, areas, test.withMiddle);
        expectNear(areas, test.areas, test.what);
    }
    std::vector<Rect> stretched;
    card->AppendStretchedOpaqueAreas(target, stretched);
    expectNear(stretched,
               {{40.f / 6, 30.f / 6, 40.f * 2 / 3, 30.f * 2 / 3}, {40.f * 5 / 12, 30.f / 12, 40.f / 6, 30.f / 6}},
               "stretched whole");
}

}  // namespace
