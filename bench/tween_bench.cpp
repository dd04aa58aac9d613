#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"

namespace {

using namespace Engine;

/// One frame with that many objects, each moved by a tween of its own.
void TweenFrame(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < state.range(0); ++i) Tweens::MoveLocal(SceneObject::Create("Dot"), Vec3(i, 1, 0), 1).PingPong();
    for (auto _ : state) runtime.Step();
}
BENCHMARK(TweenFrame)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
