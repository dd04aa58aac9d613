#pragma once

/// FFmpeg and the libraries that it brings stay loaded once a film has played. Their pages that are as in their files
/// are handed back to the system every few seconds while films are open, and once more after the last has closed
/// (see `Ffmpeg::ReleaseLibraryPages`): what the films use comes back at once, the rest stays out of memory.
namespace Engine::FilmLibraries {

/// A film is opened, or closed. Main thread only.
void Opened();
void Closed();

constexpr int kFramesBetweenReleases = 2 * 60;

}  // namespace Engine::FilmLibraries
