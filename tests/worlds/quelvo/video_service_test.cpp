/*
 * Runs the app against a local server that plays the video service, and checks what the channel
 * menu and the player make of good, broken and unwelcome answers. A test first serves the
 * catalogue's number and the catalogue, then opens the menu with a play script, then reads the
 * tiles from the scene. Serving a path again replaces its answer, so a test can change the service
 * between two visits. What the menu fetches has to be served before the script that opens it.
 */
#include <algorithm>

#include "app_shell/ui/ui_manager.h"
#include "app_shell/ui/world_directory.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "engine/text/localization.h"
#include "support/app_test.h"
#include "support/lying_pictures.h"
#include "support/peak_memory.h"
#include "support/test_server.h"
#include "worlds/quelvo/browser/thumbnails.h"
#include "worlds/quelvo/player/playlist_media_player_quelvo.h"

using namespace Engine;
using Testing::Reply;

namespace {

constexpr char kIdPath[] = "/quelvo/current_catalogue_id.txt";
constexpr char kCataloguePath[] = "/quelvo/catalogue_quelvo_7.json";
constexpr size_t kShippedChannels = 9;

/// The video world, with a service whose catalogue is number 7.
class VideoService : public AppTest {
protected:
    // The number comes with white space around it, which must be gone before it becomes part of
    // the catalogue's path.
    VideoService() { server.Serve(kIdPath, {.body = " 7\n"}); }

    // Puts the JSON together as plain text without escaping, so the arguments must not contain
    // quotes. The episodes get the ids 0, 1 and so on in the order of their streams. What is given
    // as more goes in front of the other fields and has to end with its own comma.
    static std::string Channel(std::string code, std::string thumbnail, std::vector<std::string> streams,
                               std::string more = {}) {
        std::string videos;
        for (size_t id = 0; id < streams.size(); ++id) {
            videos +=
                fmt::format(R"({}{{"id": {}, "video_versions": [{{"language_code": "ENG", "hls_index_url": "{}"}}]}})",
                            id > 0 ? "," : "", id, streams[id]);
        }
        return fmt::format(R"({{{} "code": "{}", "thumbnail_url": "{}", "videos": [{}]}})", more, code, thumbnail,
                           videos);
    }

    void ServeCatalogue(const std::string& channels) {
        server.Serve(kCataloguePath, {.body = R"({"app": {"id": 7, "channels": [)" + channels + "]}}"});
    }

    testing::AssertionResult OpenMenu() {
        return Play("options --set video_service=" + server.Url() + "\n include open/quelvo.play");
    }

    // Does not name the service again, so it works only after a script that has set video_service.
    static constexpr char kReopenMenu[] =
        "restart\n include open/hub.play\n tap QuelvoIcon\n wait 0.5\n tap Play\n wait 2";

    static std::vector<std::string> ShownChannels() {
        std::vector<std::string> codes;
        for (const auto& tile : FindComponents<QUELVO::ThumbnailForChannel>())
            codes.push_back(tile->ChannelData().code);
        return codes;
    }

    static std::filesystem::path Videos() { return Runtime::Options().contentFolder / "videos"; }

    Testing::TestServer server;
};

// Each test below runs once for each reply in the list at the end of the suite.
struct BadAnswer : VideoService, testing::WithParamInterface<Reply> {};

TEST_P(BadAnswer, LeavesTheShippedCatalogue) {
    const std::string good = Channel("good", "", {server.Url("/parade/index.m3u8")});
    ServeCatalogue(good);
    server.Serve(kCataloguePath, GetParam());
    ASSERT_TRUE(OpenMenu());
    // The served catalogue has one channel and the shipped one nine, so the count alone tells
    // which of them is shown.
    EXPECT_EQ(ShownChannels().size(), kShippedChannels);

    // The catalogue is good again before the number goes bad, so that the second visit has only
    // the one fault.
    ServeCatalogue(good);
    server.Serve(kIdPath, GetParam());
    ASSERT_TRUE(Play(kReopenMenu));
    EXPECT_EQ(ShownChannels().size(), kShippedChannels) << "for its number";

    // With both answers good the service's channel appears, so the failed visits have left nothing
    // behind that blocks it.
    server.Serve(kIdPath, {.body = "7"});
    ASSERT_TRUE(Play(kReopenMenu));
    EXPECT_EQ(ShownChannels().size(), 1u) << "once it is well answered";
}

TEST_P(BadAnswer, ForAPictureLeavesTheChannelWithItsOwn) {
    ServeCatalogue(Channel("a", server.Url("/tile.png"), {server.Url("/parade/index.m3u8")}));
    Reply reply = GetParam();
    // A reply without a body gets 20000 letters instead, which are no picture either.
    if (reply.body.empty()) reply.body = std::string(20000, 'x');
    server.Serve("/tile.png", reply);
    ASSERT_TRUE(OpenMenu());
    const auto tiles = FindComponents<QUELVO::ThumbnailForChannel>();
    ASSERT_EQ(tiles.size(), 1u);
    // Still the default texture: the failed download has neither replaced nor emptied it.
    EXPECT_EQ(tiles[0]->thumbnailRawImage->texture, tiles[0]->m_defaultTexture);
}

// Nothing listens on port 1 of the loopback: a redirection there is a refusal.
INSTANTIATE_TEST_SUITE_P(VideoService, BadAnswer,
                         testing::Values(Reply{.body = R"({"app": {}})", .status = 503}, Reply{.body = "<html>"},
                                         Reply{.fault = Reply::Fault::Silence},
                                         Reply{.body = R"({"app": {"id": 7, "channels": [{"code": "x"}]}})",
                                               .fault = Reply::Fault::CutShort},
                                         Reply{.redirectTo = "http://127.0.0.1:1/refused"}));

TEST_F(VideoService, ItsCatalogueIsFilteredAndMayNameNothingOnTheDevice) {
    const std::string stream = server.Url("/parade/index.m3u8");
    // A stream without a full address costs "local" its place, and "off" and "over" go by their
    // flag and their end date. The other two only lose their pictures, which point into the
    // device, one of them although it calls itself local. "new" stands before "old" because of its
    // recent start.
    ServeCatalogue(fmt::format("{},{},{},{},{}", Channel("old", "file:///etc/hostname", {stream}),
                               Channel("local", "", {"parade/index.m3u8"}),
                               Channel("off", "", {stream}, R"("enabled": false,)"),
                               Channel("over", "", {stream}, R"("end_date": "01-01-2026",)"),
                               Channel("new", "../videos/parade/still_1.jpg", {stream},
                                       R"("start_date": "14-06-2026", "is_local_thumbnail": true,)")));
    ASSERT_TRUE(OpenMenu());
    EXPECT_EQ(ShownChannels(), (std::vector<std::string>{"new", "old"}));
    for (const auto& tile : FindComponents<QUELVO::ThumbnailForChannel>())
        EXPECT_EQ(tile->thumbnailRawImage->texture, tile->m_defaultTexture);

    // All the streams above are marked as English, so switching the language must empty the menu.
    Localization::SelectAt(1);
    EXPECT_TRUE(Play("wait 1.5\n expect visible Fixed_tanzor"));
    EXPECT_TRUE(ShownChannels().empty()) << "it has no French episodes";
}

TEST_F(VideoService, APictureIsDownloadedOnce) {
    // Both addresses have the path /tile.png, so one served file answers them, and only the query
    // tells them apart. That of the first holds ".." once its %2F is read as a slash.
    ServeCatalogue(Channel("a", server.Url("/tile.png?size=..%2F"), {server.Url("/a.m3u8")}) + "," +
                   Channel("b", server.Url("/tile.png?to=%2Fb"), {server.Url("/a.m3u8")}));
    ASSERT_TRUE(Play("options --set video_service=" + server.Url() + "\n wait 0.1"));  // for its content folder
    server.Serve("/tile.png", {.body = *ReadFile(Videos() / "parade/still_1.jpg")});
    ASSERT_TRUE(Play("include open/quelvo.play"));

    // The picture is gone from the server now, so a tile that still shows it on the second visit
    // must have it from the first.
    server.Serve("/tile.png", {.status = 404});
    ASSERT_TRUE(Play(kReopenMenu));
    const auto tiles = FindComponents<QUELVO::ThumbnailForChannel>();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->thumbnailRawImage->texture, tiles[0]->m_defaultTexture) << "a name with \"..\" is not cached";
    EXPECT_NE(tiles[1]->thumbnailRawImage->texture, tiles[1]->m_defaultTexture);

    ASSERT_TRUE(Play("wait 1"));
    for (const auto& tile : tiles) {
        EXPECT_FALSE(tile->m_waitingOzzimar->ActiveSelf());
        EXPECT_EQ(tile->m_waitingOzzimar->color, Colors::kWhite) << "its fade is undone, ready for the next picture";
    }
}

// A channel's still whose header declares eight thousand pixels a side costs no more than a good one: it is refused
// before it is decoded, and the channel keeps its own picture.
TEST_F(VideoService, AStillWhoseHeaderLiesCostsNoMoreThanAGoodOne) {
    constexpr double kAllowanceMebibytes = 8;
    constexpr int kSide = 8192;
    // A name that is never cached, so that each visit downloads it.
    ServeCatalogue(Channel("a", server.Url("/tile.jpg?size=..%2F"), {server.Url("/a.m3u8")}));
    ASSERT_TRUE(OpenMenu());
    const std::string still = *ReadFile(Videos() / "parade/still_1.jpg");
    const auto peakOfAVisit = [&](const std::string& served) {
        server.Serve("/tile.jpg", {.body = served});
        // Starts after the reply is set, so that the growth covers the visit and not the
        // preparation of the file.
        const Testing::PeakMemory peak;
        EXPECT_TRUE(Play(kReopenMenu));
        return peak.GrowthMebibytes();
    };
    // A run holds a little more with each restart: the visit with a lie is set between two good ones.
    const double goodBefore = peakOfAVisit(still);
    // Decoded at four bytes a pixel, 8192 by 8192 would take 256 MiB, far beyond the allowance of
    // 8.
    const double lying = peakOfAVisit(Testing::WithDeclaredSize(still, kSide, kSide));
    // The tiles are checked before the next good visit, which restarts the app and would show the
    // good picture instead.
    const auto tiles = FindComponents<QUELVO::ThumbnailForChannel>();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->thumbnailRawImage->texture, tiles[0]->m_defaultTexture);
    const double goodAfter = peakOfAVisit(still);
    // Measured against the larger of the two good visits, so that the growth from restart to
    // restart is not blamed on the lie.
    EXPECT_LT(lying, std::max(goodBefore, goodAfter) + kAllowanceMebibytes) << goodBefore << ", " << goodAfter;
}

TEST_F(VideoService, AStreamHandsOverAndABrokenOneOpensThePopup) {
    ServeCatalogue(Channel("a", "", {server.Url("/parade/index.m3u8"), server.Url("/broken.m3u8")}));
    server.Serve("/broken.m3u8", {.body = "garbage"});
    ASSERT_TRUE(OpenMenu());
    // The streams' folder is known only once the app runs, so it is served after the menu has
    // opened and before an episode is tapped.
    server.ServeFolder(Videos());
    ASSERT_TRUE(Play("tap Channel\n wait 1.8\n tap Episode\n until visible Pause\n tap Seek@0.16,0"));
    ASSERT_TRUE(Play("until field Player PlaylistMediaPlayerQuelvo._playlistIndex == 1 3"));
    // Channel numbers the episodes from 0, so the broken second stream has the id 1, the same as
    // its place in the playlist.
    EXPECT_EQ(FindComponent<PlaylistMediaPlayerQuelvo>()->selectedVideo->videoData->id, 1);
    // The popup does not come at once: it is still absent one second after the handover and has to
    // be there after 1.6.
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_FALSE(QY::UIManager::IsAnyMenuOpened());
    ASSERT_TRUE(Play("wait 0.6"));
    EXPECT_TRUE(QY::UIManager::IsAnyMenuOpened());
}

TEST_F(VideoService, AWorldAskedForFromTheNewsClosesTheMenu) {
    ASSERT_TRUE(OpenMenu());
    // The request goes straight to the directory without a tap on the menu, which therefore has to
    // close in response to it.
    ASSERT_TRUE(FindComponent<QY::Interfaces::IWorldDirectory>()->PlayWorld(0));
    EXPECT_TRUE(Play("expect gone Browser"));
}

}  // namespace
