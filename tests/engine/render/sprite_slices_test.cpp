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

}  // namespace
