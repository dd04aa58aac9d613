/*
 * Plays the painting scene and reads the board's texture back to check that red appears under the
 * brush marker and is gone after a reset with painting disallowed.
 */
#include "worlds/scrivel_tanzor/scrivel/scrivel_texture.h"

#include "engine/render/renderer.h"
#include "support/app_test.h"

using namespace Engine;

using ScrivelTextureTest = AppTest;

TEST_F(ScrivelTextureTest, PaintsUnderTheMarkerOnlyWhileAllowedAndCanBeCleared) {
    ASSERT_TRUE(Play("options --scene painting/board --draw\n wait 0.1"));
    const auto board = FindComponent<ScrivelTexture>();
    const auto isRedAt = [&](int x, int y) {
        const Color32 pixel = board->GetComponent<Renderer>()->material->MainTexture()->ReadPixels().At(x, y);
        return pixel.r == 255 && pixel.g == 0;
    };
    board->brushPosition->SetPositionXY({740, 460});
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_TRUE(isRedAt(768, 256));
    EXPECT_FALSE(isRedAt(768, 768));

    // Painting goes off before the reset, because the marker still rests over the sampled spot.
    board->allowPainting = false;
    board->ResetScrivel();
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_FALSE(isRedAt(768, 256));
}
