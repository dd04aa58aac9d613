/*
 * Tests components that adapt canvases, rectangles and colliders to the screen. The screen size is
 * set before the scene is spawned, because some components act during the spawn itself, as the
 * rectangle test shows by reading positions without a step. Other results come a frame or more
 * later. The camera is spawned separately, so that one test can hold it back.
 */
#include "app_shell/widgets/canvas_switches.h"
#include "app_shell/widgets/place_colliders_on_screen_limit.h"
#include "app_shell/widgets/replace_rect_transform_for_iphone_x.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

using namespace Engine;

class ScreenAdapters : public EngineTest {
protected:
    void SpawnCamera() { Spawn("{name: Camera, tag: MainCamera, position: [10, 1, -10], components: {Camera: {}}}"); }
};

TEST_F(ScreenAdapters, EachDrawsTheLineBetweenShapesInItsOwnPlace) {
    struct Case {
        int width;
        float byRatio, corrected;
        bool wide;
    };
    SpawnCamera();
    // Over a height of 1000 the widths stand for ratios of 1.549, 1.55, 1.999 and 2.
    // CanvasScalerByRatio drops its 0.5 at exactly 1.55 and takes 2 at 2, where the corrector also
    // starts to apply its 3. The canvas switch still counts 1.55 as small.
    for (const Case& screen :
         {Case{1549, 0.5f, 1, false}, {1550, 1, 1, false}, {1999, 1, 1, true}, {2000, 2, 3, true}}) {
        SCOPED_TRACE(screen.width);
        Screen::SetSize(screen.width, 1000);
        const Ref<SceneObject> root = Spawn(R"(
            components:
              Canvas: {}
              CanvasScaler: {match: 0.5}
              SwitchCanvasesDependingOnScreenRatio: {bigRatioCanvas: Big, smallRatioCanvas: Small, bigRatioScalerWidthHeight: 1}
            children:
              - {name: Big, active: false}
              - {name: Small}
              - {name: ByRatio, components: {CanvasScalerByRatio: {scaleMultiplier: 0.5, scaleIphoneXRatio: true, iphoneXRatio: 2}}}
              - {name: Corrected, components: {UICanvasScaleIphoneXCorrector: {scaleMultiplier: 3}}})");
        Step();
        EXPECT_EQ(root->FindChild("ByRatio")->LocalScale().x, screen.byRatio);
        EXPECT_EQ(root->FindChild("Corrected")->LocalScale().x, screen.corrected);
        EXPECT_EQ(root->FindChild("Big")->ActiveSelf(), screen.wide);
        EXPECT_EQ(root->FindChild("Small")->ActiveSelf(), !screen.wide);
        // The scaler starts at 0.5, so both 0 and 1 are real changes.
        EXPECT_EQ(root->GetComponent<CanvasScaler>()->match, screen.wide ? 1 : 0);
    }
}

TEST_F(ScreenAdapters, RectanglesThatNameEachOtherAreReplacedOneLevelDeepAFrameLater) {
    SpawnCamera();
    Screen::SetSize(2000, 1000);
    // First and Second name each other, so updates passed on without a limit would go round for
    // ever. Second's component is disabled and takes its size only because First asks for it.
    const Ref<SceneObject> root = Spawn(R"(
        components: {Canvas: {}}
        children:
          - name: First
            components:
              RectTransform: {size: 50}
              ReplaceRectTransformForIphoneX: {anchoredPos: [1, 2], sizeDelta: [80, 0], updateAfterThis: [../Second]}
          - name: Second
            components:
              RectTransform: {size: 50}
              ReplaceRectTransformForIphoneX: {enabled: false, sizeDelta: [80, 90], updateAfterThis: [../First]})");
    const auto first = root->FindChild("First").As<RectTransform>(),
               second = root->FindChild("Second").As<RectTransform>();
    EXPECT_EQ(first->AnchoredPosition(), Vec2(1, 2));
    // A sizeDelta with a zero side is not applied, so First keeps its 50 by 50 although 80 is
    // given for the width.
    EXPECT_EQ(first->Size(), Vec2(50));
    EXPECT_EQ(second->Size(), Vec2(50));

    // Moves First away from its set place. If Second passed the update back, x would return to 1
    // during the following frames.
    first->SetAnchoredX(7);
    Step(5);
    EXPECT_EQ(second->Size(), Vec2(80, 90));
    EXPECT_EQ(first->AnchoredPosition().x, 7);
}

TEST_F(ScreenAdapters, WallsWaitForACameraAndThenStandJustOutsideItsView) {
    Screen::SetSize(2000, 1000);
    const Ref<SceneObject> root = Spawn(R"(
        components: {PlaceCollidersOnScreenLimit: {top: Top, bottom: Bottom, right: Right, left: Left}}
        children:
          - {name: Top, components: {BoxCollider3D: {size: [30, 1]}}}
          - {name: Right, components: {BoxCollider3D: {size: [1, 12]}}}
          - {name: Bottom, components: {BoxCollider3D: {size: [1, 1]}}}
          - {name: Left, components: {BoxCollider3D: {size: [1, 1]}}})");
    const auto walls = root->GetComponent<PlaceCollidersOnScreenLimit>();
    Step(2);
    // Without a camera the component stays enabled and goes on waiting; once the walls are placed
    // it switches itself off.
    EXPECT_TRUE(walls->Enabled());

    SpawnCamera();
    Step();
    EXPECT_FALSE(walls->Enabled());
    // The camera stands at (10, 1) and sees 10 units to either side and 5 up and down. The inner
    // faces therefore lie at 10 + 10 = 20, 10 - 10 = 0, 1 + 5 = 6 and 1 - 5 = -4.
    EXPECT_NEAR(walls->right->WorldBounds().Min().x, 20, 0.05);
    EXPECT_NEAR(walls->left->WorldBounds().Max().x, 0, 0.05);
    EXPECT_NEAR(walls->top->WorldBounds().Min().y, 6, 0.05);
    EXPECT_NEAR(walls->bottom->WorldBounds().Max().y, -4, 0.05);
    // Left and Bottom start as 1 by 1. Left ends with Right's height of 12 and Bottom with Top's
    // width of 30, both 3 thick.
    EXPECT_EQ(walls->left->Size(), Vec2(3, 12));
    EXPECT_EQ(walls->bottom->Size(), Vec2(30, 3));
}
