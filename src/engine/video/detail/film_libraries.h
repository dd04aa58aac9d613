#pragma once

/// FFmpeg and the libraries that it brings are loaded by the first film, and unloaded a few seconds after the last has
/// closed. Meanwhile their pages that are as in their files are handed back to the system every few seconds (see
/// `Ffmpeg::ReleasePages`): what the films use comes back at once, the rest stays out of memory.
namespace Engine::FilmLibraries {

/// A film is opened, or closed. Main thread only.
void Opened();
void Closed();

constexpr int kFramesBetweenReleases = 2 * 60;
/// A child who goes back to the films at once does not wait for them to load again.
constexpr int kFramesLoadedAfterTheLast = 5 * 60;

}  // namespace Engine::FilmLibraries
