/*
 * Checks a camera's conversions between world and screen, the choice of main camera, and the
 * visibility and bounds of renderers. Tests change a transform or a camera setting, then either
 * step the runtime, which lets the visibility hooks run, or ask the renderer directly, which must
 * answer without a step. Expected numbers follow from a default view that reaches 5 units above
 * and below its centre.
 */
#include "engine/render/camera.h"

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

using CameraTest = EngineTest;

struct Watcher : Behaviour {
    void OnBecameVisible() override { history += '+'; }
    void OnBecameInvisible() override { history += '-'; }

    std::string history;
};

/// A square of one unit that counts how often its bounds are asked for, as working out its visibility does.
struct CountedSquare : Renderer {
    Bounds LocalBounds() const override {
        ++asked;
        // Centre and half size, so the square spans -0.5 to 0.5.
        return {Vec3(0), Vec3(0.5f)};
    }
    void Draw(DrawList&) override {}

    mutable int asked = 0;
};

TEST_F(CameraTest, ConversionsAgreeWithWhatIsDrawn) {
    for (const char* lens : {"orthographicSize: 4", "orthographic: false, fieldOfView: 40"}) {
        const auto camera =
            Spawn(
                fmt::format("{{position: [3, 1, -10], rotation: 30, scale: 2, components: {{Camera: {{{}}}}}}}", lens))
                ->GetComponent<Camera>();
        const Vec3 world(4, -1, 2);
        const Vec3 screen = camera->WorldToScreen(world);
        const Vec4 clip = camera->ViewProjection() * Vec4(world, 1);

        // Depth is in world units from the camera, 2 - (-10) = 12, whatever its scale of 2 or its
        // lens.
        EXPECT_FLOAT_EQ(screen.z, 12) << lens;
        // Clip coordinates run from -1 to 1 after the division by w; adding 1 and multiplying by
        // half of a 1280 by 720 view gives pixels.
        EXPECT_LT(Distance(Vec2(screen), (Vec2(clip) / clip.w + 1.f) * Vec2(640, 360)), 0.01f) << lens;
        EXPECT_LT(Distance(camera->ScreenToWorld(screen), world), 1e-4f) << lens;
        EXPECT_LT(Distance(camera->ScreenToPlane(screen, world.z), world), 1e-4f) << lens;
    }
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneWithTheTag) {
    // An untagged camera comes first, so that merely taking an enabled one would fail the test.
    Spawn("{components: {Camera: {}}}");
    const auto main = Spawn("{tag: MainCamera, components: {Camera: {}}}");
    EXPECT_EQ(Camera::Main(), main->GetComponent<Camera>());
    main->SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, VisibilityHooksRunWithoutDrawing) {
    const auto camera = Add<Camera>();
    const auto box = Spawn("{components: {MeshRenderer: {size: 2}}}");
    const auto watcher = box->AddComponent<Watcher>();
    const auto after = [&](auto change) {
        change();
        Step();
        // Emptying the history each time means that every expectation sees the hooks of one step
        // alone.
        return std::exchange(watcher->history, {});
    };

    EXPECT_EQ(after([] {}), "+");
    // The box reaches 1 unit from its centre: at 5.9 its lower edge is at 4.9, still inside the
    // view's 5, while at 6.1 it is at 5.1, outside until the size becomes 6.
    EXPECT_EQ(after([&] { box->GetTransform().SetPositionY(5.9f); }), "");
    EXPECT_EQ(after([&] { box->GetTransform().SetPositionY(6.1f); }), "-");
    EXPECT_EQ(after([&] { camera->orthographicSize = 6; }), "+");
    EXPECT_EQ(after([&] { camera->cullingMask = {}; }), "-");
    EXPECT_EQ(after([&] { camera->cullingMask = LayerMask::All(); }), "+");
    EXPECT_EQ(after([&] { box->GetComponent<Renderer>()->SetEnabled(false); }), "-");
}

TEST_F(CameraTest, OnlyObjectsThatHearOfItHaveTheirVisibilityWorkedOut) {
    Add<Camera>();
    const auto object = Spawn("{}");
    const auto square = object->AddComponent<CountedSquare>();
    Step(3);
    EXPECT_EQ(square->asked, 0);
    EXPECT_TRUE(square->IsVisible());
    object->GetTransform().SetPositionY(6);
    EXPECT_FALSE(square->IsVisible());

    // One that arrives hears of the view it finds, and from then on of every change.
    object->GetTransform().SetPositionY(0);
    const auto watcher = object->AddComponent<Watcher>();
    Step();
    EXPECT_EQ(std::exchange(watcher->history, {}), "+");
    object->GetTransform().SetPositionY(6);
    Step();
    EXPECT_EQ(watcher->history, "-");

    // Once it has gone, the frame leaves the object's renderers alone again.
    Destroy(watcher);
    Step();
    // Counted after the step that follows the removal, so that only later frames are compared.
    const int asked = square->asked;
    Step(3);
    EXPECT_EQ(square->asked, asked);
}

TEST_F(CameraTest, BoundsAreRightStraightAfterAMoveAndWhileInactive) {
    const auto object = Spawn(R"({active: false, scale: [-2, 1, 0], components: {
        MeshRenderer: {polygon: [[0, 0], [2, 0], [0, 1]]},
        LineRenderer: {positions: [[0, 0], [1, 0]], width: 1, useWorldSpace: false}}})");
    object->GetTransform().SetPositionX(10);
    // The scale of -2 turns x from 0..2 into -4..0, and the move by 10 gives 6..10; the edges must
    // be put back in order.
    EXPECT_EQ(object->GetComponent<MeshRenderer>()->WorldBounds().ToRect(), (Rect{6, 0, 4, 1}));

    const auto line = object->GetComponent<LineRenderer>();
    // The points land at x = 10 and 8, and half the width is added afterwards, unscaled, giving
    // 7.5 to 10.5.
    EXPECT_EQ(line->WorldBounds().ToRect(), (Rect{7.5f, -0.5f, 3, 1}));
    line->AddPosition({1, 2, 0});
    EXPECT_EQ(line->WorldBounds().ToRect(), (Rect{7.5f, -0.5f, 3, 3}));
}

TEST_F(CameraTest, ATrailFollowsItsObjectAndDiesAway) {
    const auto trail = Spawn("{components: {TrailRenderer: {time: 0.5, width: 0}}}")->GetComponent<TrailRenderer>();
    for (int frame = 0; frame < 60; ++frame) {
        trail->GetTransform().Move({0.2f, 0, 0});
        Step();
    }
    EXPECT_NEAR(trail->WorldBounds().Max().x, 12, 1e-3);
    // The head has moved 60 * 0.2 = 12 units. Half a second is 30 frames, or 6 units of tail, and
    // the tolerance allows for a step of 0.2 either way.
    EXPECT_NEAR(trail->WorldBounds().Min().x, 6, 0.3);
    // Longer than the trail's time of 0.5, so that every point left behind has expired.
    Wait(0.6f);
    EXPECT_EQ(trail->WorldBounds().Size().x, 0);
}

}  // namespace
