#include "engine/render/graphics.h"

#include "engine/core/time.h"
#include "engine/render/detail/frame_composer.h"
#include "engine/render/detail/graphics_device.h"
#include "engine/render/detail/left_out.h"
#include "engine/render/detail/still_layer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace Engine::Graphics {
namespace {

constexpr Vertex kWholeTarget[] = {{{-1, -1}, {0, 0}}, {{1, -1}, {1, 0}}, {{1, 1}, {1, 1}}, {{-1, 1}, {0, 1}}};

struct GraphicsState {
    Batcher batcher;
    FrameComposer composer{Service::Get<RenderWorld>(), batcher};
    StillLayer stillLayer;
    std::optional<GraphicsDevice> device;
    DrawStats stats;
};

/// `keepStill` for frames of the screen's size, which show what stays the same from a picture.
FrameBatches& Compose(Vec2 size, bool keepStill) {
    auto& graphics = State<GraphicsState>();
    const double start = Time::ThreadProcessorMilliseconds();
    graphics.composer.Compose(size);
    if (keepStill && !LeftOut::Asked().still) graphics.stillLayer.Apply(graphics.batcher.Frame(), Vec2Int(size));
    const double took = Time::ThreadProcessorMilliseconds() - start;
    FrameBatches& frame = graphics.batcher.Frame();
    const auto drawCalls =
        std::ranges::count_if(frame.batches, [](const Batch& batch) { return batch.indexCount > 0; });
    const auto recolouring = std::ranges::count_if(
        frame.batches, [](const Batch& batch) { return batch.indexCount > 0 && batch.state.program.weightMasks > 0; });
    graphics.stats = {int(drawCalls), int(frame.indexCount / 3), took, int(recolouring)};
    return frame;
}

void Submit(FrameBatches& frame, const DrawSurface& surface) {
    if (auto& device = State<GraphicsState>().device) device->Draw(frame, surface, Time::SinceSceneLoad());
}

/// A whole frame has been drawn, as opposed to a picture drawn into another.
void SubmitWhole(FrameBatches& frame, const DrawSurface& surface) {
    Submit(frame, surface);
    Texture::AfterDrawing();
}

}  // namespace

void Attach() {
    auto& graphics = State<GraphicsState>();
    graphics.device.emplace();
    graphics.batcher.KeepPieces(true);
}

bool IsAttached() { return State<GraphicsState>().device.has_value(); }

void DrawFrame(int cornerX, int cornerY) {
    if (IsAttached() && (cornerX != 0 || cornerY != 0)) State<GraphicsState>().device->ClearWindow();
    SubmitWhole(Compose(Screen::Size(), IsAttached()), {.corner = {cornerX, cornerY}, .size = Screen::Size()});
}

void Finish() {
    if (IsAttached()) State<GraphicsState>().device->Finish();
}

void MeasureFrame() { Compose(Screen::Size(), false); }

DrawStats Stats() { return State<GraphicsState>().stats; }

Pixels Capture(int scale) {
    const int maxScale = std::max(1, Pixels::kMaxSide / std::max(Screen::Width(), Screen::Height()));
    const Vec2Int size = Vec2Int(Screen::Size()) * std::clamp(scale, 1, maxScale);
    FrameBatches& frame = Compose(size, IsAttached() && size == Vec2Int(Screen::Size()));
    if (!IsAttached()) return Pixels::Filled(size.x, size.y, Colors::kBlack);

    GpuTexture picture(size, {.mipmaps = false});
    SubmitWhole(frame, {.framebuffer = picture.Framebuffer(), .size = size});
    return picture.Read();
}

void Blit(Texture& source, Texture& target, const Material* material) {
    if (!target.IsRenderTarget() || &source == &target) {
        return Log::Error("Blit needs a render target other than its source");
    }
    Batcher& batcher = State<GraphicsState>().batcher;
    batcher.BeginFrame();
    batcher.BeginPass({.size = target.Size(), .target = &target});
    batcher.Add({.vertices = kWholeTarget, .indices = kQuadIndices, .texture = &source}, Mat4(1),
                {.material = material, .blend = BlendMode::Replace});
    Submit(batcher.Frame(), {});
}

void DrawInto(Texture& target, std::span<Renderer* const> renderers, const Mat4& viewProjection,
              std::optional<Color> clear) {
    if (!target.IsRenderTarget()) return Log::Error("DrawInto needs a render target");
    Batcher& batcher = State<GraphicsState>().batcher;
    batcher.BeginFrame();
    batcher.BeginPass({.viewProjection = viewProjection, .size = target.Size(), .target = &target, .clear = clear});
    for (Renderer* renderer : renderers) {
        batcher.BeginRenderer(Masking::None);
        Guarded(*renderer, [&] { renderer->Draw(batcher); });
    }
    Submit(batcher.Frame(), {});
}

}  // namespace Engine::Graphics
