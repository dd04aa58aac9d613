#include "engine/storage/files.h"
#include "support/app_test.h"
#include "worlds/scrivel_tanzor/scrivel/game_manager_app_scrivel.h"
#include "worlds/scrivel_tanzor/scrivel/scrivel_menu_tiles.h"

using namespace Engine;
using namespace VBSCRIVEL;

namespace {

class ScrivelTest : public AppTest {
protected:
    static constexpr char kPaintAndFinish[] = "tap 0.5,0.5\n wait 2.5\n tap Finish\n until visible GoBack";
};

TEST_F(ScrivelTest, TheFinishedPageIsSavedUnderItsId) {
    ASSERT_TRUE(Play("options --set date=2026-12-26\n include scrivel/canvas.inc\n" + std::string(kPaintAndFinish)));
    const auto file = ReadFile(DataFolder() / "Screenshot/butterfly.png");
    ASSERT_TRUE(file);
    EXPECT_TRUE(Pixels::Decode(*file));
}

TEST_F(ScrivelTest, AnIdThatIsAPathSavesNothing) {
    ASSERT_TRUE(Play("allow \"no snapshot taken\"\n include scrivel/canvas.inc"));
    GameManagerAppScrivel::Instance()->SelectedScrivel->id = "../outside";
    ASSERT_TRUE(Play(std::string(kPaintAndFinish) + "\n expect log \"no snapshot taken\""));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "outside.png"));
}

TEST_F(ScrivelTest, ACategoryTappedWhileTheMenusChangeLocksNothing) {
    ASSERT_TRUE(
        Play("include scrivel/categories.inc\n tap category_sea\n until visible crab\n wait 1\n"
             "tap Back\n wait 0.1"));
    const auto tile = FindComponent<CategoryScrivelSelector>(Inactive::Include);
    tile->OpenCategory();
    EXPECT_EQ(GameManagerAppScrivel::Instance()->CurrentCategory, nullptr);
    EXPECT_TRUE(Play("wait 1.5\n tap category_vehicles\n until visible rocket\n expect gone crab"));
}

TEST_F(ScrivelTest, WithoutAUsableCatalogueTheChildIsTakenHome) {
    ASSERT_TRUE(Play("include open/scrivel.play"));
    ScrivelDataAsset::Instance()->categories.clear();
    EXPECT_TRUE(Play("tap Start\n until scene VE_Dizi_Dirararoz\n until gone LoadingCanvas"));
}

}  // namespace
