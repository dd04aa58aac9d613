#include <fmt/format.h>

#include <chrono>

#include "engine/video/video_player.h"
#include "pack/process.h"
#include "support/app_test.h"
#include "support/test_server.h"

using namespace Engine;

namespace {

using VideoPace = AppTest;

// A measurement by the wall clock, for the optimised build on an idle machine. The CPU's share is in the report.
TEST_F(VideoPace, DISABLED_A720pStreamStartsAtOnceAndShowsEveryPicture) {
    constexpr int kPictures = 300;
    ASSERT_TRUE(Play("options --scene cinema/screen --real-time --draw --report video_report.json\n wait 0.5"));
    // A corner of the picture turns white and black by turns, so a picture that is dropped loses changes.
    Pack::RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                      "testsrc2=s=1280x720:r=30:d=10,drawbox=w=32:h=32:t=fill:c=black,"
                      "drawbox=w=32:h=32:t=fill:c=white:enable='not(mod(n,2))'",
                      "-f", "lavfi", "-i", "sine=d=10", "-g", "60", "-b:v", "3M", "-hls_playlist_type", "vod",
                      DataFolder() / "v.m3u8"});
    Testing::TestServer server;
    server.ServeFolder(DataFolder());

    const Ref<VideoPlayer> player = FindComponent<VideoPlayer>();
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    player->Open(server.Url("/v.m3u8"));
    double firstPicture = 0;
    int shown = 0;
    for (bool wasWhite = false; player->IsPlaying() && Play("wait 0.0167");) {
        if (!player->Picture()) continue;
        if (shown == 0) firstPicture = seconds();
        const bool isWhite = player->Picture()->ReadPixels().At(8, 8).r > 128;
        shown += std::exchange(wasWhite, isWhite) != isWhite;
    }
    fmt::print("first picture after {:.2f} s; {} of {} pictures in {:.2f} s\n", firstPicture, shown, kPictures,
               seconds() - firstPicture);
    EXPECT_LT(firstPicture, 0.5);
    EXPECT_EQ(shown, kPictures);
    EXPECT_LT(seconds() - firstPicture, 10.5)
        << "off screen, a slow frame delays the video rather than dropping a picture";
}

}  // namespace
