/*
 * Tests tile strips that stay fixed, scroll between two ends or loop without end, depending on how
 * many tiles they hold. The first group builds a strip from scene text, holds an arrow down or
 * asks for a tile, and reads where the tiles came to lie. The second group puts buttons on a
 * looping strip and checks when a finger's movement stops counting as a tap. Both build helpers
 * step ten frames, so that the strip has set itself up before a test uses it.
 */
#include "app_shell/widgets/ui_scroll_looper.h"
#include "app_shell/widgets/ui_scroll_looper_arrows_canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test.h"

using namespace Engine;

namespace {

class Strips : public EngineTest {
protected:
    /// Tiles 100 wide on a screen of 1000, set up.
    Ref<ScrollStrip> Make(std::string_view type, int tiles) {
        // The type is put in as the component's name, so one scene serves both kinds of strip;
        // both must accept the same fields.
        std::string children;
        for (int i = 0; i < tiles; ++i) children += "{name: Tile}, ";
        const auto screen = Spawn(fmt::format(R"(
components: {{RectTransform: {{size: [1000, 500]}}}}
children:
  - components:
      RectTransform: {{anchor: stretch}}
      CustomScrollRect: {{horizontal: true}}
      {}: {{gridLayout: Grid, arrowCanvas: Arrows, autoInitOnCreated: true}}
    children:
      - name: Grid
        components: {{RectTransform: {{anchor: left}}, BasicGridLayout: {{cellSize: 100, startPadding: 0}}}}
        children: [{}]
  - name: Arrows
    components: {{UIScrollLooperArrowsCanvas: {{leftArrow: Left, rightArrow: Right, scrollSpeed: 1000}}}}
    children: [{{name: Left, components: {{UIScrollLooperArrowButton: }}}}, {{name: Right, components: {{UIScrollLooperArrowButton: }}}}]
)",
                                              type, children));
        Step(10);
        return screen->GetComponentInChildren<ScrollStrip>();
    }

    static std::vector<float> SortedTilePlaces(const ScrollStrip& strip) {
        // Looping can carry tiles from one end to the other, so the order of the children says
        // nothing about their places.
        std::vector<float> places;
        for (const auto& tile : strip.Content()->Children()) places.push_back(tile->Position().x);
        std::ranges::sort(places);
        return places;
    }
};

TEST_F(Strips, TheLengthChoosesTheMode) {
    // Ten tiles of 100 just fill the view of 1000 and stay fixed. UIScrollLooper loops from 20
    // tiles, twice the view, the other kind already from 16; in between a strip scrolls but
    // neither loops nor stays fixed.
    const std::tuple<const char*, int, bool, bool> cases[] = {
        {"UIScrollLooper", 10, true, false},
        {"UIScrollLooper", 19, false, false},
        {"UIScrollLooper", 20, false, true},
        {"UIScrollLooperForCustomScrollRect", 10, true, false},
        {"UIScrollLooperForCustomScrollRect", 15, false, false},
        {"UIScrollLooperForCustomScrollRect", 16, false, true},
    };
    for (const auto& [type, tiles, fixed, loops] : cases) {
        const auto strip = Make(type, tiles);
        EXPECT_TRUE(strip->scrollerInit);
        EXPECT_EQ(strip->IsFixed(), fixed) << type << tiles;
        EXPECT_EQ(strip->scrollerPrepared, loops) << type << tiles;
    }
}

TEST_F(Strips, AShortOneIsCentredAClampedOneEndsAndALongOneNeverRunsOut) {
    for (const char* type : {"UIScrollLooper", "UIScrollLooperForCustomScrollRect"}) {
        const auto fixed = Make(type, 3), clamped = Make(type, 14), endless = Make(type, 22);
        // The arrow is pressed and not released, so the strips are pushed for the whole wait.
        for (const auto& strip : {fixed, clamped, endless}) strip->arrowCanvas->rightArrow->onPointerDown.Invoke();
        Wait(5);
        EXPECT_EQ(SortedTilePlaces(*fixed), (std::vector<float>{-100, 0, 100})) << type;
        // The view ends at 500, so the last tile's centre stops at 450, with its edge on the
        // border.
        EXPECT_NEAR(SortedTilePlaces(*clamped).back(), 450, 1) << type;
        const std::vector<float> places = SortedTilePlaces(*endless);
        EXPECT_LE(places.front(), -450) << type;
        EXPECT_GE(places.front(), -620) << type;
        // 22 tiles without a gap lie 21 x 100 = 2100 apart from first to last centre. With the
        // first at -450 or further left, its edge reaches the border at -500, and the last lies
        // well past the right one.
        EXPECT_NEAR(places.back() - places.front(), 2100, 1) << type;
    }
}

TEST_F(Strips, AShortOneStaysCentredWhenAskedToScrollToATile) {
    const auto strip = Make("UIScrollLooper", 3);
    // The cast holds because the strip was made as a UIScrollLooper just above; Make returns the
    // base type.
    static_cast<UIScrollLooper&>(*strip).SmoothScrollToElement(0, 1);
    Wait(2);
    EXPECT_EQ(SortedTilePlaces(*strip), (std::vector<float>{-100, 0, 100}));
}

/// Twenty-five tiles that are buttons, on a strip that loops.
class StripTaps : public UiTest {
protected:
    /// The scroll view is on the strip's own object, or on a child of it.
    void SpawnStrip(bool viewOnAChild) {
        std::string tiles;
        for (int i = 0; i < 25; ++i)
            tiles += fmt::format("{{name: Tile{}, components: {{Image: {{}}, Button: {{}}}}}}, ", i);
        const std::string grid = fmt::format(
            "{{name: Grid, components: {{RectTransform: {{anchor: left}}, BasicGridLayout: {{cellSize: 100}}}}, "
            "children: [{}]}}",
            tiles);
        const std::string view = "ScrollView: {horizontal: true}";
        // With the view on a child, the looper is told where it is through scrollRect. In the
        // other layout the field is left out, and the looper works with the view on its own
        // object.
        SpawnCanvas(viewOnAChild ? fmt::format(R"(
  - name: Strip
    components: {{RectTransform: {{anchor: stretch}}, UIScrollLooper: {{scrollRect: View, gridLayout: Grid, autoInitOnCreated: true}}}}
    children:
      - {{name: View, components: {{RectTransform: {{anchor: stretch}}, {}}}, children: [{}]}}
)",
                                               view, grid)
                                 : fmt::format(R"(
  - name: Strip
    components: {{RectTransform: {{anchor: stretch}}, {}, UIScrollLooper: {{gridLayout: Grid, autoInitOnCreated: true}}}}
    children: [{}]
)",
                                               view, grid));
        Step(10);
    }
};

/// The limit is 50 pixels, from where the drag began or, for a scroll view on another object, from where the finger
/// came down.
TEST_F(StripTaps, AWobblyTapOnATileClicksItAndADragDoesNot) {
    // 30 pixels stay under the limit and click once; 120 exceed it and do not click, in both
    // layouts.
    const std::tuple<bool, float, int> cases[] = {{false, 30, 1}, {false, 120, 0}, {true, 30, 1}, {true, 120, 0}};
    for (const auto& [viewOnAChild, pixels, clicks] : cases) {
        SpawnStrip(viewOnAChild);
        Button& tile = Get<Button>("Strip/" + std::string(viewOnAChild ? "View/" : "") + "Grid/Tile3");
        int clicked = 0;
        // The callback holds a reference to a counter that lives for one round. The tile goes with
        // the canvas at the end of that round, before the next one has its own counter.
        tile.onClick.Add(&tile, [&clicked] { ++clicked; });
        const Vec2 from = tile.GetRectTransform().ScreenRect().Center();
        Drag(from, from + Vec2(pixels, 0), 5, 5);
        EXPECT_EQ(clicked, clicks) << viewOnAChild << " " << pixels;
        Destroy(canvas);
        Step();
    }
}

}  // namespace
