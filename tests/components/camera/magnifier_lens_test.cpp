#include "components/camera/magnifier_lens.h"

#include "components/camera/viewport_anchor.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

using namespace Engine;

using MagnifierLensTest = EngineTest;

// The lens camera must keep over the glass wherever it is dragged, and see a patch `zoom` times smaller than the
// glass, drawn into the picture that the glass shows at the glass's own size.
TEST_F(MagnifierLensTest, TheCameraFollowsTheGlassAndThePictureFillsIt) {
    const auto glass =
        Spawn(R"({position: [1, 2, 0], components: {MagnifierLens: {zoom: 2.5, radius: 1.5, resolution: 128,
        lensCamera: Eye, view: View}},
        children: [{name: Eye, position: [0, 0, -10], components: {Camera: {}}}, {name: View, components: {SpriteRenderer: {}}}]})");
    const auto eye = glass->GetTransform().FindChild("Eye")->GetComponent<Camera>();
    const auto view = glass->GetTransform().FindChild("View")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(eye->target);
    EXPECT_TRUE(eye->target->IsRenderTarget());
    EXPECT_EQ(view->sprite->GetTexture().Get(), eye->target.Get());
    EXPECT_NEAR(view->WorldBounds().extents.x, 1.5f, 1e-3f);

    glass->GetTransform().SetPosition({-4, 3, 0});
    glass->GetTransform().SetEulerAngles({0, 0, 30});
    Step();
    EXPECT_NEAR(eye->orthographicSize, 0.6f, 1e-5f);
    EXPECT_NEAR(eye->GetTransform().Position().x, -4, 1e-4f);
    EXPECT_NEAR(eye->GetTransform().Position().y, 3, 1e-4f);
    EXPECT_NEAR(eye->GetTransform().Position().z, -10, 1e-4f);
    EXPECT_NEAR(eye->GetTransform().EulerAngles().z, 0, 1e-3f);
}

// The loupe's corner must stay in the corner when a tablet shows more above and below than a phone.
TEST_F(MagnifierLensTest, AViewportAnchorKeepsToItsCornerOnEveryShape) {
    Spawn("{tag: MainCamera, position: [0, 0, -10], components: {Camera: {orthographicSize: 5}}}");
    const auto corner =
        Spawn("{position: [0, 0, 3], components: {ViewportAnchor: {viewport: [1, 1], offset: [-1, -1]}}}");
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2000, 900}}) {
        Screen::SetSize(width, height);
        Step();
        const float halfWidth = 5.f * static_cast<float>(width) / static_cast<float>(height);
        EXPECT_NEAR(corner->GetTransform().Position().x, halfWidth - 1, 1e-3f) << width;
        EXPECT_NEAR(corner->GetTransform().Position().y, 4, 1e-3f) << width;
        EXPECT_EQ(corner->GetTransform().Position().z, 3);
    }
}
