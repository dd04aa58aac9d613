/*
 * Drives the puzzle app through play scripts, as a player would, and checks what comes of it. One
 * suite finishes a puzzle in every pairing of mode and difficulty, and another repeats the hardest
 * jigsaw on several screen shapes while measuring the layout. The catalogue tests between them
 * rewrite the saved category file or the loaded data and look at which categories count as new and
 * which puzzle is offered for the week. The puzzle tests depend on pieces and slots that share a
 * number, and take the return to the selection menu as proof that the puzzle is complete.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "support/app_test.h"
#include "worlds/scrivel_tanzor/tanzor/tanzor_data_asset.h"

using namespace Engine;
using VBTANZOR::Managers::TanzorDataAsset;

namespace {

// The name serves both as the menu label to tap and as part of the test's name; pieces is how many
// numbered Piece and Slot pairs are played, counted from 1.
struct Difficulty {
    const char* name;
    int pieces;
};

constexpr Difficulty kDifficulties[] = {{"Easy", 4}, {"Medium", 9}, {"Hard", 16}};
const char* const kModes[] = {"Jigsaw", "Shapes", "Shattered", "Swap"};

class TanzorModeTest : public AppTest, public testing::WithParamInterface<std::tuple<const char*, Difficulty>> {};

TEST_P(TanzorModeTest, CanBeFinishedByTouch) {
    const auto [mode, difficulty] = GetParam();
    // Placeholder 0 is the difficulty and 1 the mode, so Easy with Swap taps Easy, then Swap, and
    // takes the shot tanzor_Swap_Easy.
    ASSERT_TRUE(Play(fmt::format(R"(include open/tanzor.play
        tap sea
        wait 2
        tap octopus
        wait 2
        tap {0}
        wait 0.5
        tap {1}
        until scene Tanzor_Game
        until gone LoadingCanvas
        wait 6
        shot tanzor_{1}_{0})",
                                 difficulty.name, mode)));

    for (int piece = 1; piece <= difficulty.pieces; ++piece) {
        // A piece that is not visible is passed over without failing, so only the scene change
        // after the loop shows that the puzzle was really solved.
        ASSERT_TRUE(Play(fmt::format("if visible Piece{0}\n drag Piece{0} Slot{0} 0.4\n wait 0.8\n end", piece)));
    }
    EXPECT_TRUE(Play("until scene Tanzor_Selection_Menu 15"));
}

// Four modes times three difficulties give twelve runs, with names such as JigsawEasy.
INSTANTIATE_TEST_SUITE_P(All, TanzorModeTest,
                         testing::Combine(testing::ValuesIn(kModes), testing::ValuesIn(kDifficulties)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

class TanzorCatalogueTest : public AppTest {
protected:
    /// The ids of the categories marked as new, after a fresh start with that category file.
    std::string MarksWith(const std::string& file) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the restart reads it.
        std::ofstream(DataFolder() / "Data/tanzor.json") << file;
        EXPECT_TRUE(Play("restart\n include open/tanzor.play"));
        std::string marks;
        // The ids come out in catalogue order with a space after each, hence the trailing space in
        // the expected strings.
        for (const auto* category : TanzorDataAsset::Instance()->Categories()) {
            if (category->isNew) marks += category->id + ' ';
        }
        return marks;
    }
};

TEST_F(TanzorCatalogueTest, ACategoryIsNewWhenItDiffersFromTheFileAndADamagedFileCostsOnlyThat) {
    ASSERT_TRUE(Play("include open/tanzor.play"));
    std::string saved;
    // With a null character as delimiter, getline does not stop at line ends and takes in the
    // whole JSON text.
    std::getline(std::ifstream(DataFolder() / "Data/tanzor.json"), saved, '\0');
    EXPECT_EQ(MarksWith(saved), "");

    std::string older = saved;
    // The replacement is as long as the word it replaces, so just this one entry differs. The word
    // has to be in the file, or replace would throw.
    older.replace(older.find("crab"), 4, "seal");
    EXPECT_EQ(MarksWith(older), "sea ");
    EXPECT_EQ(MarksWith(saved.substr(0, saved.size() / 2)), "vehicles ") << "as authored";
}

TEST_F(TanzorCatalogueTest, TheJigsawOfTheWeekFollowsItsDatesAndSurvivesEmptyCategories) {
    ASSERT_TRUE(Play("options --set date=2026-12-26\n include open/tanzor.play"));
    TanzorDataAsset& data = *TanzorDataAsset::Instance();
    EXPECT_EQ(data.GetTanzorOfTheWeek()->id, "owl");

    data.tanzorOfTheWeek.clear();
    // Shrinking to one and growing to 40 keeps the first category and puts 39 default-made entries
    // behind it. With the weekly list cleared as well, the pick has to come from that first
    // category.
    data.categories.resize(1);
    data.categories.resize(40);
    EXPECT_TRUE(std::ranges::count(data.categories[0]->ElementIds(), data.GetTanzorOfTheWeek()->id));
    // With its elements gone too, there is nothing left to pick, and the answer is null rather
    // than a crash.
    data.categories[0]->elements.clear();
    EXPECT_EQ(data.GetTanzorOfTheWeek(), nullptr);
}

}  // namespace

namespace {

// On a tablet's 4:3, a Chromebook's 16:10 and a long phone's 20:9, the home button stays off the board and the tray,
// and all three stay whole on the screen.
class TanzorScreenTest : public AppTest, public testing::WithParamInterface<const char*> {};

TEST_P(TanzorScreenTest, TheBoardAndTheTrayClearTheHomeButton) {
    ASSERT_TRUE(Play(fmt::format(R"(options --size {}
        include open/tanzor.play
        tap sea
        wait 2
        tap octopus
        wait 2
        tap Hard
        wait 0.5
        tap Jigsaw
        until scene Tanzor_Game
        until gone LoadingCanvas
        wait 2)",
                                 GetParam())));
    const Ref<Camera> camera = Camera::Main();
    // Projects two opposite corners of the world bounds and rebuilds a rectangle from their centre
    // and difference, so that sprites can be compared with the button's screen rectangle.
    const auto onScreen = [&](const Bounds& bounds) {
        const Vec2 low = ToVec2(camera->WorldToScreen(bounds.Min()));
        const Vec2 high = ToVec2(camera->WorldToScreen(bounds.Max()));
        return Rect::FromCenter((low + high) / 2.0f, high - low);
    };
    const Rect board = onScreen(SceneObject::Find("Frame")->GetComponent<SpriteRenderer>()->WorldBounds());
    const Rect tray = onScreen(SceneObject::Find("Tray")->GetComponent<SpriteRenderer>()->WorldBounds());
    const Rect home = RectTransform::Of(*SceneObject::Find("Home"))->ScreenRect();
    const Rect screen = Rect::FromCenter(Screen::Size() / 2.0f, Screen::Size());
    EXPECT_FALSE(home.Overlaps(board));
    EXPECT_FALSE(home.Overlaps(tray));
    for (const Rect& place : {board, tray, home}) EXPECT_EQ(place.Intersection(screen).width, place.width);

    // Narrower than 16:9, the table and the board on it shrink alike until the table is as wide as the screen; and
    // every piece still finds its slot.
    const float fit = std::min(1.0f, Screen::Size().x / Screen::Size().y * 9 / 16);
    // At 1024x768 the fit is 1024 / 768 * 9 / 16 = 0.75, at 1152x720 it is 0.9, and at 1600x720
    // the 1.25 is capped to 1.
    EXPECT_NEAR(SceneObject::Find("Table")->GetTransform().LocalScale().x, fit, 1e-3f);
    EXPECT_NEAR(SceneObject::Find("Frame")->GetTransform().Parent()->LocalScale().x, fit, 1e-3f);
    for (int piece = 1; piece <= 16; ++piece) {
        ASSERT_TRUE(Play(fmt::format("if visible Piece{0}\n drag Piece{0} Slot{0} 0.4\n wait 0.8\n end", piece)));
    }
    EXPECT_TRUE(Play("until scene Tanzor_Selection_Menu 15"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TanzorScreenTest, testing::Values("1024x768", "1152x720", "1600x720"));

}  // namespace
