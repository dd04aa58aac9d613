/*
 * Plays scripted trips through the app and checks that a second round leaves the same counts of
 * objects, assets, tweens and routines as the first. Each case takes one world's script; `Travel`
 * repeats it, goes back to the carousel and gives the counts as text. The first call is also the
 * warm-up, so what a first visit loads and keeps is in both texts. A disabled test compares
 * resident memory over a longer run.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "support/app_test.h"

using namespace Engine;

namespace {

/// From the carousel into a world, out of it in the middle of a touch, and back.
struct Trip {
    // Also names the test case, so it must be unique and hold nothing but letters, digits and
    // underscores, as GoogleTest asks.
    const char* world;
    // Begins on the carousel. It may end in a game, a map or a menu, since `Travel` then taps Home
    // until the carousel's scene is there.
    const char* script;
};

// In several scripts finger 1 goes down, Home is tapped while it is still held, and the finger is
// lifted once the next scene has come. The order matters: the scene goes away in the middle of the
// touch, and the release arrives in a scene where the press did not happen.
const Trip kTrips[] = {
    {"Dunmarrow", R"(include open/dunmarrow.play
        tap Panel_excavator
        wait 2.5
        tap Television_0
        until scene Dunmarrow_Game
        until gone LoadingCanvas
        down 1 0.9,0.5
        wait 6
        tap Home until scene Dunmarrow_SecondMenu
        up 1)"},
    {"Scrivel", R"(include scrivel/categories.inc
        tap Weekly
        until scene Scrivel_Game
        until gone LoadingCanvas
        down 1 0.4,0.5
        move 1 0.6,0.6 0.5
        tap Home until scene Scrivel_Selection_Menu
        up 1)"},
    {"Tanzor", R"(include open/tanzor.play
        tap sea
        wait 2
        tap whale
        wait 2
        tap Jigsaw
        until scene Tanzor_Game
        until gone LoadingCanvas
        wait 2
        down 1 Piece1
        move 1 0.4,0.5 0.3
        tap Home until scene Tanzor_Selection_Menu
        up 1
        until gone LoadingCanvas
        wait 2
        tap BackToCategories)"},
    {"Cognara", R"(include open/cognara.play
        tap Level_Game3
        until scene Game3
        until gone LoadingCanvas
        wait 2.5
        down 1 Triangle*
        move 1 0.4,0.5 0.3
        tap Home until scene Cognara_Selection_Menu
        up 1)"},
    {"Ambrel", R"(include open/ambrel.play
        tap Symbol_A
        until scene Ambrel_Game
        until gone LoadingCanvas
        until gone Waiting 10
        down 1 0.5,0.5
        move 1 0.55,0.6 0.3
        tap Home until scene Ambrel_Selection_Menu
        up 1
        until gone LoadingCanvas
        home)"},
    {"Peekwood", R"(include open/peekwood.play
        tap Canvas/Play
        until scene PKW_SelectionMenu
        until gone LoadingCanvas
        wait 2
        tap PKW_City
        until scene PKW_City
        until gone LoadingCanvas
        wait 1
        tap 0.5,0.5
        wait 1.5
        down 1 0.4,0.5
        move 1 0.6,0.4 0.5
        up 1
        home)"},
    {"Marisel", R"(include open/marisel.play
        tap Summer
        until scene Marisel_Summer_Map
        until gone LoadingCanvas
        hold 0.8,0.5 2
        until visible MapsButton 4
        wait 1
        tap Back
        until scene Marisel_Main_Menu
        until gone LoadingCanvas
        home)"},
    {"Sirenford", R"(include open/sirenford.play
        tap Play
        until scene Sirenford_Selection_Menu
        until gone LoadingCanvas
        wait 1
        tap 0.5,0.3
        until visible Map_Winter 3
        wait 1
        tap Map_Winter
        until scene Sirenford_Game 10
        until gone LoadingCanvas
        hold 0.9,0.5 3)"},
    {"Simmerly", R"(include open/simmerly.play
        tap Play
        until scene Simmerly_Selection_Menu
        until gone LoadingCanvas
        wait 1
        tap Recipe_toast
        until scene Simmerly_Toast
        until gone LoadingCanvas
        until field HintRoll TutorialControllerBase.updating == true
        tap Dough
        wait 0.6
        down 1 Dough
        move 1 0.5,0.3 0.4
        tap Home until scene Simmerly_Selection_Menu
        up 1
        until gone LoadingCanvas
        wait 1)"},
    {"Starvane", R"(include open/starvane.play
        tap Fly
        until scene Starvane_Selection
        until gone LoadingCanvas
        wait 2
        tap Ufo
        wait 2.5
        tap Maps/Moon
        until scene Starvane_Map_Moon 8
        until gone LoadingCanvas
        until visible PlayerZephyro
        hold 0.8,0.5 1
        wait 2)"},
    {"Zephyro", R"(include zephyro_menus/to_day_map.play
        hold 0.8,0.5 1
        wait 2)"},
};

class AfternoonTest : public AppTest, public testing::WithParamInterface<Trip> {
protected:
    /// Gives what is alive on the carousel afterwards.
    std::string Travel(int trips) {
        // A failed step ends the trips, since the next one would begin from an unknown place.
        // GoogleTest's ASSERT macros need a function that returns void, so the failure is looked
        // up here instead.
        for (int trip = 0; trip < trips && !HasFailure(); ++trip) {
            EXPECT_TRUE(Play(GetParam().script)) << trip;
            EXPECT_TRUE(Play("wait 4\n tap Home until scene VE_Dizi_Dirararoz\n until gone LoadingCanvas\n wait 2.5"));
        }
        // The sky and the top bar have tweens that come and go.
        int lastingTweens = Tweens::Count();
        // Up to 30 looks, 0.25 seconds apart, cover 7.5 seconds, and the lowest count stands:
        // readings of 9, 7 and 8 give 7.
        for (int look = 0; look < 30 && Play("wait 0.25"); ++look)
            lastingTweens = std::min(lastingTweens, Tweens::Count());
        // What nothing uses any longer waits in the cache for the next change of scene: only what is held counts.
        AssetCache::UnloadUnused();
        // One text rather than four numbers, so a failed comparison shows at once which count has
        // moved.
        return fmt::format("{} objects, {} assets, {} tweens, {} routines", SceneObject::LiveCount(),
                           AssetCache::All().size(), lastingTweens, Routines::Count());
    }

    static double ResidentPages() {
        double total = 0, resident = 0;
        // The first two numbers in statm are the total and the resident size, both in pages. The
        // caller uses just the ratio of two readings, so the page size drops out.
        std::ifstream("/proc/self/statm") >> total >> resident;
        return resident;
    }
};

TEST_P(AfternoonTest, ATripLeavesNothingBehind) {
    const std::string before = Travel(2);
    // The texts must be equal, so a count that falls fails the test as well as one that grows.
    EXPECT_EQ(Travel(2), before);
}

// For the optimised build, by hand: the sanitizers hold on to freed memory.
TEST_P(AfternoonTest, DISABLED_FiftyTripsDoNotGrowTheApp) {
    // Five trips come before the first reading, so that what is loaded once is already in it. If
    // it gives 40000 pages, the 45 further trips must end below 42000.
    const std::string before = Travel(5);
    const double pages = ResidentPages();
    EXPECT_EQ(Travel(45), before);
    EXPECT_LT(ResidentPages() / pages, 1.05);
}

INSTANTIATE_TEST_SUITE_P(Worlds, AfternoonTest, testing::ValuesIn(kTrips),
                         [](const auto& info) { return info.param.world; });

}  // namespace
