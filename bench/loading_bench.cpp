/*
 * Reports the slowest step taken while a scene loads, as the manual time of an iteration that
 * starts a new Runtime and loads the scene from the beginning.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/assets/scene_loading.h"
#include "engine/core/runtime.h"

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

/// The longest frame while a scene of 2,000 objects loads in the background.
void LongestLoadingFrame(benchmark::State& state) {
    // The content folder lies beside the program's folder: /build/bin/bench gives /build/content.
    const auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    for (auto _ : state) {
        Runtime runtime({.contentFolder = content});
        const SceneHandle load = SceneLoading::Load("nesting/bead_curtain");
        std::chrono::duration<double> longest{};
        while (!load.IsDone()) {
            // Settling comes before the clock starts, so its time is not part of the frame.
            runtime.Settle();
            const Clock::time_point start = Clock::now();
            runtime.Step();
            // The clock's difference has another duration type than longest, so std::max needs the
            // type spelled out.
            longest = std::max<decltype(longest)>(longest, Clock::now() - start);
        }
        if (!load.Succeeded()) return state.SkipWithError(load.Error().c_str());
        state.SetIterationTime(longest.count());
    }
}
BENCHMARK(LongestLoadingFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
