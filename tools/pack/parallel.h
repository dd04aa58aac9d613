#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Pack {

/// Calls `work` for every item, on all cores, and returns when all are done. `work` must not throw.
template <class Items, class Work>
void ForEachInParallel(Items& items, Work work) {
    std::atomic<size_t> next = 0;
    const auto takeItems = [&] {
        for (size_t index = next++; index < items.size(); index = next++) work(items[index]);
    };
    const size_t count = std::min<size_t>(items.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> threads;
    for (size_t thread = 0; thread < count; ++thread) threads.emplace_back(takeItems);
}

}  // namespace Pack
