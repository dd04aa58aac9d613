/*
 * Keeps game time in a per-runtime state that moves on only in `Advance`, which `Runtime::Step`
 * calls before the phases, so time readings agree throughout a frame. Real time is just the frame
 * count over 60, whatever the scale.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>

#include "engine/core/service.h"

namespace Engine::Time {
namespace {

struct FrameClock {
    int64_t frame = 0;
    double now = 0;
    double sceneLoadedAt = 0;
    float delta = kStep;
    float scale = 1;
};

FrameClock& Clock() { return State<FrameClock>(); }

}  // namespace

float Delta() { return Clock().delta; }
float Now() { return static_cast<float>(Clock().now); }
double PreciseNow() { return Clock().now; }
float RealNow() { return static_cast<float>(static_cast<double>(Clock().frame) / kFramesPerSecond); }
float SinceSceneLoad() { return static_cast<float>(Clock().now - Clock().sceneLoadedAt); }
int64_t Frame() { return Clock().frame; }
float Scale() { return Clock().scale; }

double ThreadProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}
// A negative or NaN scale becomes 0, so `now` never runs backwards.
void SetScale(float scale) { Clock().scale = std::max(0.0f, scale); }

void Detail::Advance() {
    FrameClock& clock = Clock();
    ++clock.frame;
    clock.delta = kStep * clock.scale;
    // Divides in double, as adding the float `kStep` would pile up its rounding: 60 frames at
    // scale 0.5 add 0.5 s.
    clock.now += static_cast<double>(clock.scale) / kFramesPerSecond;
}

void Detail::MarkSceneLoad() { Clock().sceneLoadedAt = Clock().now; }

}  // namespace Engine::Time
