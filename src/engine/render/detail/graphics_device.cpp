#include "engine/render/detail/graphics_device.h"

#include <GLES3/gl3.h>

#include "engine/core/first_picture.h"
#include "engine/core/log.h"
#include "engine/device/heap.h"
#include "engine/render/detail/left_out.h"
#include "engine/render/detail/program_source.h"

namespace Engine {
namespace {

/// A program is compiled again if it is needed after ten seconds unused, which costs a long frame on a software
/// rasteriser; kept, each holds the rasteriser's compiled code for it.
constexpr int64_t kIdleProgramFrames = 600;
constexpr int64_t kProgramSweepFrames = 60;
/// A scene that masks does so in every frame; two seconds without is a scene that does not.
constexpr int64_t kIdleMaskLayerFrames = 120;
/// Empty frames queued to have the software rasteriser take up its earlier ones. Eight let go of as much as sixteen
/// or sixty-four did after every world tried, and each costs a wake of its threads.
constexpr int kQueuedFramesCycled = 16;
/// Once textures of this many bytes have been let go, and no more for a second (a scene loads and leaves in bursts),
/// the rasteriser is made to let go of them too.
constexpr size_t kBytesLetGoWorthCycling = 4 << 20;
constexpr int64_t kFramesSettledBeforeCycling = 60;
/// The software rasteriser compiles its own programs the first time that a picture is made smaller on the card, in
/// a tenth of a second. The second frame does it, which shows what the first showed, rather than the frame in which
/// a new screen first shows.
constexpr int64_t kReductionWarmUpFrame = 2;
/// The compiler that the software rasteriser turns programs and ways of drawing into machine code with. It runs
/// within a frame's draw calls, when something is first drawn in a new way; then its code lies idle.
constexpr std::string_view kCompilerLibrary = "libLLVM";

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeVertices() {
    constexpr GLsizei kStride = sizeof(BatchVertex);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(BatchVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(BatchVertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, Offset(offsetof(BatchVertex, color)));
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, kStride, Offset(offsetof(BatchVertex, source)));
    for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
}

/// For premultiplied colours. Alpha always piles up as it does for `Normal`, so that captures stay opaque.
void SetBlending(BlendMode mode) {
    if (mode == BlendMode::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    const GLenum source = mode == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE;
    const GLenum target = mode == BlendMode::Additive ? GL_ONE
                          : mode == BlendMode::Screen ? GL_ONE_MINUS_SRC_COLOR
                                                      : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(source, target, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Clear(const Color& color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

DrawSurface SurfaceOf(GpuTexture& texture) { return {texture.Framebuffer(), {}, texture.Size()}; }

}  // namespace

GraphicsDevice::GraphicsDevice()
    : m_white(Pixels::Filled(1, 1, Colors::kWhite), {}),
      // Reading the process's map takes tens of milliseconds, which the first frame's drawing needs more.
      m_compilerFound(std::async(std::launch::async, [] {
          FirstPicture::Await();
          return LibraryCode(kCompilerLibrary);
      })) {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    DescribeVertices();

    glGenTextures(1, &m_recordTexture);
    glBindTexture(GL_TEXTURE_2D, m_recordTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glDisable(GL_DITHER);
}

GraphicsDevice::~GraphicsDevice() {
    glDeleteTextures(1, &m_recordTexture);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
}

void GraphicsDevice::Draw(FrameBatches& frame, const DrawSurface& surface, float time) {
    m_time = time;
    ++m_frameNumber;
    ForgetIdlePrograms();
    ForgetIdleMaskLayers();
    if (m_frameNumber % kProgramSweepFrames == 0) Texture::LetGoOfUndrawnPixels();
    UploadTextures(frame);
    UploadGeometry(frame);
    m_vertices = std::span(frame.vertices).first(frame.vertexCount);
    m_indices = std::span(frame.indices).first(frame.indexCount);
    UploadRecords(frame.records);
    for (const Pass& pass : frame.passes) {
        if (pass.target) {
            pass.target->MarkDrawnInto();
            pass.target->Upload().DrawnInto();
        }
        DrawPass(frame, pass, pass.target ? SurfaceOf(pass.target->Upload()) : surface);
    }
    if (const size_t bytes = GpuTexture::TakeBytesLetGo()) {
        m_bytesLetGo += bytes;
        m_lastLetGoFrame = m_frameNumber;
    }
    // What the card let go of as the scene changed goes at once: the next scene lets go of more as it opens, and the
    // rasteriser would hold the old scene's pictures through that opening, its memory's highest, waiting for a quiet
    // second.
    const bool sceneChanged = Texture::TakeSweptAfterChange();
    if (m_bytesLetGo > 0 && (sceneChanged || m_frameNumber - m_lastLetGoFrame >= kFramesSettledBeforeCycling)) {
        if (sceneChanged || m_bytesLetGo >= kBytesLetGoWorthCycling) CycleQueuedFrames();
        // What the rasteriser has let go of, the allocator would otherwise keep for up to five seconds more.
        Heap::HandBackSoon();
        m_bytesLetGo = 0;
    }
    if (m_frameNumber == kReductionWarmUpFrame) GpuTexture(Vec2Int(2), TextureOptions{.mipmaps = false}).Reduced(2);
    Select(surface, std::nullopt);
    ReleaseCompilerCode();
}

void GraphicsDevice::ClearWindow() {
    Select({}, std::nullopt);
    Clear(Colors::kBlack);
}

void GraphicsDevice::Finish() { glFinish(); }

// Making a texture disturbs the bindings, so none is made between draw calls.
void GraphicsDevice::UploadTextures(const FrameBatches& frame) {
    // All of a frame's drawings of a picture have their say in the size it goes to the card at.
    for (const Batch& batch : frame.batches) {
        for (int i = 0; i < batch.pictureCount; ++i) {
            if (batch.pictures[i]) batch.pictures[i]->NoteDrawn(batch.magnification[i], m_frameNumber);
        }
    }
    for (const auto& [page, magnification] : frame.bakedPages) page->NoteDrawn(magnification, m_frameNumber);
    for (const Batch& batch : frame.batches) {
        for (Texture* texture : batch.pictures) OnCard(texture);
        for (Texture* texture : batch.state.shaderTextures) OnCard(texture);
    }
}

void GraphicsDevice::UploadGeometry(const FrameBatches& frame) {
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, frame.vertexCount * sizeof(BatchVertex), frame.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, frame.indexCount * sizeof(uint32_t), frame.indices.data(), GL_STREAM_DRAW);
}

void GraphicsDevice::UploadRecords(std::vector<Vec4>& records) {
    if (records.empty()) return;
    const size_t rows = (records.size() + kRecordTextureWidth - 1) / kRecordTextureWidth;
    records.resize(rows * kRecordTextureWidth);
    glActiveTexture(GL_TEXTURE0 + kRecordUnit);
    glBindTexture(GL_TEXTURE_2D, m_recordTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kRecordTextureWidth, rows, 0, GL_RGBA, GL_FLOAT, records.data());
    // Textures made later in the frame must not take this unit's place.
    glActiveTexture(GL_TEXTURE0 + kMaskUnit);
}

void GraphicsDevice::DrawPass(const FrameBatches& frame, const Pass& pass, const DrawSurface& surface) {
    if (pass.overlay && pass.overlayBatchCount > 0) {
        pass.overlay->MarkDrawnInto();
        const DrawSurface overlay = SurfaceOf(pass.overlay->Upload());
        Select(overlay, std::nullopt);
        Clear(Colors::kClear);
        for (const Batch& batch : std::span(frame.batches).subspan(pass.firstOverlayBatch, pass.overlayBatchCount)) {
            DrawBatch(batch, overlay);
        }
    }
    const bool fits = pass.underlay && pass.underlay->Upload().Size() == surface.size;
    const bool anew = pass.stillBatchCount > 0 || pass.overlayOverStill;
    if (fits && !anew) {
        CopyUnderlay(pass.underlay->Upload(), surface);
    } else if (pass.clear) {
        Select(surface, Rect::FromMinMax({}, surface.size));
        Clear(*pass.clear);
    }
    if (anew) {
        const auto still = std::span(frame.batches).subspan(pass.firstStillBatch, pass.stillBatchCount);
        for (size_t i = 0; i <= still.size(); ++i) {
            if (pass.base && i == pass.baseStillBatchCount) KeepUnderlay(surface, pass.base->Upload());
            if (i < still.size()) DrawBatch(still[i], surface);
        }
        if (pass.overlayOverStill) DrawBatch(frame.batches[*pass.overlayOverStill], surface);
        if (fits) KeepUnderlay(surface, pass.underlay->Upload());
    }
    if (fits && pass.clear) {
        for (const Rect& hole : std::span(frame.holes).subspan(pass.firstHole, pass.holeCount)) {
            if (pass.base) {
                CopyUnderlay(pass.base->Upload(), surface, hole);
                continue;
            }
            Select(surface, hole);
            Clear(*pass.clear);
        }
    }
    for (size_t index = pass.firstBatch; index < pass.firstBatch + pass.batchCount; ++index) {
        if (frame.overlayInHoles && frame.overlayInHoles->before == index) {
            DrawBatch(frame.batches[frame.overlayInHoles->batch], surface);
        }
        const Batch& batch = frame.batches[index];
        const std::optional<int> intoMask = batch.state.intoMask;
        DrawBatch(batch, intoMask ? SurfaceOf(MaskLayer(*intoMask, surface.size)) : surface);
    }
}

// The underlay is held upside down, as the software rasteriser holds a window's rows from the top and a texture's
// from the bottom, and in the window's order of colours: each copy is then a copy of memory, where it would
// otherwise be a drawing of the whole screen. Elsewhere, or into another picture, it is turned as it is copied.
void GraphicsDevice::CopyUnderlay(GpuTexture& underlay, const DrawSurface& surface, std::optional<Rect> area) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, underlay.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    const Rect part = area.value_or(Rect::FromMinMax({}, Vec2(surface.size)));
    const Vec2Int from = glm::round(part.Min()), to = glm::round(part.Max());
    const Vec2Int low = surface.corner + from, high = surface.corner + to;
    glBlitFramebuffer(from.x, surface.size.y - from.y, to.x, surface.size.y - to.y, low.x, low.y, high.x, high.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GraphicsDevice::KeepUnderlay(const DrawSurface& surface, GpuTexture& underlay) {
    // Made on first use, the underlay's framebuffer binds itself for reading too.
    const unsigned target = underlay.Framebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glDisable(GL_SCISSOR_TEST);
    const Vec2Int low = surface.corner, high = surface.corner + surface.size;
    glBlitFramebuffer(low.x, low.y, high.x, high.y, 0, surface.size.y, surface.size.x, 0, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void GraphicsDevice::DrawBatch(const Batch& batch, const DrawSurface& surface) {
    if (batch.clearsMask) {
        Select(surface, std::nullopt);
        Clear(Colors::kClear);
    }
    if (batch.indexCount == 0 || LeftOut::Asked().Has(batch.state)) return;
    if (batch.picturesApart) return DrawPicturesApart(batch, surface);
    const GpuProgram& program = ProgramFor(batch);
    if (!program.Errors().empty()) return;

    BindTextures(batch, surface.size);
    Select(surface, batch.state.clip);
    SetBlending(batch.state.blend);
    const Vec2 size = surface.size;
    program.Use(m_time, Vec4(1.f / size, -Vec2(surface.corner) / size));
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, Offset(batch.firstIndex * sizeof(uint32_t)));
}

// Each run of one picture's drawings goes through the program of one picture, which samples it as the batch's would.
void GraphicsDevice::DrawPicturesApart(const Batch& batch, const DrawSurface& surface) {
    ForEachPictureRun(m_vertices, m_indices, batch, [&](int slot, uint32_t firstIndex, uint32_t indexCount) {
        const auto at = size_t(slot);
        Batch run = batch;
        run.picturesApart = false;
        run.clearsMask = false;
        run.pictures = {batch.pictures[at]};
        run.pictureCount = 1;
        run.minified = {batch.minified[at]};
        run.magnification = {batch.magnification[at]};
        run.minification = {batch.minification[at]};
        run.firstIndex = firstIndex;
        run.indexCount = indexCount;
        DrawBatch(run, surface);
    });
}

void GraphicsDevice::BindTextures(const Batch& batch, Vec2Int size) {
    const BatchState& state = batch.state;
    if (state.program.masking != Masking::None) MaskLayer(state.fromMask, size).Bind(kMaskUnit, false, m_frameNumber);
    for (int i = 0; i < kPicturesPerBatch; ++i) {
        OnCard(batch.pictures[i]).Bind(kFirstPictureUnit + i, batch.SamplesMipmaps(i), m_frameNumber);
    }
    for (int i = 0; i < kShaderTextures; ++i) {
        OnCard(state.shaderTextures[i]).Bind(kFirstShaderTextureUnit + i, true, m_frameNumber);
    }
}

void GraphicsDevice::Select(const DrawSurface& surface, const std::optional<Rect>& clip) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.corner.x, surface.corner.y, surface.size.x, surface.size.y);
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const Vec2Int low = glm::round(clip->Min());
    const Vec2Int size = glm::max(Vec2Int(glm::round(clip->Max())) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(surface.corner.x + low.x, surface.corner.y + low.y, size.x, size.y);
}

// The software rasteriser takes up again the first of its queued frames that is done. Each keeps what it drew with,
// textures and its own memory, until it is taken up again; so a frame that was needed only in a busy moment, as a
// world loads or blits much, would hold the textures of that moment, freed long ago, for good. Empty frames queued at
// once behind the one just drawn find each earlier one busy, and so take up each in turn.
void GraphicsDevice::CycleQueuedFrames() {
    if (!m_scratch[0]) {
        for (std::optional<GpuTexture>& scratch : m_scratch) {
            scratch.emplace(Vec2Int(1), TextureOptions{.mipmaps = false});
        }
    }
    for (int i = 0; i < kQueuedFramesCycled; ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_scratch[i % 2]->Framebuffer());
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

GpuTexture& GraphicsDevice::OnCard(Texture* texture) { return texture ? texture->Upload() : m_white; }

GpuTexture& GraphicsDevice::MaskLayer(int layer, Vec2Int size) {
    MaskLayerOnCard& onCard = m_maskLayers[layer];
    onCard.lastUsed = m_frameNumber;
    // Read a texel to a pixel, at the pixel's middle: the nearest texel is what filtering gives, for less.
    if (!onCard.texture || onCard.texture->Size() != size)
        onCard.texture.emplace(size, TextureOptions{.mipmaps = false, .pixelForPixel = true});
    return *onCard.texture;
}

void GraphicsDevice::ForgetIdleMaskLayers() {
    if (m_frameNumber % kProgramSweepFrames != 0) return;
    std::erase_if(m_maskLayers,
                  [this](const auto& entry) { return m_frameNumber - entry.second.lastUsed > kIdleMaskLayerFrames; });
}

const GpuProgram& GraphicsDevice::ProgramFor(const Batch& batch) {
    const ProgramChoice& choice = batch.state.program;
    const ProgramExtras extras = batch.Extras();
    const ProgramKey key{choice.shader ? choice.shader->CodeHash() : 0, choice.weightMasks, choice.masking,
                         extras.pictures, extras.tint};
    const auto [found, isNew] = m_programs.try_emplace(key, choice, extras);
    const GpuProgram& program = found->second.program;
    if (isNew && !program.Errors().empty()) {
        if (choice.shader) choice.shader->MarkUnsupported();
        Log::Error("Shader \"{}\" does not compile: {}", choice.shader ? choice.shader->Name() : "plain",
                   program.Errors());
    }
    found->second.lastUsed = m_frameNumber;
    return program;
}

// Tens of megabytes of it come into memory for a scene's first frames, and rarely run again.
void GraphicsDevice::ReleaseCompilerCode() {
    if (!m_compiler && m_compilerFound.valid() &&
        m_compilerFound.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        m_compiler = m_compilerFound.get();
    if (m_compiler) m_compiler->Release();
}

void GraphicsDevice::ForgetIdlePrograms() {
    if (m_frameNumber % kProgramSweepFrames != 0) return;
    std::erase_if(m_programs,
                  [this](const auto& entry) { return m_frameNumber - entry.second.lastUsed > kIdleProgramFrames; });
}

}  // namespace Engine
