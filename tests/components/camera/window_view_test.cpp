#include "components/camera/window_view.h"

#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

using namespace Engine;

using WindowViewTest = EngineTest;

// The far camera must see through the window just what it would show there across the whole screen, into a picture
// of the window's pixels, which the window shows at its own size; a screen of another height gets a new picture.
TEST_F(WindowViewTest, TheFarCameraSeesOnlyWhatTheWindowShows) {
    const auto room = Spawn(R"(children:
  - {tag: MainCamera, position: [0, 0, -10], components: {Camera: {orthographicSize: 12}}}
  - {name: Far, position: [100, 200, -10], children: [{name: Eye, components: {Camera: {depth: -1}}}]}
  - {name: Window, position: [3, 6], components: {SpriteRenderer: {}, WindowView: {size: [16, 7], seenSize: 24, camera: ../Far/Eye, view: .}}})");
    const auto far = room->GetTransform().FindChild("Far");
    const auto window = room->GetTransform().FindChild("Window");
    const auto eye = far->FindChild("Eye")->GetComponent<Camera>();
    const auto view = window->GetComponent<SpriteRenderer>();

    for (const auto& [width, height, pixelsPerUnit] : {std::tuple{1280, 720, 30}, std::tuple{1024, 768, 32}}) {
        Screen::SetSize(width, height);
        Step();
        ASSERT_TRUE(eye->target) << height;
        EXPECT_EQ(eye->target->Size(), Vec2(16, 7) * float(pixelsPerUnit)) << height;
        EXPECT_EQ(view->sprite->GetTexture().Get(), eye->target.Get());
        EXPECT_NEAR(view->WorldBounds().extents.x, 8, 1e-3f);
        EXPECT_NEAR(view->WorldBounds().extents.y, 3.5f, 1e-3f);
        // Twice as far in the far world as on the screen: 3.5 up from the window's middle is 7 there.
        EXPECT_NEAR(eye->orthographicSize, 7, 1e-4f);
        EXPECT_NEAR(eye->GetTransform().Position().x, 106, 1e-3f);
        EXPECT_NEAR(eye->GetTransform().Position().y, 212, 1e-3f);
        EXPECT_NEAR(eye->GetTransform().Position().z, -10, 1e-4f);
    }
}
