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

/// The most that the frames of the last few seconds have used of the frame's buffers, so that the busiest frame of a
/// world that has gone, or the still picture's cuts of it, does not leave them at its size for good.
class FrameUse {
public:
    /// Within a frame, as it is composed: the still picture may leave fewer indices than were composed.
    void Note(const FrameBatches& frame) {
        m_vertices = std::max<size_t>(m_vertices, frame.vertexCount);
        m_indices = std::max<size_t>(m_indices, frame.indexCount);
        m_records = std::max(m_records, frame.records.size());
        m_batches = std::max(m_batches, frame.batches.size());
    }
    /// Once a frame has been drawn, when nothing reads the buffers until the next is composed.
    void AfterFrame(FrameBatches& frame, StillLayer& stillLayer) {
        if (++m_frames < kFramesOfUse) return;
        FitToUse(frame.vertices, m_vertices);
        FitToUse(frame.indices, m_indices);
        FitToUse(frame.records, m_records);
        FitToUse(frame.batches, m_batches);
        stillLayer.FitToUse(m_indices, m_batches);
        *this = {};
    }

private:
    static constexpr int kFramesOfUse = 5 * Time::kFramesPerSecond;

    int m_frames = 0;
    size_t m_vertices = 0, m_indices = 0, m_records = 0, m_batches = 0;
};

/// A draw call whose pictures may be drawn apart.
struct ApartCandidate {
    size_t batch;
    int runs;
    float samplesSaved;
};

struct GraphicsState {
    Batcher batcher;
    FrameComposer composer{Service::Get<RenderWorld>(), batcher};
    StillLayer stillLayer;
    FrameUse use;
    std::optional<GraphicsDevice> device;
    DrawStats stats;
    int mostDrawCalls = kMostDrawCalls;
    std::vector<ApartCandidate> apart;
};

/// Of the screen's pixels, the samples that drawing a batch's pictures apart must save for the draw calls it adds.
constexpr float kMinSamplesSavedApart = 0.005f;

/// A software rasteriser samples every picture of a draw call for each of its pixels, once more for each that is
/// sampled through mipmaps. Where the frame can take more draw calls, those that sample the most in vain have their
/// pictures drawn apart, the most first; a call with records chooses its pictures in its own way and stays whole.
/// `candidates` is kept from frame to frame, so that a steady frame allocates nothing.
int DrawPicturesApart(FrameBatches& frame, int drawCalls, int mostDrawCalls, std::vector<ApartCandidate>& candidates) {
    candidates.clear();
    for (size_t index = 0; index < frame.batches.size(); ++index) {
        const Batch& batch = frame.batches[index];
        if (batch.pictureCount < 2 || batch.indexCount == 0 || batch.clearsMask || batch.state.program.HasRecords()) {
            continue;
        }
        float samples = 0;
        for (int slot = 0; slot < batch.pictureCount; ++slot) samples += batch.SamplesMipmaps(slot) ? 2.f : 1.f;
        int runs = 0;
        ForEachPictureRun(frame.vertices, frame.indices, batch, [&](int, uint32_t, uint32_t) { ++runs; });
        candidates.push_back({index, runs, batch.coverage * (samples - 1.f)});
    }
    std::ranges::sort(candidates, std::greater(), &ApartCandidate::samplesSaved);
    for (const ApartCandidate& candidate : candidates) {
        if (candidate.samplesSaved < kMinSamplesSavedApart) break;
        if (drawCalls + candidate.runs - 1 > mostDrawCalls) continue;
        drawCalls += candidate.runs - 1;
        frame.batches[candidate.batch].picturesApart = true;
    }
    return drawCalls;
}

/// `keepStill` for frames of the screen's size, which show what stays the same from a picture.
FrameBatches& Compose(Vec2 size, bool keepStill, Composing composing = Composing::ToDraw) {
    auto& graphics = State<GraphicsState>();
    const double start = Time::ThreadProcessorMilliseconds();
    graphics.composer.Compose(size, composing);
    FrameBatches& frame = graphics.batcher.Frame();
    graphics.use.Note(frame);
    if (keepStill && !LeftOut::Asked().still) {
        graphics.stillLayer.Apply(frame, Vec2Int(size));
        graphics.use.Note(frame);
    }
    const auto drawCalls =
        std::ranges::count_if(frame.batches, [](const Batch& batch) { return batch.indexCount > 0; });
    const auto recolouring = std::ranges::count_if(
        frame.batches, [](const Batch& batch) { return batch.indexCount > 0 && batch.state.program.weightMasks > 0; });
    const int drawn = DrawPicturesApart(frame, int(drawCalls), graphics.mostDrawCalls, graphics.apart);
    const double took = Time::ThreadProcessorMilliseconds() - start;
    graphics.stats = {.drawCalls = drawn,
                      .triangles = int(frame.indexCount / 3),
                      .cpuMilliseconds = took,
                      .recolouringDrawCalls = int(recolouring)};
    return frame;
}

void Submit(FrameBatches& frame, const DrawSurface& surface) {
    if (auto& device = State<GraphicsState>().device) device->Draw(frame, surface, Time::SinceSceneLoad());
}

/// A whole frame has been drawn, as opposed to a picture drawn into another.
void SubmitWhole(FrameBatches& frame, const DrawSurface& surface) {
    Submit(frame, surface);
    Texture::AfterDrawing();
    auto& graphics = State<GraphicsState>();
    graphics.stats.picturesMilliseconds = Texture::TakeMillisecondsMakingPixels();
    graphics.use.AfterFrame(frame, graphics.stillLayer);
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

void MeasureFrame() {
    auto& graphics = State<GraphicsState>();
    graphics.use.AfterFrame(Compose(Screen::Size(), false, Composing::ToMeasure), graphics.stillLayer);
}

DrawStats Stats() { return State<GraphicsState>().stats; }

void AllowDrawCalls(int most) { State<GraphicsState>().mostDrawCalls = most; }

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
