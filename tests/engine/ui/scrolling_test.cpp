/*
 * Drags and scrolls content and checks where it comes to rest and what is reported on the way. The
 * strip tests read the content's anchored position, which falls as the content moves left. Pages
 * snap to whole steps, and the looped view reuses a few cells for its items, driven by a position
 * controller. Listeners collect the reported values in vectors, which catches a report too many as
 * well as a missing one.
 */
#include "engine/ui/page_list.h"
#include "engine/ui/recycling_view.h"
#include "engine/ui/scroll_view.h"
#include "ui_test.h"

namespace {

using namespace Engine;

class ScrollingTest : public UiTest {
protected:
    /// A view 400 wide on a content 1000 wide, which can go from 0 to -600.
    ScrollView& SpawnStrip(const std::string& component) {
        // A test may call this several times. The old canvas goes first, and a view returned by an
        // earlier call goes with it.
        if (canvas) DestroyImmediate(canvas);
        SpawnCanvas("- {name: View, components: {RectTransform: {size: [400, 100]}, " + component +
                    "}, children: [{name: Content, components: {RectTransform: {anchor: left, pivot: left, size: "
                    "[1000, 100]}}}]}");
        return Get<ScrollView>("View");
    }
};

TEST_F(ScrollingTest, EachMovementTreatsTheEndsInItsOwnWay) {
    // The finger's travel along x, then the content's x right after release and once it has
    // settled.
    struct Case {
        std::string component;
        float travel, whenReleased, atRest;
    };
    // Content 1000 wide in a view of 400 ends at 400 - 1000 = -600. Unrestricted content stays
    // where it is left, and clamped content never passes an end. The default gives way by less
    // than the finger's travel and springs back. A factor of 2 turns 100 pixels into 200.
    const Case cases[] = {
        {"ScrollView: {horizontal: true, movement: Unrestricted}", 200, 200, 200},
        {"ScrollView: {horizontal: true, movement: Clamped}", 200, 0, 0},
        {"ScrollView: {horizontal: true, movement: Clamped}", -700, -600, -600},
        {"ScrollView: {horizontal: true}", 200, 82, 0},
        {"CustomScrollRect: {horizontal: true, scrollFactor: 2}", -100, -200, -200},
    };
    for (const Case& test : cases) {
        const ScrollView& view = SpawnStrip(test.component);
        // The finger also moves 60 pixels down, which a view that is only horizontal must ignore.
        Drag({750, 360}, {750 + test.travel, 300}, 2, 40);
        EXPECT_NEAR(view.content->AnchoredPosition().x, test.whenReleased, 3) << test.component;
        Wait(1.5f);
        EXPECT_NEAR(view.content->AnchoredPosition().x, test.atRest, 0.1f) << test.component;
        EXPECT_EQ(view.content->AnchoredPosition().y, 0);
    }
}

TEST_F(ScrollingTest, AFlingCoastsToRestAndMovesByCodeAreReportedToo) {
    ScrollView& view = SpawnStrip("ScrollView: {horizontal: true}");
    Drag({800, 360}, {700, 360}, 3);
    Wait(5);
    // The drag covers 100 of the 600 units, and the speed it leaves carries the content to the far
    // end, where the normalised position is 1.
    EXPECT_NEAR(view.NormalizedPosition().x, 1, 0.001f);

    std::vector<float> reported;
    view.onValueChanged.Add(canvas, [&](Vec2 position) { reported.push_back(position.x); });
    Step(3);
    view.content->SetAnchoredX(-300);
    Step(3);
    // The frames at rest report nothing. The move by code reports -300 / -600 = 0.5, once.
    EXPECT_EQ(reported, std::vector{0.5f});
}

TEST_F(ScrollingTest, APageListSnapsAndTellsEachChangeOnce) {
    SpawnCanvas(R"(
- name: Pages
  components: {RectTransform: {size: [400, 100]}, PageList: {}}
  children: [{name: Content, children: [{name: A}, {name: B}, {name: C}]}])");
    PageList& list = Get<PageList>("Pages");
    std::vector<int> pages;
    list.onPageChanged.Add(canvas, [&](int page) { pages.push_back(page); });
    Drag({800, 360}, {700, 360}, 5, 30);  // too short, and too slow
    Wait(1);
    Drag({800, 360}, {700, 360}, 5);
    Wait(1);
    EXPECT_TRUE(Near(Get("Pages/Content/B").ScreenRect(), Get("Pages").ScreenRect()));
    // There is no page 7, so this stops at the last one, 2. NextPage then has nowhere to go and
    // reports nothing.
    list.GoToPage(7);
    list.NextPage();
    EXPECT_EQ(pages, (std::vector{1, 2}));
}

// Counts how often the cell is brought into view, apart from updates of its content. The question
// mark would show up in the letters if a cell were visible without an item.
struct LetterCell : RecyclingCellOf<char, int> {
    void OnSetVisible(const char&) override { ++arrivals; }
    void UpdateContent(const char& item) override { letter = item; }

    char letter = '?';
    int arrivals = 0;
};

struct LetterView : RecyclingViewOf<char, int> {};

TEST_F(ScrollingTest, ALoopedViewRecyclesItsCellsAndTakesTheShortWayRound) {
    SpawnCanvas("- {name: View, components: {ScrollPositionController: {}}}");
    ScrollPositionController& controller = Get<ScrollPositionController>("View");
    const Ref<LetterView> view = controller.AddComponent<LetterView>([&](LetterView& made) {
        made.cellTemplate = MakeTemplate("{name: Cell, components: {RectTransform: {size: 50}}}");
        made.cellTemplate->Root().AddComponent<LetterCell>();
        made.cellInterval = 0.4f;
        made.loop = true;
        made.controller = controller;
    });
    const auto shown = [&] {
        // Children need not be in the order of their places, so the map sorts them by x. Hidden
        // cells waiting for reuse are left out, as the search skips inactive ones by default.
        std::map<float, char> byPlace;
        for (const auto& cell : view->GetComponentsInChildren<LetterCell>())
            byPlace[cell->GetTransform().Position().x] = cell->letter;
        std::string letters;
        for (const auto& [x, letter] : byPlace) letters += letter;
        return letters;
    };
    view->SetItems({'a', 'b', 'c', 'd', 'e'});
    // Cells 0.4 of the view apart leave room for three: a in the middle, b after it, and the last
    // item before it because the view loops.
    EXPECT_EQ(shown(), "eab");

    std::vector<int> selected;
    controller.onItemSelected.Add(canvas, [&](int index) { selected.push_back(index); });
    controller.ScrollTo(4, 0.4f);
    Wait(1);
    // From 0, item 4 is one step back or four forward. The short way ends at -1, which isn't
    // wrapped, while the listener is given the index 4.
    EXPECT_EQ(controller.Position(), -1);
    EXPECT_EQ(shown(), "dea");
    EXPECT_EQ(selected, std::vector{4});
    int arrivals = 0;
    for (const auto& cell : view->GetComponentsInChildren<LetterCell>(Inactive::Include)) arrivals += cell->arrivals;
    // Three cells at the start and one for d. The cells for e and a stay in view and must not
    // arrive again.
    EXPECT_EQ(arrivals, 4);

    view->loop = false;
    controller.loop = false;
    controller.ScrollTo(0, 0);
    // Without the loop nothing comes before the first item.
    EXPECT_EQ(shown(), "ab");
    view->SetItems({});
    EXPECT_EQ(shown(), "");
}

}  // namespace
