#include "engine/device/heap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/engine_test.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = false;
#elif defined(__has_feature)
constexpr bool kOwnAllocator = !__has_feature(address_sanitizer);
#else
constexpr bool kOwnAllocator = true;
#endif

/// Each too small to be mapped on its own.
constexpr size_t kBlockBytes = 600 << 10;

/// The process's memory that no file backs, by /proc/self/smaps_rollup.
long AnonymousKib() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string name; rollup >> name;) {
        long kib = 0;
        if (name == "Anonymous:" && rollup >> kib) return kib;
    }
    return -1;
}

void* Touched(size_t bytes) { return std::memset(std::malloc(bytes), 1, bytes); }

class HeapTest : public EngineTest {
protected:
    void SetUp() override {
        if (!kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator keeps its own";
        Wait(1);  // past the sweeps of the runtime's start
    }
};

// A worker that freed the last of what it had made, and went quiet, keeps little of it: nothing would hand it back.
// It runs in a process of its own: after other tests, the worker may be given an allocator's heap that their blocks
// still hold, above which nothing it frees can go back.
TEST_F(HeapTest, AQuietThreadKeepsLittleAtTheEndOfItsMemory) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const long before = AnonymousKib();
            std::thread([] {
                std::vector<void*> blocks;
                for (int i = 0; i < 3; ++i) blocks.push_back(Touched(kBlockBytes));
                for (void* block : blocks) std::free(block);
            }).join();
            const long kept = AnonymousKib() - before;
            std::fprintf(stderr, "kept %ld KiB\n", kept);
            std::_Exit(kept < 600 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

// What a screen lets go of once it has settled, under the amount that is handed back at once, goes back within a
// second when asked, rather than five seconds after the last hand-back.
TEST_F(HeapTest, WhatIsFreedGoesBackSoonWhenAsked) {
    // Every other block is kept, so that those freed lie between blocks in use and not at the top of the heap, which
    // goes back by itself.
    std::vector<void*> blocks;
    for (int i = 0; i < 8; ++i) blocks.push_back(Touched(kBlockBytes));
    Wait(1);
    const long before = AnonymousKib();
    for (int i = 0; i < 8; i += 2) std::free(blocks[i]);
    Wait(1);
    EXPECT_GT(AnonymousKib() - before, -600) << "unasked, it waits";

    Engine::Heap::HandBackSoon();
    Wait(1);
    EXPECT_LT(AnonymousKib() - before, -1800);
    for (int i = 1; i < 8; i += 2) std::free(blocks[i]);
}

}  // namespace
