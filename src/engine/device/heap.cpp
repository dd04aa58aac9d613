#include "engine/device/heap.h"

#include <malloc.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"

namespace Engine::Heap {
namespace {

/// Less than this, freed and not yet reused, is not worth the walk through every free list that handing it back takes
/// while memory is on the move.
constexpr std::uint64_t kFreedBytesWorthTrimming = 4 << 20;
/// What has been freed since the last hand-back goes back after a while however little it is: the threads that
/// freed it may never allocate again, and at a screen at rest nothing else would ever hand it back (2-3 MiB at the
/// carousel after the films).
constexpr std::uint64_t kFreedBytesWorthTrimmingLater = 256 << 10;
constexpr int64_t kFramesBeforeTrimmingLater = 5 * 60;
/// Half a second: measuring walks the free lists too.
constexpr int64_t kFramesBetweenLooks = 30;

/// The allocator counts what it has handed back as free still, so what has been freed since is the rise of the free
/// bytes over the least they have been since the last hand-back; reuse lowers that least.
class Keeper : public Service {
public:
    Keeper() { Subscribe(Phase::Cleanup, 1); }

    void Step(Phase) override {
        const int64_t frame = Time::Frame();
        if (frame % kFramesBetweenLooks != 0) return;
        const std::uint64_t unused = Measure().unusedBytes;
        m_leastUnused = std::min(m_leastUnused, unused);
        const std::uint64_t freed = unused - m_leastUnused;
        if (freed >= kFreedBytesWorthTrimming) {
            Trim();
        } else if ((std::exchange(m_soon, false) || frame - m_trimmedFrame >= kFramesBeforeTrimmingLater) &&
                   freed >= kFreedBytesWorthTrimmingLater) {
            // It walks every free list: 3-7 ms while a film plays, too long for a frame that nothing asked for.
            Workers::Run([] { Trim(); });
        } else {
            return;
        }
        m_leastUnused = Measure().unusedBytes;
        m_trimmedFrame = frame;
    }

    void HandBackSoon() { m_soon = true; }

private:
    bool m_soon = false;
    std::uint64_t m_leastUnused = std::numeric_limits<std::uint64_t>::max();
    int64_t m_trimmedFrame = 0;
};

}  // namespace

Usage Measure() {
    const struct mallinfo2 info = mallinfo2();
    return {.usedBytes = info.uordblks + info.hblkhd, .unusedBytes = info.fordblks};
}

void Trim() { malloc_trim(0); }

void TrimWhenMuchIsFreed() { Service::Get<Keeper>(); }

void HandBackSoon() {
    if (Keeper* keeper = Service::Find<Keeper>()) keeper->HandBackSoon();
}

}  // namespace Engine::Heap
