/*
 * Drives the Ambrel world through its scenes with short play scripts, then steers the running game
 * through the shared manager and controller. Each test first taps its way into the game scene,
 * puts the state it needs straight into those two objects and starts a new game. What follows is
 * read only after the script has seen the screens settle.
 */
#include "engine/scene/template.h"
#include "support/app_test.h"
#include "worlds/ambrel/game/ambrel_game_controller.h"
#include "worlds/ambrel/game_manager_app_ambrel.h"

using namespace Engine;
using namespace VBAMBREL;

namespace {

class AmbrelGameTest : public AppTest {
protected:
    // The script waits for both the loading canvas and Waiting to go, so that a test does not
    // change the game while it is still being set up.
    static constexpr char kIntoTheGame[] =
        "include open/ambrel.play\n tap Symbol_A\n until scene Ambrel_Game\n until gone LoadingCanvas\n until gone "
        "Waiting 10";
};

TEST_F(AmbrelGameTest, ALetterThatCannotBeLoadedTakesTheChildBackToTheChoice) {
    ASSERT_TRUE(Play(std::string("allow Missing\n") + kIntoTheGame));
    GameManagerAppAmbrel::Instance()->SelectedSymbolCode = "Missing";  // as a broken download would leave it
    AmbrelGameController::Instance()->StartNewGame();
    EXPECT_TRUE(Play("until scene Ambrel_Selection_Menu 10\n until gone LoadingCanvas\n until visible Symbol_A 10"));
}

TEST_F(AmbrelGameTest, AfterThreePicturesOfTheLastSymbolComesTheFirst) {
    ASSERT_TRUE(Play(kIntoTheGame));
    const auto game = AmbrelGameController::Instance();
    const auto manager = GameManagerAppAmbrel::Instance();
    ASSERT_TRUE(manager->AssignSymbolByCode("9"));
    // A full count makes the next game move on to another symbol. 9 is the last one, so the choice
    // wraps round to A at index 0, and the count reads 1 because the picture just begun is already
    // counted.
    game->currentNumberOfLettersDone = game->numberOfLettersToDo;
    // Has to be read before StartNewGame, which replaces it.
    const int before = static_cast<int>(game->currentEnvironment);
    game->StartNewGame();
    ASSERT_TRUE(Play("until visible Waiting 2\n until gone Waiting 10\n expect visible A/Stroke1/Feedback/Start"));
    EXPECT_EQ(manager->SelectedSymbolCode, "A");
    EXPECT_EQ(manager->SelectedSymbolIndex, 0);
    EXPECT_EQ(game->currentNumberOfLettersDone, 1);
    EXPECT_NE(static_cast<int>(game->currentEnvironment), before);  // never the same picture twice running
}

}  // namespace
