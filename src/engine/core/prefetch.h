#pragma once

#include <cstddef>

namespace Engine {

inline constexpr std::size_t kCacheLineBytes = 64;

/// Asks for `bytes` at `address` to be brought into the caches, for a loop that reads them a few steps on. A pass
/// over objects that lie in order, but too far apart for the processor to guess, then waits for none of them in turn.
inline void Prefetch(const void* address, std::size_t bytes = kCacheLineBytes) {
    const auto* start = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLineBytes) __builtin_prefetch(start + offset);
}

}  // namespace Engine
