#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/shader.h"

namespace Engine {

inline constexpr int kPicturesPerBatch = 4;
inline constexpr int kShaderTextures = 2;

/// A vertex as the graphics card gets it.
struct BatchVertex {
    /// x, y and w in clip space; or, for a program with records, x and y in local space.
    Vec3 position;
    Vec2 uv;
    Color32 color;
    /// The picture's place in the batch, plus `kPicturesPerBatch` times the start of the record.
    uint32_t source;
};

enum class Masking : uint8_t { None, Inside, Outside };

/// What a program does only if something in its batch needs it.
struct ProgramExtras {
    /// Those it chooses between, drawing by drawing. A software rasteriser samples each of them for every pixel, so
    /// the program knows no more than the batch holds; none where all its drawings are plain colour, which then read
    /// no picture at all.
    int pictures = 1;
    bool tint = true;
};

/// Which program to run, but for its extras.
struct ProgramChoice {
    const Shader* shader = nullptr;
    int weightMasks = 0;
    Masking masking = Masking::None;

    /// Whether each drawing has a record: three columns of its matrix, its frame, the shader's properties, and for
    /// each weight mask three rows (a change of colour; in w the mask's u offset, its v offset, nothing).
    bool HasRecords() const { return shader || weightMasks > 0; }
    bool operator==(const ProgramChoice&) const = default;
};

/// What two drawings must agree on to share a draw call.
struct BatchState {
    /// Pixels from the bottom left; none for no clipping.
    std::optional<Rect> clip;
    /// The mask layer to draw into; none for the pass's target.
    std::optional<int> intoMask;
    /// The mask layer that `program.masking` reads.
    int fromMask = 0;
    ProgramChoice program;
    BlendMode blend = BlendMode::Normal;
    std::array<Texture*, kShaderTextures> shaderTextures{};

    bool operator==(const BatchState&) const = default;
};

/// One draw call.
struct Batch {
    BatchState state;
    /// Its mask layer is emptied first.
    bool clearsMask = false;
    /// Null is white.
    std::array<Texture*, kPicturesPerBatch> pictures{};
    int pictureCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// How many times it covers the target, roughly.
    float coverage = 0;
    /// Which pictures are drawn smaller than they are, and so may want mipmaps; and whether any of it has a colour
    /// other than white. A software rasteriser is a third faster without the two.
    std::array<bool, kPicturesPerBatch> minified{};
    /// For each picture, the most screen pixels that one of its texels covers along either side; infinite where a
    /// drawing's shape is too complex to tell.
    std::array<float, kPicturesPerBatch> magnification{};
    /// For each picture, the most texels of it, whole, that one screen pixel spans along a side; infinite where a
    /// drawing's shape is too complex to tell.
    std::array<float, kPicturesPerBatch> minification{};
    bool tinted = false;
    /// Drawn a picture at a time, a draw call for each run of its drawings of one picture, so that each pixel samples
    /// its own picture alone.
    bool picturesApart = false;
    /// Its picture is drawn alone: no drawing of another picture shares its draw call.
    bool pictureAlone = false;

    ProgramExtras Extras() const {
        const bool anyPicture = std::ranges::any_of(std::span(pictures).first(size_t(std::max(pictureCount, 0))),
                                                    [](const Texture* picture) { return picture != nullptr; });
        return {anyPicture ? std::max(pictureCount, 1) : 0, tinted || state.program.shader};
    }
    /// Whether its picture at `slot` is sampled from mipmaps.
    bool SamplesMipmaps(int slot) const;
};

/// Calls `each(slot, firstIndex, indexCount)` for each run of the batch's triangles that sample the same picture.
template <class Each>
void ForEachPictureRun(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices, const Batch& batch,
                       Each&& each) {
    const auto slotOf = [&](uint32_t index) { return int(vertices[indices[index]].source % kPicturesPerBatch); };
    const uint32_t end = batch.firstIndex + batch.indexCount;
    for (uint32_t first = batch.firstIndex; first < end;) {
        const int slot = slotOf(first);
        uint32_t last = first + 3;
        while (last < end && slotOf(last) == slot) last += 3;
        each(slot, first, last - first);
        first = last;
    }
}

/// What one camera, or the overlays, draw.
struct Pass {
    /// None for the frame's own surface.
    Texture* target = nullptr;
    std::optional<Color> clear;
    size_t firstBatch = 0;
    size_t batchCount = 0;
    /// A picture of the target's size, copied in place of the clear: what stays the same from frame to frame.
    Texture* underlay = nullptr;
    /// In a frame that draws the underlay anew: batches drawn first, over the clear, and then copied into it.
    size_t firstStillBatch = 0;
    size_t stillBatchCount = 0;
    /// Areas of the underlay, among the frame's `holes`, that are cleared and drawn in full: where things change.
    size_t firstHole = 0;
    size_t holeCount = 0;
    /// What the underlay holds over all that changes beneath it, apart and with its transparency, to be laid over
    /// what the holes draw again. In a frame that draws the underlay anew, it is drawn first, over a clear of
    /// nothing, from these batches, and then laid over the still batches by the batch `overlayOverStill`.
    Texture* overlay = nullptr;
    size_t firstOverlayBatch = 0;
    size_t overlayBatchCount = 0;
    std::optional<size_t> overlayOverStill;
    /// What the underlay holds under all that changes, apart: copied into the holes in place of their clear, which
    /// then leave out its drawings. In a frame that draws the underlay anew, it is kept after the first
    /// `baseStillBatchCount` still batches.
    Texture* base = nullptr;
    size_t baseStillBatchCount = 0;
};

/// The batch that lays a pass's overlay in its holes, drawn just before the batch `before` (of that pass or one
/// that draws on after it), in place of the drawings that the overlay holds.
struct OverlayInHoles {
    size_t batch;
    size_t before;
};

/// A frame of more drawings keeps no list of them: telling so many apart would cost more than keeping some could save.
inline constexpr size_t kMaxKeptPieces = 2048;

/// Where a drawing hides what is drawn before it, in clip space, largest first; the rest of them empty.
using CoverAreas = std::array<Rect, 8>;

/// One drawing's place in the frame, kept so that what stays the same from frame to frame can be told apart.
struct Piece {
    /// Equal for drawings that fill the same pixels with the same colours.
    uint64_t key = 0;
    /// In clip space, with room for the smoothed edges.
    Rect extent;
    uint32_t batch = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Whether the key holds all that its pixels depend on: they change with no time and read no mask.
    bool keepable = false;
    /// Smaller than its picture, which may yet be given mipmaps.
    bool minified = false;
    /// Where nothing drawn before it shows through; empty where that is not known.
    CoverAreas covers{};
};

/// A frame ready for the graphics device. Reused from frame to frame, so that a steady one allocates nothing.
struct FrameBatches {
    /// The vectors grow as a frame needs more, and the counts say how much of them is in use; `FitToUse` takes them
    /// back down once frames use much less.
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
    std::vector<Vec4> records;
    std::vector<Batch> batches;
    std::vector<Pass> passes;
    /// In the order drawn; only while the batcher keeps them, and at most `kMaxKeptPieces`.
    std::vector<Piece> pieces;
    /// Rectangles in pixels from the bottom left, for the passes.
    std::vector<Rect> holes;
    std::optional<OverlayInHoles> overlayInHoles;
    /// Pages that recoloured drawings show through their bakes, which the frame does not draw, and for each the most
    /// screen pixels that one of its texels would have covered: the size that the card is to hold it at.
    std::vector<std::pair<Texture*, float>> bakedPages;
};

/// Makes a buffer that is reused from frame to frame hold no more than `most`, the most that its frames have used of
/// it lately, where it holds more than twice that and the difference is worth handing back. What it holds up to
/// `most` stays. A scene's busiest frame, or a world's that is gone, would otherwise keep it at its size for the rest
/// of the run, while every later frame grows it again as far as it needs.
template <class T>
bool FitToUse(std::vector<T>& buffer, size_t most) {
    constexpr size_t kBytesWorthHandingBack = 64 << 10;
    if (buffer.capacity() <= 2 * most || (buffer.capacity() - most) * sizeof(T) < kBytesWorthHandingBack) return false;
    buffer.resize(std::min(buffer.size(), most));
    buffer.shrink_to_fit();
    return true;
}

}  // namespace Engine
