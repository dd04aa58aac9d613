/*
 * Opens a screen by script at one of three window sizes and checks the rectangles of its buttons.
 * Once the script has ended, the test goes through the buttons a single time, drops those that
 * cannot be pressed now or may rightly leave the screen, and compares the rest with the screen and
 * with one another. Violations are reported without stopping, so one run lists them together.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/page_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_position_controller.h"
#include "engine/ui/scroll_view.h"
#include "support/app_test.h"

using namespace Engine;

namespace {

// A screen of the hub or of a world, and the way to it.
struct Stop {
    // Goes into the failure messages and the test's name, so it keeps to letters, digits and
    // underscores and is used once.
    const char* name;
    const char* lines;
};

// Each path begins with an include and stands by itself, whatever ran before. The rectangles are
// read once, right after the last line, so a path whose buttons are still sliding in needs a
// closing wait.
const Stop kStops[] = {
    {"hub", "include open/hub.play\n wait 2"},
    {"garage", "include open/dunmarrow.play"},
    {"televisions", "include open/dunmarrow.play\n tap Panel_crane\n wait 3"},
    {"scrivel", "include open/scrivel.play\n wait 1"},
    {"scrivel_menu", "include scrivel/categories.inc\n wait 1"},
    {"tanzor", "include open/tanzor.play\n wait 1"},
    {"quelvo", "include open/quelvo.play\n wait 1"},
    {"quelvo_episodes", "include open/quelvo.play\n tap Channel\n wait 2"},
    {"road",
     "include open/dunmarrow.play\n tap Panel_drill\n wait 2.5\n tap Television_0\n until scene Dunmarrow_Game\n until "
     "visible Arrow\n wait 1"},
    {"city", "include open/dunmarrow.play\n tap City\n until visible Arrow\n wait 1"},
    {"pizza",
     "include open/dunmarrow.play\n tap City\n until visible Hexley_Minigames\n wait 2\n hold 0.97,0.8 until visible "
     "PizzaHouse\n wait 1.5\n tap PizzaHouse until scene Dunmarrow_Pizza\n wait 4"},
    {"wash",
     "include open/dunmarrow.play\n tap City\n until visible Hexley_Minigames\n wait 2\n down 1 0.97,0.8\n until "
     "visible CarwashHouse 60\n wait 1\n up 1\n wait 1.5\n tap CarwashHouse/Sign until scene Dunmarrow_Lavomatic\n "
     "wait 4"},
    {"scrivel_pages", "include scrivel/categories.inc\n tap category_animals\n until visible snail\n wait 1"},
    {"tanzor_modes", "include open/tanzor.play\n tap animals\n until visible cow\n wait 1.5\n tap lion\n wait 2"},
    {"tanzor_game",
     "include open/tanzor.play\n tap animals\n until visible cow\n wait 1.5\n tap lion\n wait 2\n tap Jigsaw\n until "
     "scene Tanzor_Game\n until gone LoadingCanvas\n wait 2"},
    {"quelvo_player", "include open/quelvo.play\n tap Channel\n wait 2\n tap Episode\n until visible Pause\n wait 2"},
};

// On a tablet's 4:3, a phone's 16:9 and a long phone's 20:9, every button that a child can press now lies whole on the
// screen and clear of the others. Rows that scroll may run off the edges.
class ScreensTest : public AppTest, public testing::WithParamInterface<std::tuple<Stop, const char*>> {};

// One of the three kinds of scrolling container among the parents is enough.
bool InScrollingRow(const Button& button) {
    return button.GetComponentInParent<ScrollView>() || button.GetComponentInParent<PageList>() ||
           button.GetComponentInParent<ScrollPositionController>();
}

// Opacity multiplies down the tree: groups of 0.6 and 0.7 give 0.42, so the button counts as faded
// though neither group would do it alone. Without a group the value stays 1.
bool Faded(const Button& button) {
    float alpha = 1;
    for (const auto& group : button.GetComponentsInParent<CanvasGroup>()) alpha *= group->alpha;
    return alpha < 0.5f;
}

TEST_P(ScreensTest, TheButtonsLieWholeAndApart) {
    const auto [stop, size] = GetParam();
    ASSERT_TRUE(Play(fmt::format("options --size {}\n {}", size, stop.lines)));
    // Centred on half the screen's size, this runs from (0, 0) to that size.
    const Rect screen = Rect::FromCenter(Screen::Size() / 2.0f, Screen::Size());
    // Holds the buttons already looked at. A button is added after its own comparisons, so a pair
    // is compared once and no button with itself.
    std::vector<std::pair<std::string, Rect>> seen;
    for (const Ref<Button>& button : FindComponents<Button>()) {
        if (!button->IsInteractable() || InScrollingRow(*button) || Faded(*button)) continue;
        const Rect place = RectTransform::Of(*button)->ScreenRect();
        // Whole-screen catchers, and buttons parked out of sight until they are wanted.
        const Rect in = place.Intersection(screen);
        // On a screen 1280 wide, a button of about 1152 or more counts as a catcher.
        if (place.width >= screen.width * 0.9f || in.width * in.height <= 0) continue;
        const std::string& name = button->Owner().Name();
        // The slack of a thousandth absorbs rounding: a button of 100 by 100 that sticks out by
        // 0.05 pixels keeps 9995 of 10000 and passes, while half a pixel leaves 9950 and fails.
        if (in.width * in.height < place.width * place.height * 0.999f)
            ADD_FAILURE() << stop.name << " " << size << ": " << name << " reaches off the screen";
        for (const auto& [other, otherPlace] : seen)
            if (place.Overlaps(otherPlace))
                ADD_FAILURE() << stop.name << " " << size << ": " << name << " overlaps " << other;
        seen.emplace_back(name, place);
    }
}

INSTANTIATE_TEST_SUITE_P(All, ScreensTest,
                         testing::Combine(testing::ValuesIn(kStops),
                                          testing::Values("1024x768", "1280x720", "1600x720")),
                         [](const auto& info) {
                             // The first stop at the first size becomes hub_1024_768.
                             std::string size = std::get<1>(info.param);
                             std::replace(size.begin(), size.end(), 'x', '_');
                             return std::string(std::get<0>(info.param).name) + "_" + size;
                         });

}  // namespace
