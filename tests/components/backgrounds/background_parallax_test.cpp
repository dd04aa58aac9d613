/*
 * Pans the camera over a layer of two blocks and checks where the first one stands in the world,
 * moving the camera and stepping one frame at a time.
 */
#include "components/backgrounds/background_parallax_v2.h"
#include "support/touch_test.h"

using namespace Engine;

namespace {

class Parallax : public TouchTest {
protected:
    void Pan(float distance) {
        camera->GetTransform().Move(kRight * distance);
        Step();
    }
    float BlockX() const { return parallax->FindChild("Layer/First")->Position().x; }

    Ref<BackgroundParallaxV2> parallax = Spawn(R"(
components: {BackgroundParallaxV2: {smoothing: 60, repositionOnDistance: true}}
children:
  - name: Layer
    components: {BackgroundParallaxV2LayerData: {effectForce: 0.5, addLastSpriteBounds: true}}
    children:
      - {name: First}
      - {position: [30, 0], components: {UpdaterOnDistanceBehaviour: {bounds: {center: [0, 0], size: [30, 2]}}}})")
                                             ->GetComponent<BackgroundParallaxV2>();
};

TEST_F(Parallax, BlocksMakeTheirShareOfTheShiftAndDoNotJumpAfterAPause) {
    Step();
    Pan(2);
    // Half of 2, the layer's effectForce, made in one frame because smoothing 60 times a 60th of a
    // second is 1.
    EXPECT_NEAR(BlockX(), 1, 1e-4f);
    parallax->PauseParallaxXTime(1);
    Pan(4);
    Wait(1.1f);
    parallax->smoothing = 1;
    Pan(2);
    // At smoothing 1 a frame makes a 60th of the shift. The pan of 2 asks for 1 more, hence 1/60;
    // had the paused pan of 4 been saved up, it would be 3/60.
    EXPECT_NEAR(BlockX(), 1 + 1 / 60.f, 1e-4f);
}

TEST_F(Parallax, ABlockLeapsAheadOnlyOnceItIsOutOfSightBehind) {
    Step();
    Pan(40);
    EXPECT_NEAR(BlockX(), 20, 1e-3f);
    Pan(20);
    // The shift alone gives 30, level with neither edge of the view; the leap adds two blocks of
    // 30.
    EXPECT_NEAR(BlockX(), 30 + 60, 1e-3f);
    Pan(-2);
    // Going left, behind is on the right: 90 - 1 = 89 is 31 from the camera at 58, so the block
    // leaps back by 60.
    EXPECT_NEAR(BlockX(), 29, 1e-3f);
}

}  // namespace
