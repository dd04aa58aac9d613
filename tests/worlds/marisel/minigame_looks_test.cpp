/*
 * Checks two visual components: one picks an object's scale from the screen's proportions, the
 * other slides a material's texture offset over time. The tests set the public fields, let frames
 * pass with Step or Wait, and then read the transform or the offset back.
 */
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/touch_test.h"
#include "worlds/marisel/minigames/looks/scale_object_depending_on_ratio.h"
#include "worlds/marisel/minigames/looks/set_material_offset.h"

using namespace Engine;

namespace {

using MinigameLooksTest = TouchTest;

// One screen to try. The height is fixed at 1000, so a width of 1549 means a ratio of 1.549.
struct RatioCase {
    int width;
    bool thirdScale;
    float scale;
};

TEST_F(MinigameLooksTest, TheScaleFollowsTheScreensClassAtItsEdges) {
    // Both sides of the two edges: 1.549 is still small and 1.55 is big. With the third scale
    // switched on, 2.188 stays big and 2.189 moves on to the third; with it off, 2.189 stays big.
    for (const RatioCase& ratio : {RatioCase{1549, false, 2}, RatioCase{1550, false, 3}, RatioCase{2189, false, 3},
                                   RatioCase{2188, true, 3}, RatioCase{2189, true, 4}}) {
        Screen::SetSize(ratio.width, 1000);
        const auto scaler = Add<ScaleObjectDependingOnRatio>();
        scaler->useThirdScaleForIphoneX = ratio.thirdScale;
        scaler->scaleInSmallRatio = 2;
        scaler->scaleInBigRatio = 3;
        scaler->scaleIphoneX = 4;
        Step();
        EXPECT_EQ(scaler->GetTransform().LocalScale(), Vec3(ratio.scale)) << ratio.width << " " << ratio.thirdScale;
        Destroy(&scaler->Owner());
    }
}

TEST_F(MinigameLooksTest, TheScaleIsDecidedOnceForEachEnabling) {
    Screen::SetSize(1000, 1000);
    const auto scaler = Add<ScaleObjectDependingOnRatio>();
    scaler->scaleInBigRatio = 3;
    Step();
    EXPECT_EQ(scaler->GetTransform().LocalScale(), Vec3(1));
    Screen::SetSize(2000, 1000);
    Step(2);
    EXPECT_EQ(scaler->GetTransform().LocalScale(), Vec3(1)) << "it stays while the object stays enabled";
    // Switching the object off and on is what has the scale worked out again. The ratio is now
    // 2.0, which falls in the big range.
    scaler->Owner().SetActive(false);
    scaler->Owner().SetActive(true);
    Step();
    EXPECT_EQ(scaler->GetTransform().LocalScale(), Vec3(3));
}

TEST_F(MinigameLooksTest, AnOffsetSlidesOnTheRenderersOwnMaterialAndADelayedSlideShowsItsStart) {
    const auto layer = Add<SpriteRenderer>("Layer"), other = Add<SpriteRenderer>("Other");
    // Both renderers start on the same material asset, so a write to that asset would show up in
    // the last check on the other one.
    layer->material = other->material = MakeAsset<Material>();
    const auto offset = layer->AddComponent<SetMaterialOffset>();
    offset->SetOffset({0.25f, 0});

    // Runs from -1 to 0, with half a second of delay and half a second of sliding. It is over
    // after 1 s, inside the 1.1 s waited in total, and x keeps its 0.25.
    offset->TweenYOffset(-1, 0, 0.5f, 0.5f);
    EXPECT_EQ(offset->Offset(), Vec2(0.25f, -1)) << "it jumps to the start before the delay";
    Wait(0.5f);
    EXPECT_FLOAT_EQ(offset->Offset().y, -1);
    Wait(0.6f);
    EXPECT_EQ(offset->Offset(), Vec2(0.25f, 0));

    offset->TweenXOffset(1, 0.3f, 0);
    offset->TweenXOffset(0.5f, 0.3f, 0);  // the newer slide replaces the first
    Wait(0.4f);
    EXPECT_EQ(offset->Offset(), Vec2(0.5f, 0));
    EXPECT_EQ(other->material->GetTextureOffset("_MainTex"), Vec2(0)) << "the shared material is left alone";
}

}  // namespace
