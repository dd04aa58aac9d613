#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

inline constexpr std::size_t kCacheLineBytes = 64;

/// Asks for `bytes` at `address` to be brought into the caches, for a loop that reads them a few steps on. A pass
/// over objects that lie in order, but too far apart for the processor to guess, then waits for none of them in turn.
/// Every line that the bytes touch is asked for, also where they do not start on a line.
inline void Prefetch(const void* address, std::size_t bytes = kCacheLineBytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(address);
    for (std::uintptr_t line = start & ~(kCacheLineBytes - 1); line < start + bytes; line += kCacheLineBytes) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

}  // namespace Engine
