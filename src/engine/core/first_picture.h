#pragma once

#include <stop_token>

/// Work that the first picture does not need can wait for it, so that a busy machine gives its cores to the window's
/// opening and the first frame. Nothing waits unless the program holds such work back, as the app does from its start;
/// the scripted player and the tests never do.
namespace Engine::FirstPicture {

/// From now on `Await` blocks, until `Shown`.
void HoldBackWork();
/// The first picture is on screen, or there will be none: every wait ends, and no later one begins.
void Shown();
/// Blocks, on any thread, while work is held back and `stop` has not been requested.
void Await(std::stop_token stop = {});
/// Whether work is held back now.
bool Awaited();

}  // namespace Engine::FirstPicture
