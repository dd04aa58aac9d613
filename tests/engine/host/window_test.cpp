/*
 * Opens an off-screen window ahead of the engine's test fixture, attaches it on the test's thread
 * and checks that a frame drawn there can be read back.
 */
#include "engine/host/window.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/pixels.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

constexpr PixelSize kSize{320, 240};

// As the first base of the fixture, it is constructed before EngineTest and destroyed after it, so
// the window outlives whatever EngineTest holds.
struct OpenedBehind {
    Window window{"test", kSize, WindowMode::OffScreen, Window::Opening::Behind};
};

/// The window opens on its own thread while the runtime starts, as the app's does.
class WindowBehindTest : private OpenedBehind, public EngineTest {
protected:
    using OpenedBehind::window;
};

}  // namespace

TEST_F(WindowBehindTest, DrawsOnTheThreadThatAttachesIt) {
    const Ref<Camera> camera = Add<Camera>();
    camera->backgroundColor = Colors::kRed;
    window.Attach();
    EXPECT_EQ(Screen::Size(), Vec2(kSize.width, kSize.height));
    Step();
    const Pixels picture = Graphics::Capture();
    EXPECT_EQ(picture.At(kSize.width / 2, kSize.height / 2), ToColor32(Colors::kRed));
    EXPECT_EQ(TakeErrors(), "");
}
