/*
 * Plays scripts that open the hub against a local content server, then checks the carousel, the
 * world cache, the loader and the waiting minigame through their singletons. The fixture serves
 * the content folder from its constructor, and each test then stops that server, swaps in another
 * or overrides single replies before the step that is meant to feel it. What a run has cached
 * outlives a scripted restart, so several tests fetch a world first and break the server
 * afterwards. Messages that a failure is expected to log are allowed in the script before the step
 * that causes them.
 */
#include <fmt/format.h>

#include "app_shell/ui/ui_manager.h"
#include "framework/core/game_manager.h"
#include "hub/carousel/game_selection_scroll_view_cell.h"
#include "hub/carousel/game_selection_ui_canvas_kv.h"
#include "hub/game_manager_kv.h"
#include "hub/loading/game_loader_kv.h"
#include "support/app_test.h"
#include "support/test_server.h"

using namespace Engine;
using KV::GameLoaderKV;
using KV::Managers::GameManagerKV;
using KV::Managers::GameSelectionUICanvasKV;
using Testing::Reply;

namespace {

// Where the planet list is requested on the server; a test that serves its own list has to answer
// under this path.
constexpr char kFolder[] = "/kestrova-bundles-v2/";

/// The hub, with the shipped content behind a server that can be made to misbehave.
class HubTest : public AppTest {
protected:
    HubTest() { server.ServeFolder(ServerFolder()); }

    // The extra text lands on the options line, ahead of the include: plain text adds options, and
    // whatever follows a newline becomes script lines of its own.
    testing::AssertionResult Open(const std::string& further = "") {
        return Play(fmt::format("options --set content_server={} {}\n include open/hub.play", server.Url(), further));
    }

    /// Answers so for each of Tanzor's bundles.
    void ServeBundles(const Reply& reply) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ServerFolder())) {
            const std::filesystem::path& file = entry.path();
            if (file.extension() != ".bundle" || !file.filename().string().starts_with("tanzor")) continue;
            // Keyed by the path relative to the served folder with a slash in front, the form in
            // which a request names the file.
            server.Serve("/" + file.lexically_relative(ServerFolder()).string(), reply);
        }
    }

    /// For one opening of the hub: it asks for the pictures of the four news that it has, and no server has them.
    static constexpr char kNewsPicturesMissed[] =
        "allow \"Error downloading file\" 4\n allow \"error while getting file\" 4\n";

    /// A new run, with the server gone, as far as the carousel.
    testing::AssertionResult RestartOffline() {
        // Stopped before the restart, so that the new run finds no server from its first request
        // on.
        server.Stop();
        return Play(std::string(kNewsPicturesMissed) + "restart\n include open/hub.play");
    }

    static std::string Order() {
        std::string order;
        // A space follows each name, the last one too, which is why an expected order reads
        // "Marisel Tanzor " with a space at its end.
        for (const auto& world : GameSelectionUICanvasKV::Instance()->Worlds()) order += world.AppBundleName + ' ';
        return order;
    }

    // The name must belong to one of the local records, as the search result is dereferenced at
    // once.
    static KV::WorldRecord Record(const std::string& name) {
        const auto& records = GameSelectionUICanvasKV::Instance()->GetLocalGamesData();
        return *std::ranges::find(records, name, &KV::LocalGameDataKV::AppBundleName);
    }

    // Ends with a newline, so a caller can append its next step directly.
    static constexpr char kPlayTanzor[] = "tap TanzorIcon\n wait 0.5\n tap Play\n";
    Testing::TestServer server;
};

TEST_F(HubTest, TheServerOrdersThePlanetsUnlessItsAnswerIsUseless) {
    ASSERT_TRUE(Open());
    // The order shown without a server is compared with this one, and the useless answers below
    // must fall back to it too.
    const std::string builtIn = Order();
    ASSERT_TRUE(RestartOffline());
    EXPECT_EQ(Order(), builtIn);

    // Each name between commas that is no planet is told of, and so is an empty one; an empty answer is no list.
    const struct {
        // The login page holds one comma and so splits into two unknown names, hence two allowed
        // messages; the path has no comma and gives one. In the first case the repeated Marisel
        // appears once in the order.
        std::string answer, order, allowed;
    } cases[] = {
        {"Prefabs/Planets/Marisel,Prefabs/Planets/Tanzor,Prefabs/Planets/Marisel,KV_GameManager,", "Marisel Tanzor ",
         "allow \"Could not add planet\"\n allow \"App is null or empty\""},
        {"<html>Please log in, thank you</html>", builtIn, "allow \"Could not add planet\" 2"},
        {"../../../etc/passwd", builtIn, "allow \"Could not add planet\""},
        {"", builtIn, ""},
    };
    for (const auto& [answer, order, allowed] : cases) {
        // A fresh server for each case knows the planet list and nothing else, so the news
        // pictures fail again on each opening and need their allowance each time.
        Testing::TestServer other;
        other.Serve(std::string(kFolder) + "planets.txt", {.body = answer});
        ASSERT_TRUE(Play(fmt::format("{}{}\n restart --set content_server={}\n include open/hub.play",
                                     kNewsPicturesMissed, allowed, other.Url())));
        EXPECT_EQ(Order(), order) << answer;
    }
}

TEST_F(HubTest, ThePlanetsWaitingAtTheEndsAreFadedOutAndThoseOnShowKeepTheColourThatTheirMaterialReads) {
    ASSERT_TRUE(Open("\n until visible ParentsButton\n wait 1"));
    const auto cells = GameSelectionUICanvasKV::Instance()->GetComponentsInChildren<KV::GameSelectionScrollViewCell>();
    ASSERT_EQ(cells.size(), 5u);
    int faded = 0;
    for (const auto& cell : cells) {
        const Ref<Transform> place = cell->GetTransform().Child(0);
        const Color figure = cell->GetComponentInChildren<SkeletonGraphic>()->color;
        // The first child's offset decides: at 900 or -900 a planet waits at an end and must have
        // alpha 0, at 0 it is on show and must have alpha 1.
        const bool atAnEnd = std::abs(place->LocalPosition().x) > 800;
        SCOPED_TRACE(cell->GameData->AppBundleName);
        EXPECT_EQ(figure.a, atAnEnd ? 0 : 1);
        // Checked for the faded planets as well: fading may not disturb the green channel.
        EXPECT_EQ(figure.g, 0);
        faded += atAnEnd;
    }
    EXPECT_EQ(faded, 2);
}

TEST_F(HubTest, AWorldThatWasDownloadedOnceOpensOffline) {
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Record("Tanzor")->IsCached());
    ASSERT_TRUE(Play(std::string(kPlayTanzor) + "until scene Tanzor_Selection_Menu"));

    ASSERT_TRUE(RestartOffline());
    EXPECT_TRUE(Record("Tanzor")->IsCached());
    // Dunmarrow was never opened, which shows that the cached state belongs to one world and not
    // to the whole catalogue.
    EXPECT_FALSE(Record("Dunmarrow")->IsCached());
    EXPECT_TRUE(Play(std::string(kPlayTanzor) + "until scene Tanzor_Selection_Menu"));
}

TEST_F(HubTest, OfflineAWorldWithoutItsContentSaysThatThereIsNoInternet) {
    ASSERT_TRUE(Play("include open/tanzor.play\n restart --set content_server=" + server.Url()));
    // The first run left Tanzor in the cache, so it is removed before the server stops; otherwise
    // the world would open from there.
    GameLoaderKV::DeleteCacheDataForCatalog("Tanzor");
    server.Stop();
    // The run asked for the news pictures as it began: how many came before the server went is the clock's to say.
    ASSERT_TRUE(
        Play("allow \"Error downloading file\" any\n allow \"error while getting file\" any\n include open/hub.play\n" +
             std::string(kPlayTanzor) + "wait 5\n shot hub_offline"));
    EXPECT_FALSE(GameLoaderKV::Instance()->IsBusy());
    EXPECT_TRUE(QY::UIManager::IsAnyMenuOpened());
}

// Every file answered alike, as behind a hotel's login page; tests/hub/bad_server_test.cpp tries each kind alone.
TEST_F(HubTest, WhateverABadServerAnswersTheHubOpensAndACachedWorldPlays) {
    // Tanzor is opened once before any reply is spoiled, since the later runs depend on its cached
    // copy.
    ASSERT_TRUE(Play("include open/tanzor.play\n allow \"\" any"));
    const Reply replies[] = {
        {.body = "Sorry", .status = 500},
        {.body = "<html>Please log in</html>"},
        {.body = std::string(5000, 'x'), .fault = Reply::Fault::CutShort},
    };
    for (const Reply& reply : replies) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ServerFolder())) {
            server.Serve("/" + entry.path().lexically_relative(ServerFolder()).string(), reply);
        }
        // An expectation rather than an assertion, so one failing reply does not keep the others
        // from being tried.
        EXPECT_TRUE(Play("restart --set content_server=" + server.Url() + "\n include open/tanzor.play")) << reply.body;
    }
}

TEST_F(HubTest, AFailedDownloadShowsTheErrorAndSparesTheOtherWorlds) {
    // Set before the hub opens, so no good Tanzor bundle can arrive first; Dunmarrow's files are
    // still served as they are.
    ServeBundles({.body = "not a bundle"});
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Play("include open/dunmarrow.play\n restart\n include open/hub.play"));
    ASSERT_TRUE(Play(std::string(kPlayTanzor) + "wait 5\n shot hub_failed"));
    EXPECT_TRUE(QY::UIManager::IsAnyMenuOpened());
    EXPECT_FALSE(Record("Tanzor")->IsCached());

    GameLoaderKV::DeleteCacheDataForCatalog("");
    EXPECT_TRUE(GameLoaderKV::FoundCachedDataForApp("dunmarrow"));
}

TEST_F(HubTest, ASecondRequestChangesNothingAndACancelledOneOpensNothing) {
    ASSERT_TRUE(Open());
    GameLoaderKV& loader = *GameLoaderKV::Instance();
    EXPECT_TRUE(loader.OnPlayGameButtonClicked(Record("Tanzor")));
    EXPECT_FALSE(loader.OnPlayGameButtonClicked(Record("Dunmarrow")));
    EXPECT_EQ(QY::GameManager::LocalAppCode(), "Tanzor");

    // At every stage up to the scene switch.
    for (int frames = 0; !GameManagerKV::LocalAppGameManager(); ++frames) {
        // Round n cancels a request that has run for about n/60 seconds: round 0 at once, round 30
        // after half a second. The loop ends when a request lives long enough to create the
        // world's game manager.
        loader.CancelLoading();
        ASSERT_TRUE(Play("wait 3\n expect scene VE_Dizi_Dirararoz\n expect gone Waiting")) << frames;
        // The loop's own condition reads the same pointer, so without this check a cancelled load
        // that still created the manager would end the loop as if it had succeeded.
        ASSERT_FALSE(GameManagerKV::LocalAppGameManager()) << frames;
        ASSERT_TRUE(loader.OnPlayGameButtonClicked(Record("Tanzor")));
        ASSERT_TRUE(Play(fmt::format("wait {}", (frames + 1) / 60.0)));
    }
    // The last request was not cancelled and must now arrive at its scene.
    EXPECT_TRUE(Play("until scene Tanzor_Selection_Menu"));
}

TEST_F(HubTest, AStalledDownloadShowsTheMinigameUntilItIsCancelled) {
    ServeBundles({.fault = Reply::Fault::Silence});
    ASSERT_TRUE(Open("--real-time"));
    ASSERT_TRUE(Play(std::string(kPlayTanzor) +
                     "until visible Moonling3\n wait 2\n shot hub_waiting\n expect visible Progress"));
    GameLoaderKV::Instance()->cancelButton->onClick.Invoke();
    EXPECT_TRUE(Play("wait 1\n expect gone WaitingMinigame\n expect gone Waiting"));
}

TEST_F(HubTest, InTheMinigameCharactersComeBackElsewhereAndLostToysFallFromTheSky) {
    ASSERT_TRUE(Open());
    // The minigame is switched on by hand, so no download has to stall for it to appear.
    GameLoaderKV::Instance()->gameSelectionCanvas->SetActive(false);
    GameLoaderKV::Instance()->minigameParent->SetActive(true);
    // Each figure must be seen to go before its return is awaited, or the wait for it to be
    // visible would be met at once by the one still on screen.
    EXPECT_TRUE(Play(R"(wait 7
        tap Moonling1
        until gone Moonling1 1
        until visible Moonling1 1
        expect field Moonling1 Transform.position.x > -5
        drag Toy1 0.5,0.7 0.02,0.9 0.4
        until gone Toy1 2
        until visible Toy1 8)"));
}

TEST_F(HubTest, ARemoteTopBarThatDoesNotExistStillLeavesTheWayToTheParentsArea) {
    ASSERT_TRUE(Open("--set remote.top_menu_path=../Nowhere\n allow ../Nowhere"));
    EXPECT_TRUE(Play("until visible ParentsButton 2"));
}

}  // namespace
