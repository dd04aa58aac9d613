#include "engine/device/heap.h"

#include <malloc.h>

#include <algorithm>
#include <limits>

#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Engine::Heap {
namespace {

/// Less than this, freed and not yet reused, is not worth the walk through every free list that handing it back takes.
constexpr std::uint64_t kFreedBytesWorthTrimming = 4 << 20;
/// Half a second: measuring walks the free lists too.
constexpr int64_t kFramesBetweenLooks = 30;

/// The allocator counts what it has handed back as free still, so what has been freed since is the rise of the free
/// bytes over the least they have been since the last hand-back; reuse lowers that least.
class Keeper : public Service {
public:
    Keeper() { Subscribe(Phase::Cleanup, 1); }

    void Step(Phase) override {
        if (Time::Frame() % kFramesBetweenLooks != 0) return;
        const std::uint64_t unused = Measure().unusedBytes;
        m_leastUnused = std::min(m_leastUnused, unused);
        if (unused - m_leastUnused < kFreedBytesWorthTrimming) return;
        Trim();
        m_leastUnused = Measure().unusedBytes;
    }

private:
    std::uint64_t m_leastUnused = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace

Usage Measure() {
    const struct mallinfo2 info = mallinfo2();
    return {.usedBytes = info.uordblks + info.hblkhd, .unusedBytes = info.fordblks};
}

void Trim() { malloc_trim(0); }

void TrimWhenMuchIsFreed() { Service::Get<Keeper>(); }

}  // namespace Engine::Heap
