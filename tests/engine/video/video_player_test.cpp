/*
 * Plays short films that ffmpeg makes on the spot and a test server hands out, and checks picture,
 * sound, seeking, failures, memory use and the unloading of the decoders' libraries. Most tests
 * make the stream, open its address, step frames until an event arrives, and then compare the
 * events gathered so far. One test leaves the player out and advances two streams by hand, and the
 * last one only parses playlist text.
 */
#include "engine/video/video_player.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/workers.h"
#include "engine/net/url.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/video/detail/film_libraries.h"
#include "engine/video/detail/video_stream.h"
#include "engine/video/hls_playlist.h"
#include "engine/video/video_image.h"
#include "pack/process.h"
#include "support/engine_test.h"
#include "support/test_server.h"

using namespace Engine;
using testing::ElementsAre;
using Fault = Testing::Reply::Fault;

namespace {

// The server hands out the data folder, so whatever MakeStream writes there can be opened through
// server.Url. Events pile up in one list for the whole test, so a test that waits for the same
// event again has to clear the list first.
class Video : public EngineTest {
protected:
    Video() {
        server.ServeFolder(options.dataFolder);
        player->onEvent.Add(player, [this](VideoEvent event) { events.push_back(event); });
    }

    /// Three seconds, in segments of one: red and silent for 1.5 s, then blue with a tone.
    void MakeStream(std::vector<std::string> more = {}) {
        // A key picture every 30 pictures, at 30 a second, lets each segment be cut at exactly one
        // second. Without `-sc_threshold 0` the encoder could add another key picture where red
        // turns to blue at 1.5 s. The comma in the sound's formula is escaped because a bare one
        // would end the filter.
        std::vector<std::string> command = {
            "ffmpeg",
            "-nostdin",
            "-v",
            "error",
            "-f",
            "lavfi",
            "-i",
            "color=red:s=100x60:r=30:d=1.5[a];color=blue:s=100x60:r=30:d=1.5[b];[a][b]concat",
            "-f",
            "lavfi",
            "-i",
            "aevalsrc=gte(t\\,1.5)*0.5*sin(3000*t):d=3",
            "-c:v",
            "libx264",
            "-g",
            "30",
            "-sc_threshold",
            "0",
            "-f",
            "hls",
            "-hls_time",
            "1",
            "-hls_playlist_type",
            "vod",
            "-master_pl_name",
            "master.m3u8",
            "-b:v",
            "100k"};
        // Options for ffmpeg apply to the output named after them, so the extra ones must come
        // before the file name.
        std::ranges::copy(more, std::back_inserter(command));
        // With extra options there may be several variant playlists, and ffmpeg puts each one's
        // index in place of `%v`.
        command.push_back(options.dataFolder / (more.empty() ? "v.m3u8" : "v%v.m3u8"));
        Pack::RunProgram(command);
    }

    // Returns at once if the event is already in the list. The limit of 400 frames turns a player
    // that hangs into a failed test instead of an endless one.
    bool StepUntil(VideoEvent event) {
        for (int frame = 0; frame < 400 && std::ranges::count(events, event) == 0; ++frame) Step();
        return std::ranges::count(events, event) > 0;
    }

    // Needs a picture to be there, so call it only after FirstPicture. It reads the last column,
    // at half height, and its loose thresholds allow for the colours that lossy encoding shifts.
    bool ShowsBlue() const {
        const Color32 pixel = player->Picture()->ReadPixels().At(99, 30);
        return pixel.b > 200 && pixel.r < 50;
    }

    /// Plays it through, and checks that picture and sound change together.
    void ExpectPlaysInStep() {
        Audio::StartRecording();
        player->Open(server.Url("/master.m3u8"));
        ASSERT_TRUE(StepUntil(VideoEvent::Started)) << player->Failure();
        EXPECT_NEAR(player->Duration(), 3, 0.05f);

        // Zero means not seen yet. Steps run at 60 a second, so the change at 1.5 s falls on frame
        // 90 and the end at 3 s on frame 180.
        int blueFrame = 0, loudFrame = 0, frames = 0;
        for (; player->IsPlaying() && frames < 400; ++frames) {
            Step();
            if (!blueFrame && ShowsBlue()) blueFrame = frames;
            if (!loudFrame && std::ranges::max(Audio::TakeRecording()) > 0.1f) loudFrame = frames;
        }
        EXPECT_NEAR(blueFrame, 90, 2);
        // Sound is held against the frame where blue was really seen, not against 90, so this
        // measures the gap between the two. The tone swings to 0.5, well over the threshold of
        // 0.1.
        EXPECT_NEAR(loudFrame, blueFrame, 3);
        EXPECT_NEAR(frames, 180, 2) << "it must not stall between segments";
        // The whole list is compared, so it must be empty when this helper starts.
        EXPECT_THAT(events, ElementsAre(VideoEvent::FirstPicture, VideoEvent::Started, VideoEvent::Finished));
    }

    Testing::TestServer server;
    Ref<VideoPlayer> player = Add<VideoPlayer>();
    std::vector<VideoEvent> events;
};

/// How each drawing that a renderer adds is to be blended.
struct BlendsSeen final : DrawList {
    // Only the blend mode is kept. The other overrides do nothing, and there is no camera to give.
    void Add(const Triangles&, const Mat4&, const Paint& paint) override { blends.push_back(paint.blend); }
    void PushClip(const Rect&, const Mat4&) override {}
    void PopClip() override {}
    void BeginMask() override {}
    void EndMask() override {}
    void PopMask() override {}
    const Camera* CurrentCamera() const override { return nullptr; }

    std::vector<BlendMode> blends;
};

// A film's pictures have no clear pixels, so that each is drawn in place of what is behind it, unless it is faded.
TEST_F(Video, APictureIsDrawnInPlaceOfWhatIsBehindIt) {
    MakeStream();
    const Ref<VideoImage> screen =
        Spawn("{name: Screen, components: {RectTransform: {size: [100, 60]}, VideoImage: {}}}")
            ->GetComponent<VideoImage>();
    screen->player = player;
    player->Open(server.Url("/master.m3u8"));
    ASSERT_TRUE(StepUntil(VideoEvent::Started)) << player->Failure();
    Step();
    BlendsSeen seen;
    // The same picture is drawn twice: opaque, it replaces what is behind it; at an alpha of 0.5,
    // what is behind has to be mixed in.
    screen->Draw(seen, Mat4(1), {.tint = Colors::kWhite});
    screen->Draw(seen, Mat4(1), {.tint = {1, 1, 1, 0.5f}});
    EXPECT_THAT(seen.blends, ElementsAre(BlendMode::Replace, BlendMode::Normal));
}

TEST_F(Video, PlaysATransportStream) {
    MakeStream();
    ExpectPlaysInStep();
}

TEST_F(Video, PlaysFragmentedMp4WithSeparateSound) {
    // The map splits the film into two variants, picture and sound, tied together by the audio
    // group `s`. The player then has two playlists to follow and must still keep them in step.
    MakeStream({"-hls_segment_type", "fmp4", "-map", "0", "-map", "1", "-var_stream_map", "v:0,agroup:s a:0,agroup:s"});
    ExpectPlaysInStep();
}

TEST_F(Video, SeeksWhilePausedAndStaysPaused) {
    MakeStream();
    // Opened with false it does not start to play, so the test waits for FirstPicture, and Started
    // must not turn up in the list at the end.
    player->Open(server.Url("/v.m3u8"), false);
    ASSERT_TRUE(StepUntil(VideoEvent::FirstPicture));
    // 1.7 and 1.2 lie in the same segment on either side of the change, so stopping at that
    // segment's key picture, at 1.0, would show red for both. 3.0 is the very end, where the last
    // picture has to stay.
    for (const float target : {1.7f, 1.2f, 3.0f, 0.0f}) {
        // This seek is overtaken one frame later by the real one, and the later one must win.
        player->Seek(2);
        Step();
        player->Seek(target);
        // Sixty frames are a second: had it begun to play, the exact comparison of the time below
        // would fail.
        Step(60);
        EXPECT_EQ(ShowsBlue(), target > 1.5f) << target;
        EXPECT_FLOAT_EQ(player->CurrentTime(), target);
    }
    EXPECT_THAT(events, ElementsAre(VideoEvent::FirstPicture));
}

// Closed, it holds nothing of the stream: its sound's clip read the decoded samples, for as long as it was set.
TEST_F(Video, AClosedVideoHoldsNothingOfItsStream) {
    MakeStream();
    player->Open(server.Url("/master.m3u8"));
    ASSERT_TRUE(StepUntil(VideoEvent::Started)) << player->Failure();
    const Ref<AudioSource> speaker = player->GetComponent<AudioSource>();
    // The clip has to be seen in place first, or finding it empty after Close would prove nothing.
    ASSERT_TRUE(speaker && speaker->clip);
    player->Close();
    EXPECT_FALSE(player->Picture());
    EXPECT_FALSE(speaker->clip);
}

/// Whether the process has a library mapped whose file name starts so.
bool IsLoaded(std::string_view library) {
    // Linux ends each line of this list with the mapped file's path. The slash ties the match to
    // the start of a name, so `libavcodec` is found in `/usr/lib/libavcodec.so`.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/" + std::string(library)) != std::string::npos) return true;
    }
    return false;
}

// The decoders' libraries, and those that came with them, are unloaded a while after the last film has closed, and
// the next film loads them again.
TEST_F(Video, PlaysAgainOnceItsLibrariesHaveBeenUnloaded) {
    MakeStream();
    ExpectPlaysInStep();
    ASSERT_TRUE(IsLoaded("libavcodec"));
    player->Close();
    // One frame short of the limit, so the libraries must still be there; the single step further
    // down reaches it. Workers are finished before each look, so that the answer does not hang on
    // how far they have got.
    Step(FilmLibraries::kFramesLoadedAfterTheLast - 1);
    Workers::Finish();
    EXPECT_TRUE(IsLoaded("libavcodec")) << "a child who goes back to the films at once does not wait for them";
    Step();
    Workers::Finish();
    EXPECT_FALSE(IsLoaded("libavcodec"));
    EXPECT_FALSE(IsLoaded("libx264")) << "what came with them goes with them";
    events.clear();
    ExpectPlaysInStep();
}

TEST_F(Video, ABrokenStreamIsAnErrorEvent) {
    MakeStream();
    const std::string segment = *ReadFile(options.dataFolder / "v1.ts");
    // A server error, a page in place of the film, bytes that only look like packets, since G is
    // 0x47, the byte that begins each transport stream packet, and a real segment that breaks off.
    const Testing::Reply replies[] = {{.status = 500},
                                      {.body = "<html>Log in</html>"},
                                      {.body = std::string(9000, 'G')},
                                      {.body = segment, .fault = Fault::CutShort}};
    // `v1.ts` is the second segment, so there the failure comes after the stream has begun well;
    // with `v.m3u8` the playlist itself is bad.
    for (const char* path : {"/v1.ts", "/v.m3u8"}) {
        for (const Testing::Reply& reply : replies) {
            server.Serve(path, reply);
            events.clear();
            player->Open(server.Url("/master.m3u8"));
            EXPECT_TRUE(StepUntil(VideoEvent::Error)) << path << reply.body.substr(0, 8);
            EXPECT_EQ(player->Address(), "");
        }
    }
}

TEST_F(Video, PicturesDecodedAheadOfAllVideosFitInAFewScreensAndNoneIsLargerThanTheScreen) {
    MakeStream();
    const std::string playlist = options.dataFolder / "v.m3u8";
    // A screen smaller than the video's 100x60: its pictures come at 50x30, and four screens hold four of them. A
    // video that has no picture waiting may always decode one more.
    Screen::SetSize(50, 36);
    // Counted in pixels, four screens are 7200 and a picture is 1500: four pictures take 6000, and
    // a fifth would make 7500. The limit checked at the end adds one picture for each of the two
    // streams.
    constexpr size_t kFourScreens = 4 * 50 * 36 * sizeof(Color32), kPicture = 50 * 30 * sizeof(Color32);
    const VideoSource source{HlsPlaylist::Parse(*ReadFile(playlist), FileUrl(playlist))};
    VideoStream first(source, 0), second(source, 0);
    size_t mostAhead = 0;
    int shown = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // The middle of each picture's time, so that rounding cannot land on its neighbour: frame
        // 0 asks for 1/60 s.
        const double time = (frame + 0.5) / 30;
        // Neither stream advances until both have reached the time. The bytes are sampled after
        // every step, while the streams are filling up.
        for (int wait = 0; wait < 200 && !(first.HasReached(time) && second.HasReached(time)); ++wait) {
            Step();
            mostAhead = std::max(mostAhead, VideoStream::AllBytesAhead());
        }
        for (VideoStream* stream : {&first, &second}) {
            const std::optional<Pixels> picture = stream->AdvanceTo(time);
            if (!picture) continue;
            ++shown;
            EXPECT_EQ(Vec2Int(picture->width, picture->height), Vec2Int(50, 30));
        }
    }
    Screen::SetSize(1280, 720);
    EXPECT_EQ(first.Failure() + second.Failure(), "");
    EXPECT_NEAR(shown, 2 * 90, 2) << "every picture of both is shown";
    // Without this, a count that stayed at zero would pass the upper limit as well.
    EXPECT_GT(mostAhead, 0u);
    EXPECT_LE(mostAhead, kFourScreens + 2 * kPicture) << "with what is being decoded";
}

TEST_F(Video, OnlyTheWebAndInstalledVideosCanBeOpened) {
    MakeStream();
    const std::string local = options.dataFolder / "v.m3u8";
    // A playlist that itself comes from the web but whose variant is a file on the device.
    server.Serve("/sly.m3u8", {.body = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nfile://" + local});
    for (const std::string& address :
         {local, "file://" + local, "../../../../../.." + local, server.Url("/sly.m3u8")}) {
        events.clear();
        player->Open(address);
        // The result is not needed: the comparison below fails without the error, and also if a
        // picture came before it.
        StepUntil(VideoEvent::Error);
        EXPECT_THAT(events, ElementsAre(VideoEvent::Error)) << address;
    }
}

TEST(HlsPlaylists, TheBestVariantThatFitsIsTakenAndAddressesAreResolved) {
    // The first variant is larger than the default screen of 1280 by 720, and the second fits
    // exactly. The comma inside the quoted CODECS must not split the attributes, and the slash in
    // the token must not count as part of the folder.
    const HlsPlaylist master = HlsPlaylist::Parse(
        "#EXTM3U\r\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"en\",URI=\"/sound/en.m3u8\"\r\n"
        "#EXT-X-STREAM-INF:BANDWIDTH=9,RESOLUTION=1920x1080\r\nbig.m3u8\r\n"
        "#EXT-X-STREAM-INF:CODECS=\"a,b\",RESOLUTION=1280x720,AUDIO=\"en\"\r\nfit.m3u8\r\n"
        "#EXT-X-STREAM-INF:BANDWIDTH=1,RESOLUTION=640x360\r\nsmall.m3u8\r\n",
        "https://host/show/master.m3u8?token=a/b");
    EXPECT_EQ(master.variantUrl, "https://host/show/fit.m3u8");
    EXPECT_EQ(master.soundUrl, "https://host/sound/en.m3u8");
}

}  // namespace
