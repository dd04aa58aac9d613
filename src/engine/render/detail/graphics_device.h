#pragma once

#include <future>
#include <map>
#include <tuple>

#include "engine/device/library_code.h"
#include "engine/render/detail/gpu_program.h"
#include "engine/render/detail/gpu_texture.h"

namespace Engine {

/// Where a frame goes: a framebuffer, and the rectangle of it to fill.
struct DrawSurface {
    unsigned framebuffer = 0;
    Vec2Int corner{0};
    Vec2Int size{0};
};

/// Turns batches into OpenGL calls. Needs a current context for as long as it lives.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();

    void Draw(FrameBatches& frame, const DrawSurface& surface, float time);
    /// Makes the whole window black, also where no frame goes.
    void ClearWindow();
    void Finish();

private:
    void UploadTextures(const FrameBatches& frame);
    void UploadGeometry(const FrameBatches& frame);
    void UploadRecords(std::vector<Vec4>& records);
    void DrawPass(const FrameBatches& frame, const Pass& pass, const DrawSurface& surface);
    /// Of `area` alone, in the surface's pixels, if one is given.
    void CopyUnderlay(GpuTexture& underlay, const DrawSurface& surface, std::optional<Rect> area = std::nullopt);
    /// Copies what the surface shows into the underlay.
    void KeepUnderlay(const DrawSurface& surface, GpuTexture& underlay);
    void DrawBatch(const Batch& batch, const DrawSurface& surface);
    void DrawPicturesApart(const Batch& batch, const DrawSurface& surface);
    void BindTextures(const Batch& batch, Vec2Int size);
    void Select(const DrawSurface& surface, const std::optional<Rect>& clip);
    /// Has the rasteriser let go of what its frames of busy moments still hold.
    void CycleQueuedFrames();
    /// Null is white.
    GpuTexture& OnCard(Texture* texture);
    GpuTexture& MaskLayer(int layer, Vec2Int size);
    const GpuProgram& ProgramFor(const Batch& batch);

    /// The shader's code, weight masks, masking, and the two extras.
    using ProgramKey = std::tuple<size_t, int, Masking, int, bool>;

    struct CachedProgram {
        CachedProgram(const ProgramChoice& choice, ProgramExtras extras) : program(choice, extras) {}

        GpuProgram program;
        int64_t lastUsed = 0;  ///< a frame number
    };
    /// Lets go of the programs that no frame has used for a while: those of a world that was left, mostly.
    void ForgetIdlePrograms();
    void ReleaseCompilerCode();

    std::map<ProgramKey, CachedProgram> m_programs;
    struct MaskLayerOnCard {
        std::optional<GpuTexture> texture;
        int64_t lastUsed = 0;  ///< a frame number
    };
    /// Lets go of the layers of masks that no frame has drawn for a while: a screen's worth of pixels each.
    void ForgetIdleMaskLayers();

    std::map<int, MaskLayerOnCard> m_maskLayers;
    /// Two tiny pictures to queue empty frames into, by turns.
    std::optional<GpuTexture> m_scratch[2];
    GpuTexture m_white;
    /// Finding the compiler's code reads the whole map of the process, which would hold up the first picture.
    std::future<LibraryCode> m_compilerFound;
    std::optional<LibraryCode> m_compiler;
    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    unsigned m_recordTexture = 0;
    float m_time = 0;
    /// Counts the frames drawn, for textures that wait to be sure they are drawn small.
    int64_t m_frameNumber = 0;
    /// The frame's, while it is drawn.
    std::span<const BatchVertex> m_vertices;
    std::span<const uint32_t> m_indices;
    /// Texture bytes let go since the rasteriser last was made to let go of them, and when the latest went.
    size_t m_bytesLetGo = 0;
    int64_t m_lastLetGoFrame = 0;
};

}  // namespace Engine
