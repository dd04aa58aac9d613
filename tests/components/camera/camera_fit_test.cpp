#include "components/camera/camera_fit.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

using namespace Engine;

using CameraFitTest = EngineTest;

// The buttons of a canvas that expands from 1280x720 must stay beside the world that a camera fitted to 25.6x14.4
// shows: world units to canvas units stay the same on every shape of screen.
TEST_F(CameraFitTest, NarrowScreensKeepTheWidthAndAnExpandingCanvasKeepsPace) {
    const auto camera = Spawn("{components: {Camera: {orthographicSize: 1}, CameraFit: {size: [25.6, 14.4]}}}");
    const auto canvas = Spawn("{components: {Canvas: {}, CanvasScaler: {mode: Expand}}}")->GetComponent<Canvas>();
    struct Case {
        int width, height;
        float size;
    };
    for (const Case screen :
         {Case{1024, 768, 9.6f}, Case{1280, 720, 7.2f}, Case{1600, 720, 7.2f}, Case{1152, 720, 8}}) {
        Screen::SetSize(screen.width, screen.height);
        Step();
        const float size = camera->GetComponent<Camera>()->orthographicSize;
        EXPECT_NEAR(size, screen.size, 1e-4f) << screen.width << "x" << screen.height;
        const float worldPerCanvasUnit = 2 * size / (screen.height / canvas->ScaleFactor());
        EXPECT_NEAR(worldPerCanvasUnit, 0.02f, 1e-5f) << screen.width << "x" << screen.height;
    }
}

TEST_F(CameraFitTest, AZoomStaysUntilTheScreenChangesShape) {
    Screen::SetSize(1024, 768);
    const auto camera = Spawn("{components: {Camera: {}, CameraFit: {size: [20, 10]}}}")->GetComponent<Camera>();
    Step();
    EXPECT_NEAR(camera->orthographicSize, 7.5f, 1e-4f);
    camera->orthographicSize = 11.5f;
    Step(3);
    EXPECT_EQ(camera->orthographicSize, 11.5f);
    Screen::SetSize(2000, 800);
    Step();
    EXPECT_NEAR(camera->orthographicSize, 5, 1e-4f);
}
