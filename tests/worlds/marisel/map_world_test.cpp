/*
 * Checks the small services behind the maps: scene names, the map to return to, collision layers,
 * the score, the session file and the codes of paint shop elements. The tables and the code
 * function are called directly, while the parts that live on scene objects use the engine fixture.
 * Reading a session runs as a task on a host object, so those tests wait before they look at the
 * result.
 */
#include <filesystem>

#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "worlds/marisel/map/analytics/user_session_info_marisel.h"
#include "worlds/marisel/map/paintshop/paintshop_controller.h"
#include "worlds/marisel/map/score/score_manager.h"
#include "worlds/marisel/map/world/layers.h"
#include "worlds/marisel/map/world/local_urls.h"
#include "worlds/marisel/map/world/scene_info_submarine.h"
#include "worlds/marisel/map/world/scene_names.h"

using namespace Engine;

namespace WX {
namespace {

using MapWorldTest = EngineTest;
using Constants::SceneNames::SceneName;

TEST(MariselScenes, TheTableGivesTheTitleScreenForAValueOutsideIt) {
    EXPECT_EQ(Constants::SceneNames::GetSceneFromEnum(SceneName::MinigameBubbles), "Marisel_Minigame_Colors");
    EXPECT_EQ(Constants::SceneNames::GetSceneFromEnum(SceneName::Paintshop), "Marisel_Paintshop");
    // A value just outside the table, on either side, must not index it: 11 and -1 both fall back
    // to the title screen.
    EXPECT_EQ(Constants::SceneNames::GetSceneFromEnum(static_cast<SceneName>(11)), "Marisel_Main_Menu");
    EXPECT_EQ(Constants::SceneNames::GetSceneFromEnum(static_cast<SceneName>(-1)), "Marisel_Main_Menu");
}

TEST_F(MapWorldTest, AMinigameOrThePaintShopReturnsToTheMapThatOpenedIt) {
    const auto info = SceneObject::Create("Info")->AddComponent<Manager::SceneInfoSubmarine>();
    Step(1);
    struct Case {
        const char* left;
        SceneName remembered;
    };
    // One component goes through the cases in order, so what it remembered carries over. The paint
    // shop and the lower-case name come right after the title screen, and the value stays as it
    // was.
    for (const Case& leaving :
         {Case{"Marisel_Winter_Map", SceneName::WinterMap}, Case{"Marisel_Main_Menu", SceneName::MainMenu},
          Case{"Marisel_Paintshop", SceneName::MainMenu}, Case{"marisel_night_map", SceneName::MainMenu},
          Case{"Marisel_Alien_Map", SceneName::AlienMap}}) {
        info->AssignMapScene(leaving.left);
        EXPECT_EQ(info->lastMapScene, leaving.remembered) << leaving.left;
    }
}

TEST(MariselLayers, TheMatrixIsSymmetricAndKeepsTheTriggersApart) {
    namespace Layers = Constants::Layers;
    // Bit b of mask a says whether layer a meets layer b. The shift binds tighter than the and, so
    // the expression needs no inner brackets.
    const auto meets = [](int a, int b) { return (Layers::LayerCollisionMasks[a] >> b & 1) != 0; };
    // The full 32 by 32 table is compared with its mirror image, so a mask changed for one layer
    // must be changed for its partner too.
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) EXPECT_EQ(meets(a, b), meets(b, a)) << a << " and " << b;
    }
    EXPECT_TRUE(meets(Layers::player, Layers::active_animation));
    EXPECT_TRUE(meets(Layers::player, Layers::active_animation_reset));
    EXPECT_FALSE(meets(Layers::player, Layers::UI));
    EXPECT_FALSE(meets(Layers::active_animation, Layers::pasive_animation));
    // The value -1 has all 32 bits set, so layer 0 meets every layer. An unknown sorting ID falls
    // back to the default layer.
    EXPECT_EQ(Layers::LayerCollisionMasks[0], -1);
    EXPECT_EQ(Layers::GetSortingLayerFromID(12345), Layers::SortingLayer::Default);
    EXPECT_EQ(Layers::GetSortingLayerFromID(0xC86ECF4D), Layers::SortingLayer::Hexley);
}

TEST_F(MapWorldTest, TheScoreNeverGoesBelowNoughtWhileTheStarsCounterMay) {
    const auto score = SceneObject::Create("Score")->AddComponent<Manager::ScoreManager>();
    Step(1);
    std::vector<int> heard;
    Manager::ScoreManager::OnScoreChanged().Add(score, [&heard](int value) { heard.push_back(value); });
    // Worked through: adding 3 makes score and stars 3. Taking 5 stops the score at 0 instead of
    // -2 and leaves the stars alone. Adding -4 takes the stars to -1 while the score stays 0.
    score->AddScore(3);
    score->SubstractScore(5);
    EXPECT_EQ(Manager::ScoreManager::Score(), 0);
    EXPECT_EQ(Manager::ScoreManager::Stars(), 3);
    score->AddScore(-4);
    EXPECT_EQ(Manager::ScoreManager::Stars(), -1);
    score->RestartNumberOfStars();
    // The third entry shows that listeners are told even when the score stays at 0. Restarting the
    // stars adds no entry.
    EXPECT_EQ(heard, (std::vector<int>{3, 0, 0}));

    Destroy(&score->Owner());
    Step(1);
    // Score and stars are read through the class, so they must still answer, with 0, once the
    // manager is gone.
    EXPECT_EQ(Manager::ScoreManager::Score(), 0);
    EXPECT_EQ(Manager::ScoreManager::Stars(), 0);
}

TEST_F(MapWorldTest, ASessionFileWithOnlyItsTotalReadsTheOtherTimesAsNought) {
    WriteFileAtomically(UserSessionInfoMarisel::FilePath(), R"({"SessionTimeTotal":45})");
    const auto host = SceneObject::Create("Host")->AddComponent<Behaviour>();
    UserSessionInfoMarisel session;
    // A value is set beforehand to show that reading overwrites it: a time missing from the file
    // becomes 0 and does not keep the 7.
    session.SessionTimeInMap = 7;
    bool read = false;
    // The task fills the session and then calls back, so the session and the flag must both live
    // until it has ended.
    host->StartTask(session.DeserializeFromJson([&read] { read = true; }));
    Wait(0.2f);
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(session.SessionTimeTotal, 45);
    EXPECT_FLOAT_EQ(session.SessionTimeInMap, 0);
    // The ratio is a percentage of the total: 22.5 of 45 is 50.
    EXPECT_EQ(session.GetRatio(22.5f), 50);

    WriteFileAtomically(UserSessionInfoMarisel::FilePath(), "{not json");
    session.SessionTimeTotal = 12;
    read = false;
    host->StartTask(session.DeserializeFromJson([&read] { read = true; }));
    Wait(0.2f);
    // Broken text still ends in the callback, so a caller waiting for it is not left hanging, and
    // the session keeps the 12 it had.
    EXPECT_TRUE(read);
    EXPECT_FLOAT_EQ(session.SessionTimeTotal, 12);
}

TEST_F(MapWorldTest, ASessionIsWrittenAndReadBackTheSame) {
    UserSessionInfoMarisel written;
    written.testLogSession = true;
    written.SessionTimeTotal = 31.25f;
    written.SessionTimeInPaintshop = 4.5f;
    written.SerializeToJson();
    const auto host = SceneObject::Create("Host")->AddComponent<Behaviour>();
    UserSessionInfoMarisel read;
    // An empty callback is accepted here, so the wait alone gives the reading time to finish.
    host->StartTask(read.DeserializeFromJson({}));
    Wait(0.2f);
    EXPECT_TRUE(read.testLogSession);
    EXPECT_FLOAT_EQ(read.SessionTimeTotal, 31.25f);
    EXPECT_FLOAT_EQ(read.SessionTimeInPaintshop, 4.5f);
}

TEST(MariselPaintshop, AnElementsCodeLosesItsKindAndItsUnderscores) {
    EXPECT_EQ(PaintshopController::ElementCode("costume_blue_stripes"), "bluestripes");
    EXPECT_EQ(PaintshopController::ElementCode("sticker_star_1"), "star1");
    // Two leading kinds are both removed, so only the last word is left. In the first case,
    // dropping the kind and joining the rest gives bluestripes. Empty text stays empty.
    EXPECT_EQ(PaintshopController::ElementCode("disguise_costume_default"), "default");
    EXPECT_EQ(PaintshopController::ElementCode(""), "");
}

}  // namespace
}  // namespace WX
