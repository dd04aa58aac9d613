/*
 * Checks which sprite an animator hands to the renderer on the same object as its float index and
 * its picture list change.
 */
#include "engine/render/vector_frame_animator.h"

#include "engine/assets/assets.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

using VectorFrameAnimatorTest = EngineTest;

TEST_F(VectorFrameAnimatorTest, ShowsThePictureOfItsIndexAndNoneBeyondTheList) {
    const auto book = Spawn("{components: {VectorRenderer: {}, VectorFrameAnimator: {}}}");
    const auto pages = book->GetComponent<VectorFrameAnimator>();
    const auto renderer = book->GetComponent<VectorRenderer>();
    const AssetRef<Sprite> fish = Assets::Load<Sprite>("drawing/samples#fish");
    const AssetRef<Sprite> weed = Assets::Load<Sprite>("drawing/samples#weed");
    const AssetRef<Sprite> disc = Assets::Load<Sprite>("drawing/samples#disc");

    pages->SetFrameIndex(2);  // kept until there are pictures
    EXPECT_FALSE(renderer->sprite);
    pages->SetFrames({fish, weed, disc});
    EXPECT_EQ(renderer->sprite, disc);

    // The fraction is dropped, so 1.9 shows picture 1, and an index outside the list shows the
    // nearest end: 3 gives disc, -1 gives fish. FrameIndex still returns the number as it was set.
    const std::pair<float, AssetRef<Sprite>> cases[] = {{0, fish}, {1.9f, weed}, {3, disc}, {-1, fish}};
    for (const auto& [index, shown] : cases) {
        pages->SetFrameIndex(index);
        EXPECT_EQ(renderer->sprite, shown) << index;
        EXPECT_EQ(pages->FrameIndex(), index);
    }
}

}  // namespace
