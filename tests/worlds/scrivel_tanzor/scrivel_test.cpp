#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "support/app_test.h"
#include "support/lying_pictures.h"
#include "support/peak_memory.h"
#include "worlds/common/painting/screenshot_controller.h"
#include "worlds/common/painting/scrivel_controller.h"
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
    EXPECT_TRUE(Pixels::Decode(*file, kDownloadedPicture));
}

// A photo of a painting in the data folder whose header declares eight thousand pixels a side is refused before it
// is decoded, and costs no more than reading the photo back as it was saved.
TEST_F(ScrivelTest, APhotoWhoseHeaderLiesCostsNoMoreToReadBackThanAGoodOne) {
    constexpr double kAllowanceMebibytes = 8;
    constexpr int kSide = 8192;
    ASSERT_TRUE(Play("options --set date=2026-12-26\n include scrivel/canvas.inc\n" + std::string(kPaintAndFinish)));
    const std::filesystem::path photo = DataFolder() / "Screenshot/butterfly.png";
    const std::string saved = ReadFile(photo).value();
    const Ref<ScreenshotController> reader = FindComponent<ScreenshotController>();
    ASSERT_TRUE(reader);
    const auto readBack = [&](const std::string& file, AssetRef<Texture>& into) {
        WriteFileAtomically(photo, file);
        const Testing::PeakMemory peak;
        reader->LoadScreenshotFromLocal(photo.filename().string(),
                                        {Lifetime::OfRuntime(), [&into](AssetRef<Texture> read) { into = read; }});
        EXPECT_TRUE(Play("wait 1"));
        return peak.GrowthMebibytes();
    };
    AssetRef<Texture> good, lying;
    const double goodPeak = readBack(saved, good);
    ASSERT_TRUE(good);
    EXPECT_LT(readBack(Testing::WithDeclaredSize(saved, kSide, kSide), lying), goodPeak + kAllowanceMebibytes);
    EXPECT_FALSE(lying);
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

namespace {

// The easel is world art and its buttons are on canvases: on a tablet's 4:3, a Chromebook's 16:10 and a long phone's
// 20:9, none of the buttons may cover the paper or another button, or reach past the screen's edge.
class ScrivelScreenTest : public AppTest, public testing::WithParamInterface<const char*> {};

TEST_P(ScrivelScreenTest, TheButtonsKeepApartOffThePaperAndOnTheScreen) {
    ASSERT_TRUE(
        Play(std::string("options --size ") + GetParam() + "\n include scrivel/canvas.inc\n tap 0.3,0.5\n wait 3"));
    const Ref<Camera> camera = Camera::Main();
    const Vec2 paperMiddle = ToVec2(SceneObject::Find("Paper")->GetTransform().Position());
    const Vec2 paperHalf{9.6f, 5.7f};
    const Vec2 low = ToVec2(camera->WorldToScreen(ToVec3(paperMiddle - paperHalf)));
    const Vec2 high = ToVec2(camera->WorldToScreen(ToVec3(paperMiddle + paperHalf)));
    const Rect paper = Rect::FromCenter((low + high) / 2.0f, high - low);
    const Rect screen = Rect::FromCenter(Screen::Size() / 2.0f, Screen::Size());
    std::vector<std::pair<std::string, Rect>> buttons;
    for (const Ref<Button>& button : FindComponents<Button>()) {
        const Rect place = RectTransform::Of(*button)->ScreenRect();
        if (place.width >= screen.width) continue;  // the whole-screen catchers of the ending and the wand's menu
        const std::string& name = button->Owner().Name();
        EXPECT_FALSE(place.Overlaps(paper)) << name;
        EXPECT_EQ(place.Intersection(screen).width * place.Intersection(screen).height, place.width * place.height)
            << name;
        for (const auto& [otherName, other] : buttons) EXPECT_FALSE(place.Overlaps(other)) << name << " " << otherName;
        buttons.emplace_back(name, place);
    }
    EXPECT_GE(buttons.size(), 20u);  // home, undo, the bin, the camera, seven brushes and ten colours

    // A wide screen has the photo button in the column on the left; a tablet, above the middle of the paper.
    const Rect photo = RectTransform::Of(*SceneObject::Find("Finish"))->ScreenRect();
    const Rect undo = RectTransform::Of(*SceneObject::Find("Undo"))->ScreenRect();
    if (Screen::Size().x / Screen::Size().y < 1.55f) {
        EXPECT_NEAR(photo.Center().x, paper.Center().x, 1);
        EXPECT_GT(photo.Center().y, paper.Top());
    } else {
        EXPECT_NEAR(photo.Center().x, undo.Center().x, 1);
        EXPECT_GT(photo.Center().y, undo.Center().y);
    }
}

using ScrivelPhotoTest = AppTest;

TEST_F(ScrivelPhotoTest, ItComesBackToItsPlaceForTheScreenWhereverItWasParkedFrom) {
    ASSERT_TRUE(Play("options --size 1024x768\n include scrivel/canvas.inc\n tap 0.3,0.5\n wait 3"));
    const Ref<RectTransform> photo = RectTransform::Of(*SceneObject::Find("Finish"));
    const Vec2 place = photo->AnchoredPosition();
    photo->SetAnchoredPosition({0, 0});  // as it is before its placer has started
    auto& card = *ScrivelController::Instance();
    card.PlaceEndingButtonOutsideScreen();
    card.TweenEndingButtonToScreen();
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_NEAR(photo->AnchoredPosition().x, place.x, 0.5f);
    EXPECT_NEAR(photo->AnchoredPosition().y, place.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScrivelScreenTest, testing::Values("1024x768", "1152x720", "1600x720"));

}  // namespace
