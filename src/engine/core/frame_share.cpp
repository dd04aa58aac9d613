/*
 * Counts steps per frame and delays a routine until its own fit; `Wait` reserves nothing, so the
 * work must still be passed to `Count`.
 */
#include "engine/core/frame_share.h"

#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Engine::FrameShare {
namespace {

struct FrameWork {
    int64_t frame = -1;
    size_t steps = 0;
};

size_t& Steps() {
    FrameWork& work = State<FrameWork>();
    if (work.frame != Time::Frame()) work = {Time::Frame(), 0};
    return work.steps;
}

}  // namespace

Task<> Wait(size_t steps) {
    // With 100 steps counted, 60 more fit and 61 do not.
    const auto fits = [steps] { return ThisFrame() == 0 || ThisFrame() + steps <= kStepsPerFrame; };
    for (int waited = 0; waited < kMostFramesWaited && !fits(); ++waited) co_await NextFrame{};
}

void Count(size_t steps) { Steps() += steps; }

size_t ThisFrame() { return Steps(); }

}  // namespace Engine::FrameShare
