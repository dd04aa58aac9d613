#pragma once

#include <cstdint>

/// What the process has taken from the system for its allocations. Mapped bundles are no part of it.
namespace Engine::Heap {

struct Usage {
    std::uint64_t usedBytes = 0;
    std::uint64_t unusedBytes = 0;  ///< freed, but still held

    std::uint64_t ReservedBytes() const { return usedBytes + unusedBytes; }
};

/// It walks the free lists: not for every frame.
Usage Measure();
/// Gives freed memory back to the system.
void Trim();
/// From now on, for as long as this runtime lasts, gives freed memory back whenever much of it has gathered since it
/// last did: what is let go of well after a scene has gone (a world's programs unused for a while, the rasteriser's
/// frames, objects destroyed late) would otherwise stay with the process for good.
void TrimWhenMuchIsFreed();
/// Has what has been freed by then handed back at the next look, however little, rather than within five seconds: for
/// memory let go in a burst once a screen has settled, as the pictures that the card let go of.
void HandBackSoon();

}  // namespace Engine::Heap
