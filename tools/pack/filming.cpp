/*
 * Plays the scenes of the cartoon pack frame by frame in an off-screen window and has ffmpeg turn
 * the captured pictures and sound into HLS streams and scaled stills. FilmCartoons first compares
 * the version beside the videos, then looks in the cache, and has FilmAll film only when neither
 * has this version. FilmAll shoots one scene after another on the calling thread, while each
 * finished take is encoded in the background. The packs must already be written to the output
 * folder, since the runtime loads its scenes from there.
 */
#include "pack/filming.h"

#include <unistd.h>

#include <fstream>
#include <future>

#include "engine/assets/scene_loading.h"
#include "engine/audio/audio.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/host/window.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "engine/video/film.h"
#include "pack/process.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace Pack {
namespace {

constexpr int kVersion = 1;  // raise it when the same scenes would give other films
constexpr PixelSize kSize{960, 540};
// Encode divides the frame rate by this too, in whole numbers, so it must divide the frame rate
// evenly or pictures and sound drift apart.
constexpr int kFramesAPicture = 2;
constexpr int kSegmentSeconds = 2;
constexpr int kJpegQuality = 95;
constexpr int kStillWidth = 640;

/// Writes the scene's pictures and sound beside `take`. False when it is no film.
bool Shoot(const std::string& scene, const fs::path& take, Window& window, const PackerOptions& options) {
    Runtime runtime({.contentFolder = options.out, .dataFolder = take.parent_path()});
    window.Attach();
    Audio::StartRecording();
    if (!SceneLoading::LoadNow(fmt::format("{}/{}", kCartoonsPack, scene)))
        throw std::runtime_error("cannot film " + scene);
    // A scene without a film ends here, before any file of its take is opened, so there is nothing
    // to encode for it.
    const Ref<Film> film = FindComponent<Film>();
    if (!film) return false;

    // The JPEGs are simply written one after another, which is the stream that ffmpeg reads as
    // mjpeg.
    std::ofstream pictures(take.string() + ".mjpeg", std::ios::binary);
    size_t stillsTaken = 0;
    for (int frame = 0, frames = std::lround(film->seconds * Time::kFramesPerSecond); frame < frames; ++frame) {
        runtime.Settle();
        runtime.Step();
        if (frame % kFramesAPicture == 0) pictures << Graphics::Capture().EncodeJpeg(kJpegQuality);
        // Only the next still is compared, so the times must ascend, and one frame takes at most
        // one still. Two stills for the same moment come from successive frames.
        if (stillsTaken < film->stills.size() && frame >= film->stills[stillsTaken] * Time::kFramesPerSecond) {
            WriteFileAtomically(fmt::format("{}_{}.jpg", take.string(), ++stillsTaken),
                                Graphics::Capture().EncodeJpeg(kJpegQuality));
        }
    }
    const std::vector<float> sound = Audio::TakeRecording();
    WriteFileAtomically(take.string() + ".f32",
                        {reinterpret_cast<const char*>(sound.data()), std::span(sound).size_bytes()});
    return true;
}

void Encode(const fs::path& take, const fs::path& folder) {
    fs::create_directories(folder);
    // Shoot numbers stills from 1, so the first one tells whether there are any. Without this test
    // ffmpeg would fail for want of input.
    if (fs::exists(take.string() + "_1.jpg")) {
        RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-i", take.string() + "_%d.jpg", "-vf",
                    fmt::format("scale={}:-2", kStillWidth), "-q:v", "2", folder / "still_%d.jpg"});
    }
    // The keyframe interval is this rate times the segment length, and scene cuts add no
    // keyframes, so every segment can start on one of its own.
    const int rate = Time::kFramesPerSecond / kFramesAPicture;
    const auto text = [](int number) { return std::to_string(number); };
    // clang-format off
    RunProgram({"ffmpeg", "-nostdin", "-v", "error",
                "-f", "mjpeg", "-framerate", text(rate), "-i", take.string() + ".mjpeg",
                "-f", "f32le", "-ar", text(Audio::kRecordingRate), "-ac", "2", "-i", take.string() + ".f32",
                "-vf", "scale=out_range=tv,format=yuv420p", "-color_range", "tv",
                "-c:v", "libx264", "-preset", "veryfast", "-tune", "animation", "-crf", "21", "-threads", "1",
                "-g", text(rate * kSegmentSeconds), "-sc_threshold", "0", "-c:a", "aac", "-b:a", "96k",
                "-f", "hls", "-hls_time", text(kSegmentSeconds), "-hls_playlist_type", "vod",
                "-hls_segment_filename", folder / "%d.ts", folder / "index.m3u8"});
    // clang-format on
}

/// The films appear in `finished` all at once, so that packers can share the cache.
void FilmAll(const PackBuild& build, const fs::path& finished, const PackerOptions& options) {
    // The process id keeps packers that run at once apart. The studio lies beside the finished
    // folder, so the rename below stays within one file system.
    const fs::path studio = fmt::format("{}.{}", finished.string(), getpid());
    fs::create_directories(studio / "films");
    Window window("Kestrova", kSize, WindowMode::OffScreen);
    std::vector<std::future<void>> encodings;
    for (const Source& source : build.sources.sources) {
        const std::string scene = source.path.stem();
        if (source.folder != "scenes" || scene.starts_with('_') || !Shoot(scene, studio / scene, window, options))
            continue;
        encodings.push_back(std::async(std::launch::async, Encode, studio / scene, studio / "films" / scene));
    }
    // Waits for every encoding and rethrows a failure, so an incomplete set of films never reaches
    // the cache.
    for (auto& encoding : encodings) encoding.get();
    std::error_code anotherWasFirst;
    // Fails if another packer has already put its films there. Those have the same version, so the
    // error is ignored and this set goes away with the studio.
    fs::rename(studio / "films", finished, anotherWasFirst);
    fs::remove_all(studio);
}

}  // namespace

void FilmCartoons(const PackBuilds& builds, const PackerOptions& options) {
    const auto build = std::ranges::find(builds, kCartoonsPack, &PackBuild::Name);
    if (build == builds.end()) return;
    const std::string version = fmt::format("{}-{}", build->info.sha256, kVersion);
    const fs::path videos = options.out / "videos";
    if (Engine::ReadFile(videos / "version") == version) return;

    const fs::path cached = options.cache / "films" / version;
    if (!fs::exists(cached)) FilmAll(*build, cached, options);
    fs::remove_all(videos);
    fs::copy(cached, videos, fs::copy_options::recursive);
    // Written last: if the copy breaks off, no version is there and the next run copies again.
    WriteFileAtomically(videos / "version", version);
}

}  // namespace Pack
