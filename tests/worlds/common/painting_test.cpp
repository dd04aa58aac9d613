/*
 * Plays finger gestures on a painting card and counts the strokes left under the card's
 * scrivelParent. The fixture opens the scene, and each test then selects brushes, plays gestures
 * and calls the card's own methods between them. The children's order is the order of the strokes,
 * which lets a test pick one by index. The last two tests use the same card for the choice of
 * endings and for its screenshots.
 */
#include "support/app_test.h"
#include "worlds/common/painting/screenshot_controller.h"
#include "worlds/common/painting/scrivel_controller.h"

using namespace Engine;
using namespace VBSCRIVEL;

namespace {

class PaintingTest : public AppTest {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running, which matters because Card()
        // dereferences the instance that this scene provides.
        ASSERT_TRUE(Play("options --scene painting/card --managers\n until visible Colour0\n wait 3"));
    }

    static ScrivelController& Card() { return *ScrivelController::Instance(); }
    static Transform& Strokes() { return *Card().scrivelParent; }
    static Color ColourOf(int stroke) { return Strokes().Child(stroke)->GetComponent<LineRenderer>()->StartColor(); }
};

TEST_F(PaintingTest, AStrokeStaysOnlyIfItBeganInTheZoneAndReachedThePicture) {
    // The number is how many strokes the gesture adds. A line from x = 0.15 stays once it gets to
    // the middle, is dropped if it runs straight up at 0.15, and is dropped when it starts at
    // 0.02. Dots from 0.15 are not kept even though the finger ends in the middle.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"paint", "drag 0.45,0.5 0.55,0.6 0.3", 1}, {"paint", "drag 0.15,0.5 0.5,0.5 0.3", 1},
        {"paint", "drag 0.15,0.3 0.15,0.7 0.3", 0}, {"paint", "drag 0.02,0.5 0.5,0.5 0.3", 0},
        {"dots", "drag 0.45,0.5 0.55,0.6 0.3", 1},  {"dots", "drag 0.15,0.5 0.5,0.5 0.3", 0},
    };
    for (const auto& [brush, gesture, kept] : cases) {
        const int before = Strokes().ChildCount();
        Card().FindBrush(brush)->SelectBrush();
        ASSERT_TRUE(Play(std::string(gesture) + "\n wait 0.1"));
        EXPECT_EQ(Strokes().ChildCount() - before, kept) << brush << ' ' << gesture;
    }
    // The cases leave two lines and one group of dots, three children, so one undo must leave two.
    Card().Undo();
    EXPECT_EQ(Strokes().ChildCount(), 2) << "all the dots go at once";
    Card().DeletePainting();
    EXPECT_EQ(Strokes().ChildCount(), 0);
}

TEST_F(PaintingTest, OnlyEraserLinesFollowTheBackgroundEvenWhenTheirObjectIsReused) {
    const Color blue{0, 0, 1, 1}, paper{1, 0.5f, 0.5f, 1};
    for (const char* brush : {"eraser", "paint", "eraser"}) {
        // Undoing the first eraser line before painting gives its object the chance to be reused
        // for the paint line. Child 0 is then paint and child 1 the second eraser line.
        if (brush == std::string("paint")) Card().Undo();
        Card().FindBrush(brush)->SelectBrush();
        ASSERT_TRUE(Play("hold 0.5,0.5 0.1\n wait 0.1"));
    }
    Card().ChangeEraserLineColors(paper);
    EXPECT_EQ(ColourOf(0), blue) << "the middle colour is the first to be selected";
    EXPECT_EQ(ColourOf(1), paper);
}

TEST_F(PaintingTest, UndoUnderAPaintingFingerTakesThatStrokeAndNoOther) {
    // The first hold leaves a finished stroke, and finger 1 is still drawing the second when Undo
    // is called. Moving and lifting that finger afterwards must neither bring its stroke back nor
    // cost the first one.
    ASSERT_TRUE(Play("hold 0.5,0.5 0.1\n wait 0.1\n down 1 0.45,0.5\n move 1 0.55,0.5 0.2"));
    Card().Undo();
    ASSERT_TRUE(Play("move 1 0.15,0.5 0.2\n up 1\n wait 0.1"));
    EXPECT_EQ(Strokes().ChildCount(), 1);
}

TEST_F(PaintingTest, EveryEndingComesOnceBeforeAnyComesAgain) {
    // Counting starts at 1 because the card opened by the fixture has already had its ending. Two
    // resets use up the pool, and the third refills it and takes one, leaving two.
    for (int card = 1; card < 3; ++card) {
        Card().ResetScrivel(true);
        ASSERT_TRUE(Play("wait 0.2"));
    }
    EXPECT_TRUE(Card().endingsPool.empty());
    Card().ResetScrivel(true);
    EXPECT_EQ(Card().endingsPool.size(), 2u);
}

TEST_F(PaintingTest, AScreenshotNeedsAPlainNameAndCanBeReadBackSmaller) {
    const auto camera = Card().GetComponent<ScreenshotController>();
    ASSERT_TRUE(Play("allow \"no snapshot taken\""));
    camera->TakeSnapshotAndSaveToPath("../escaped.png", 1);
    camera->TakeSnapshotAndSaveToPath("card.png", 1);
    // The snapshot has to be on disk before the resize below reads card.png back.
    ASSERT_TRUE(Play("wait 0.2"));
    camera->ResizeTextureAndSaveToPersistentData("small.png", "card.png", 32, 18);
    ASSERT_TRUE(Play("wait 0.2"));
    // Going one level up from the Screenshot folder would put the file directly in the data
    // folder, so that is where its absence is checked.
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "escaped.png"));
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "Screenshot/small.png"));
}

}  // namespace
