#pragma once

/// FFmpeg and the libraries that it brings stay loaded once a film has played; once none has been open for a while,
/// their pages that are as in their files are handed back to the system (see `Ffmpeg::ReleaseLibraryPages`).
namespace Engine::FilmLibraries {

/// A film is opened, or closed. Main thread only.
void Opened();
void Closed();

/// How long after the last film closed the pages go. A film seldom opens that soon after one closed, in another world.
constexpr int kIdleFrames = 5 * 60;

}  // namespace Engine::FilmLibraries
