#pragma once

#include <cstddef>

#include "engine/core/routine.h"

namespace Engine {

/// Work that nothing on the screen waits for, such as a menu built behind a loading screen, glyphs rasterised ahead
/// or a page made larger band by band, kept out of frames that already do much. A frame's work is counted in steps,
/// not timed, so that every run takes the same frames: a component that wakes, or is enabled or disabled, is one (the
/// hierarchy counts those, for a scene opened, a clone made or an object switched on as much as for the work here),
/// and other work counts as the steps that take as long.
namespace FrameShare {

/// About a millisecond.
inline constexpr size_t kStepsPerFrame = 160;
/// Work never waits longer, so that frames that always do something hold none up for good.
inline constexpr int kMostFramesWaited = 4;

/// Waits, if need be, for a frame in which `steps` more keep its work within its share, and goes on in it at once.
/// A frame that has done nothing yet takes any amount.
Task<> Wait(size_t steps);
/// Work done in this frame.
void Count(size_t steps);
size_t ThisFrame();

}  // namespace FrameShare
}  // namespace Engine
