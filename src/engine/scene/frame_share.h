#pragma once

#include <cstddef>

#include "engine/core/routine.h"

namespace Engine {

class SceneObject;

/// Building that nothing on the screen waits for, such as a menu made behind a loading screen, kept out of frames
/// that build much already. A frame's building is counted in the components that woke, or were enabled or disabled,
/// in it (a scene opened, a clone made, an object switched on): counted, not timed, so that every run takes the same
/// frames.
namespace FrameShare {

/// About what a millisecond of the frame builds.
inline constexpr size_t kComponentsPerFrame = 160;
/// Work never waits longer, so that a frame that always builds something holds none up for good.
inline constexpr int kMostFramesWaited = 4;

/// Waits, if need be, for a frame in which `components` more keep its building within its share, and goes on in it
/// at once. A frame that has built nothing yet takes any amount.
Task<> Wait(size_t components);
/// The components of a tree, active or not: what a clone of it wakes at most.
size_t ComponentsOf(const SceneObject& tree);

/// What the frame has built so far.
size_t BuiltThisFrame();
/// Counted by the hierarchy as it wakes, enables and disables.
void Count(size_t components);

}  // namespace FrameShare
}  // namespace Engine
