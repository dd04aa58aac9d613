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

}  // namespace Engine::Heap
