#pragma once

namespace Engine {

/// The software rasteriser starts a thread for every core. Past a few, in frames like ours, they spend more of the
/// processor waiting on each other than drawing: an untouched screen at 1280x720 cost a fifth less with four than with
/// fifteen, and four still draw the busiest screen in a few milliseconds. Sets that number for the rasteriser that is
/// yet to start, unless the user has chosen one.
void LimitRasteriserThreads();

/// How many threads the rasteriser is given.
inline constexpr int kRasteriserThreads = 4;

}  // namespace Engine
