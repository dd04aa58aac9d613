/*
 * Runs a colour blend as a routine, in even timed steps.
 */
#include "worlds/dunmarrow/driving/events/color_fade.h"

namespace DM {
namespace {

constexpr int kSteps = 25;
constexpr float kStepSeconds = 0.02f;

}  // namespace

Engine::Routine FadeColors(std::function<void(float)> show) {
    for (int step = 0; step < kSteps; ++step) {
        show(static_cast<float>(step) / kSteps);
        co_await Engine::Seconds(kStepSeconds);
    }
    // The loop ends at 24 / 25, or 0.96, so the full colour needs its own call.
    show(1);
}

}  // namespace DM
