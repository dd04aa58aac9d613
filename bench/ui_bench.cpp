/*
 * Measures a canvas of 500 buttons in a grid, once left alone and once with the cell size changed
 * before every timed frame. Two subclasses count the layout and mesh work and pass the calls on to
 * the engine, so that the counters show whether a frame redid work as well as how long it took.
 */
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"

namespace {

using namespace Engine;

constexpr int kButtons = 500;

class CountingGrid : public GridLayout {
public:
    void Arrange(Axis axis) override {
        // Counts calls, not whole layouts: a layout of both axes adds 2.
        ++runs;
        GridLayout::Arrange(axis);
    }

    int runs = 0;
};

class CountingImage : public Image {
    void BuildMesh(GraphicMesh& mesh) override {
        // One counter for all the images, which CanvasFrame resets and reads through the same
        // State<int64_t>().
        ++State<int64_t>();
        Image::BuildMesh(mesh);
    }
};

/// A whole frame of a grid of buttons, without the rasteriser. At rest both counters must be 0.
void CanvasFrame(benchmark::State& state, bool resizing) {
    Runtime runtime;
    const Ref<RectTransform> root = RectTransform::Create("Canvas");
    root->AddComponent<Canvas>();
    const Ref<CountingGrid> grid = root->AddComponent<CountingGrid>();
    grid->cellSize = {36, 36};
    for (int i = 0; i < kButtons; ++i) {
        const Ref<RectTransform> button = RectTransform::Create("Button", root);
        button->AddComponent<CountingImage>();
        button->AddComponent<Button>();
    }
    const auto frame = [&] {
        runtime.Step();
        Graphics::MeasureFrame();
    };
    // The first frame lays out and builds everything, so it runs before the counters are set to 0.
    frame();
    State<int64_t>() = grid->runs = 0;

    for (auto _ : state) {
        if (resizing) {
            // Alternates between 36 and 35, so that the width differs from the last frame's in
            // every iteration.
            grid->cellSize.x = grid->cellSize.x == 36 ? 35 : 36;
            grid->MarkDirty();
        }
        frame();
    }
    state.counters["layouts"] = {double(grid->runs), benchmark::Counter::kAvgIterations};
    state.counters["meshes_built"] = {double(State<int64_t>()), benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = Graphics::Stats().drawCalls;
}
BENCHMARK_CAPTURE(CanvasFrame, unchanged, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CanvasFrame, resizing, true)->Unit(benchmark::kMillisecond);

}  // namespace
