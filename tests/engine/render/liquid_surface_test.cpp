/*
 * Spawns a liquid surface with a camera and a sprite as children, checks after one step how both
 * were set up, then switches the camera's object off and checks after another step that the sprite
 * is disabled.
 */
#include "engine/render/liquid_surface.h"

#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class LiquidSurfaceTest : public EngineTest {};

TEST_F(LiquidSurfaceTest, ItsCameraDrawsItsRectangleIntoThePictureThatItsViewShowsWhileTheCameraIsOn) {
    const auto surface = Spawn(
        "{name: Pool, position: [3, 2], components: {LiquidSurface: {liquidCamera: Eye, view: View, "
        "halfSize: [6, 4], resolution: 64}}, children: [{name: Eye, position: [0, 0, -10], components: {Camera: "
        "{cullingMask: none}}}, {name: View, components: {SpriteRenderer: {}}}]}");
    const auto liquid = surface->GetComponent<LiquidSurface>();
    Step();
    const auto& eye = *liquid->liquidCamera;
    ASSERT_TRUE(eye.target);
    // The resolution of 64 spans the height of 8 units, so 8 pixels a unit make the 12 units of
    // width 96.
    EXPECT_EQ(eye.target->Width(), 96);  // as wide as the rectangle is
    EXPECT_EQ(eye.target->Height(), 64);
    // An orthographic size is half the height seen, here the 4 of halfSize.
    EXPECT_FLOAT_EQ(eye.orthographicSize, 4);
    EXPECT_EQ(eye.backgroundColor.a, 0);
    // The picture covers the rectangle in the world, upright over the object's middle.
    const auto& view = *liquid->view;
    EXPECT_EQ(view.sprite->Size(), Vec2(12, 8));
    EXPECT_EQ(Vec2(eye.GetTransform().Position()), Vec2(3, 2));
    EXPECT_TRUE(view.Enabled());

    liquid->liquidCamera->Owner().SetActive(false);
    Step();
    EXPECT_FALSE(view.Enabled());
}

}  // namespace
}  // namespace Engine
