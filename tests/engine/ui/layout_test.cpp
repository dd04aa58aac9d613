/*
 * Checks where rectangles land on the screen, how groups and fitters size them, what area a filled
 * image covers and when meshes and layouts are redone. A test writes its tree as data, finds parts
 * by their path and compares rectangles given as x, y, width and height, with y going up from the
 * bottom. Most changes made after spawning need a step before the layout shows them.
 */
#include "engine/ui/layout.h"

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using LayoutTest = UiTest;

TEST_F(LayoutTest, PlacesRectanglesAsDataSaysAndScalesThemByHeight) {
    // In the first case the centre is at (72, 720 - 72), and half the size less gives (24, 600).
    // Margins run left, bottom, right, top, and a margin acts only along a stretched axis, so the
    // bottom strip keeps its height of 80.
    const std::pair<std::string, Rect> cases[] = {
        {"{anchor: top-left, at: [72, -72], size: 96}", {24, 600, 96, 96}},
        {"{}", {0, 0, 1280, 720}},
        {"{margin: [10, 20, 30, 40]}", {10, 20, 1240, 660}},
        {"{anchor: stretch-bottom, pivot: bottom, size: [0, 80], margin: 20}", {20, 0, 1240, 80}},
        {"{anchor: [0.5, 0, 1, 0.5]}", {640, 0, 640, 360}},
    };
    for (const auto& [data, expected] : cases) {
        SpawnCanvas("- {name: A, components: {RectTransform: " + data + "}}");
        EXPECT_TRUE(Near(Get("A").ScreenRect(), expected)) << data;
    }
    // Twice the height doubles the scale, whatever the width: the canvas is now 1000 by 720 units.
    // The last case's rectangle covers 1000 by 720 pixels but is still 360 units high.
    Screen::SetSize(2000, 1440);
    Step();
    EXPECT_TRUE(Near(Get("A").ScreenRect(), {1000, 0, 1000, 720}));
    EXPECT_FLOAT_EQ(Get("A").Height(), 360);
}

TEST_F(LayoutTest, PositionAndAnchoredPositionAgree) {
    SpawnCanvas(R"(
- {name: A, components: {RectTransform: {anchor: top-right, size: 100}}}
- {name: B, components: {RectTransform: {size: 200}}})");
    RectTransform& rect = Get("A");
    rect.SetPosition({1200, 700, 0});
    // Measured from the anchor at the top right corner, (1280, 720).
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-80, -20));

    rect.SetParent(Get("B"));
    EXPECT_EQ(rect.Position(), Vec3(1200, 700, 0));
    Get("B").SetSizeDelta({300, 200});
    // Changing the parent keeps the place on the screen. After that A hangs on B's top right
    // corner, which moves right by half of the 100 units that B grows.
    EXPECT_EQ(rect.Position(), Vec3(1250, 700, 0));
    EXPECT_EQ(Instantiate(rect.Owner(), {.parent = Get("B")})->GetTransform().Position(), rect.Position());
}

TEST_F(LayoutTest, ACameraCanvasCoversTheViewWhereverTheCameraGoes) {
    const Ref<Camera> camera = Add<Camera>();
    SpawnCanvas("- {name: A, components: {RectTransform: {anchor: bottom-left, at: 100, size: 50}}}");
    canvas->GetComponent<Canvas>()->SetCamera(camera);
    camera->GetTransform().SetPosition({30, 4, -10});
    Step();
    EXPECT_TRUE(Near(Get("A").ScreenRect(), {75, 75, 50, 50}));
    EXPECT_TRUE(Get("A").ContainsScreenPoint({120, 80}));
    Get("A").SetLocalScale(0);
    // A rectangle scaled to nothing contains no point, not even its own centre.
    EXPECT_FALSE(Get("A").ContainsScreenPoint({100, 100}));
}

TEST_F(LayoutTest, NestedGroupsAndFittersFollowTheirChildrenWithinTheFrame) {
    SpawnCanvas(R"(
- name: Column
  components:
    RectTransform: {anchor: top-left, pivot: top-left, size: [230, 10]}
    VerticalLayout: {spacing: 10, padding: 5, controlWidth: true, controlHeight: true, expandWidth: true}
    ContentSizeFitter: {height: true}
  children:
    - {name: Grid, components: {GridLayout: {cellSize: [100, 40], spacing: 20, align: top-left}},
       children: [{name: A}, {name: B}, {name: C}]}
    - name: Row
      components: {HorizontalLayout: {controlWidth: true}, LayoutElement: {preferred: [-1, 30]}}
      children:
        - {name: Fixed, components: {RectTransform: {size: 30}, LayoutElement: {minimum: [60, -1]}}}
        - {name: Rest, components: {RectTransform: {size: 30}, LayoutElement: {flexible: [1, -1]}}})");
    // The padding leaves a width of 220, just enough for two cells and their gap, so C starts a
    // second row: 720 - 5 - 40 - 20 - 40 = 615. Fixed takes its minimum of 60 and Rest the other
    // 160. The heights add up to 5 + 100 + 10 + 30 + 5 = 150.
    EXPECT_TRUE(Near(Get("Column/Grid/C").ScreenRect(), {5, 615, 100, 40}));
    EXPECT_TRUE(Near(Get("Column/Row/Rest").ScreenRect(), {65, 575, 160, 30}));
    EXPECT_FLOAT_EQ(Get("Column").Height(), 150);

    // An inactive child gives up its cell, so C moves up beside B. The grid loses a row and its
    // gap, 60 units, and the column must shrink with it in the same step.
    Get("Column/Grid/A").SetActive(false);
    Step();
    EXPECT_TRUE(Near(Get("Column/Grid/C").ScreenRect(), {125, 675, 100, 40}));
    EXPECT_FLOAT_EQ(Get("Column").Height(), 90);
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
    SpawnCanvas(R"(
- {name: Frame, components: {RectTransform: {size: 200}}, children: [{name: A, components: {AspectFitter: {aspect: 2}}}]})");
    // The largest rectangle of that shape inside the parent: the width decides in a square frame,
    // the height in a wide one.
    EXPECT_EQ(Get("Frame/A").Size(), Vec2(200, 100));
    Get("Frame").SetSizeDelta({600, 200});
    Step();
    EXPECT_EQ(Get("Frame/A").Size(), Vec2(400, 200));
}

TEST_F(LayoutTest, AFillCoversItsShareOfTheImage) {
    SpawnCanvas("- {name: A, components: {RectTransform: {size: 100}, Image: {}}}");
    Image& image = Get<Image>("A");
    for (const Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
        for (const float amount : {0.0f, 0.125f, 0.625f, 1.0f}) {
            image.fill = fill;
            image.fillAmount = amount;
            // Flipped at every turn, so that both directions are covered without another loop.
            image.fillReversed = !image.fillReversed;
            float area = 0;
            // Adds up signed triangle areas, so a triangle wound the wrong way would subtract from
            // the sum and an overlap would add to it.
            for (const GraphicMesh::Piece& piece : image.CurrentMesh().Pieces()) {
                const auto at = [&](size_t i) { return piece.vertices[piece.indices[i]].position; };
                for (size_t i = 0; i < piece.indices.size(); i += 3)
                    area += Cross(at(i + 1) - at(i), at(i + 2) - at(i)) / 2;
            }
            EXPECT_NEAR(area, amount * 10000, 1) << EnumName(fill) << " " << amount;
        }
    }
}

struct CountingGraphic : Graphic {
    void BuildMesh(GraphicMesh&) override { ++builds; }
    int builds = 0;
};

// Counts how often the canvas asks for an arrangement and changes nothing, so it can't cause
// another one itself.
struct CountingLayout : LayoutController {
    void Arrange(Axis) override { ++runs; }
    int runs = 0;
};

TEST_F(LayoutTest, AnUnchangedCanvasLaysOutAndBuildsNothing) {
    SpawnCanvas("- {name: A}");
    const Ref<CountingGraphic> graphic = Get("A").AddComponent<CountingGraphic>();
    const Ref<CountingLayout> layout = Get("A").AddComponent<CountingLayout>();
    // Moving and fading touch neither size nor shape, so five frames of both must not cause a
    // second build or layout.
    for (int frame = 0; frame < 5; ++frame) {
        Get("A").SetAnchoredX(float(frame));
        graphic->SetAlpha(1 - float(frame) / 10);
        Step();
        Graphics::MeasureFrame();
    }
    EXPECT_EQ(graphic->builds, 1);
    EXPECT_EQ(layout->runs, 2);  // once for each axis
}

}  // namespace
