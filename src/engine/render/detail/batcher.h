#pragma once

#include <unordered_map>

#include "engine/render/detail/frame_batches.h"
#include "engine/render/detail/recolour_atlas.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// Where a pass draws, and from which point of view.
struct PassView {
    const Camera* camera = nullptr;
    Mat4 viewProjection{1};
    /// In pixels.
    Vec2 size{1};
    Texture* target = nullptr;
    std::optional<Color> clear;
};

/// What a frame is composed for. One that is only measured is never drawn, and so leaves as they were whatever later
/// frames would draw otherwise than without it: nothing of it is made into a picture, nor counted as seen.
enum class Composing : uint8_t { ToDraw, ToMeasure };

/// The draw list: gathers triangles into as few draw calls as their order allows. Touches no OpenGL.
class Batcher final : public DrawList {
public:
    void BeginFrame(Composing composing = Composing::ToDraw);
    void BeginPass(const PassView& view);
    FrameBatches& Frame() { return m_frame; }

    /// How far the frame has come, so that what is added after it can be taken back.
    struct Mark {
        uint32_t vertexCount, indexCount;
        size_t recordCount, batchCount, passBatchCount, pieceCount;
        /// The last batch as it was, since what follows may join it.
        std::optional<Batch> lastBatch;
    };
    Mark Position() const;
    /// Takes back what was added since `mark`, in the same pass.
    void Rewind(const Mark& mark);

    using DrawList::Add;
    void Add(const Triangles& triangles, const Mat4& matrix, const Paint& paint) override;
    void PushClip(const Rect& rect, const Mat4& matrix) override;
    void PopClip() override;
    void BeginMask() override;
    void EndMask() override;
    void PopMask() override;
    const Camera* CurrentCamera() const override { return m_view.camera; }

    /// What is added from here to the next `BeginRenderer` is the shape of the sprite masks.
    void BeginSpriteMasks();
    /// Drops clips and masks left by the renderer before, and says how the sprite masks affect this one.
    void BeginRenderer(Masking masking);
    /// Lets batches join earlier ones with which they can share a draw call, where nothing between them overlaps.
    void EndFrame();
    /// Whether the frame lists its pieces, for a still layer to choose from.
    void KeepPieces(bool keep) { m_keepsPieces = keep; }
    /// Whether `later`, of the same state, may be drawn in the same call as `earlier`, which then takes it in; and
    /// where its pictures go.
    static bool TryJoin(Batch& earlier, const Batch& later, std::array<int, kPicturesPerBatch>& slots);
    /// For a whole frame, right after `BeginFrame`: draws the recoloured sprites that have kept their colours into
    /// the atlas that shows them from then on. A frame only measured neither draws them nor shows them from there: the
    /// atlas would take them as drawn, and show them from then on without them.
    void BakeRecoloured();

private:
    /// From local x and y to clip-space x, y and w.
    struct Projection {
        Vec3 x, y, origin;

        Vec3 operator()(Vec2 point) const { return x * point.x + y * point.y + origin; }
    };

    /// One call of `Add`, with its paint worked out.
    struct Drawing {
        Projection projection;
        Texture* picture = nullptr;
        Color32 tint;
        Vec4 tiling{1, 1, 0, 0};
        BatchState state;
        uint32_t record = 0;
    };

    Projection Project(const Mat4& matrix) const;
    /// The part of clip space that `rect` reaches; its size is zero or less if there is none.
    static Rect ClipSpaceExtent(const Projection& projection, const Rect& rect);
    /// Where a drawing whose vertex code moves its points may fall, in clip space: all of it, if the shader does not
    /// say how far they move.
    static Rect Reached(const Projection& projection, const Rect& shape, const Shader& shader, const Paint& paint);
    static void ApplyMaterial(Drawing& drawing, const Triangles& triangles, const Paint& paint);
    void WriteRecord(Drawing& drawing, const Triangles& triangles, const Paint& paint);
    static bool HidesWhatIsBehind(const Drawing& drawing, const Triangles& triangles);
    struct Density {
        /// Drawn smaller than it is: it may want mipmaps.
        bool minified = false;
        /// The most screen pixels that a texel covers, along either side.
        float magnification = 0;
        float minification = 0;
    };
    Density DensityOf(const Drawing& drawing, const Triangles& triangles) const;
    /// Whether the triangles are a sprite's own, which stay as they are while a frame is composed.
    static bool IsSpriteShape(const Triangles& triangles);
    /// `Extent` and `DensityOf` for a sprite's own triangles, worked out again only for another sprite, picture,
    /// tiling or scale than the drawing before: a pass over many drawings of one sprite at one scale does it once.
    Rect SpriteExtent(const Triangles& triangles);
    Density SpriteDensity(const Drawing& drawing, const Triangles& triangles);
    /// From local offsets to pixels.
    glm::mat2 ToPixels(const Projection& projection) const;
    /// The densest and the sparsest of all its triangles.
    Density DensityOfAll(const Drawing& drawing, const Triangles& triangles) const;
    void AddDensity(const Drawing& drawing, const Triangles& triangles, size_t firstIndex, Density& density) const;
    /// Gives the picture's place in the last batch, which it starts if need be.
    int Join(Drawing& drawing, float coverage);
    /// Lets a drawing with fewer weight masks than the batch it follows join it, its record given masks that change
    /// nothing. Only the drawing just recorded can grow.
    bool TakeUpMasks(Drawing& drawing, const BatchState& batch);
    /// The triangles to draw a recoloured drawing with: from the atlas, with its record and weight masks gone, once
    /// its colours have stayed the same; else as they are.
    const Triangles& Baked(Drawing& drawing, const Triangles& triangles);
    void RequestBake(const Drawing& drawing, const Sprite& sprite, int reduction);
    void StartBatch(const BatchState& state);
    void DrawIntoMask(int layer);
    void UseMask(int depth);
    void AppendGeometry(const Drawing& drawing, const Triangles& triangles, int slot);
    void Append(const Drawing& drawing, std::span<const Vertex> vertices, std::span<const uint16_t> indices, int slot);
    template <size_t kVertices, size_t kIndices>
    void Write(const Drawing& drawing, std::span<const Vertex, kVertices> vertices,
               std::span<const uint16_t, kIndices> indices, int slot);
    void AppendScratch(const Drawing& drawing, int slot);
    /// Lists what was appended since `firstIndex` and `firstVertex` as one piece, from `known` where what it holds is
    /// told by its version.
    void KeepPiece(const Drawing& drawing, const Triangles* known, const Rect& seen, const CoverAreas& covers,
                   bool minified, uint32_t firstIndex, uint32_t firstVertex);
    /// Where the drawing hides what is behind it, in clip space: none if nowhere it can tell.
    CoverAreas Covers(const Drawing& drawing, const Triangles& triangles, const Density& density) const;

    static constexpr uint32_t kNoBatch = ~0u;
    /// Where a batch's drawings may colour pixels, in clip space, as a few rectangles: a row of labels and the row of
    /// buttons under the next do not overlap, though one rectangle round each row and the next would.
    class Reach {
    public:
        /// Takes the rectangle into the first: a batch's own drawings are kept in one, as they are added.
        void Grow(const Rect& rect);
        void Add(const Rect& rect);
        void Add(const Reach& other);
        bool Overlaps(const Reach& other) const;
        /// The rectangle round all of it; empty if it has none.
        Rect Bounds() const;

    private:
        static constexpr size_t kParts = 4;
        std::array<Rect, kParts> m_parts{};
        size_t m_count = 0;
    };
    /// What the batcher knows of a batch besides what the device needs.
    struct BatchExtent {
        uint32_t firstVertex = 0, endVertex = 0;
        /// Where its drawings may colour pixels; and those of the batches that joined it.
        Reach reach;
        /// The batch that it joined, or its own; the next to join the same one; and for its own, the last to join it.
        uint32_t root = 0, next = kNoBatch, last = 0;
        /// Where its pictures are in the batch that it joined.
        std::array<int, kPicturesPerBatch> slots{};
        uint32_t oldFirstIndex = 0, newFirstIndex = 0;
    };
    /// Where a drawing may colour pixels, in clip space, within its clip.
    Rect ReachOf(const BatchState& state, const Rect& reached) const;
    /// Clips what the pass draws into mask layers to where the drawings that read them may colour pixels: a mask is
    /// read only under what it masks, and a sprite mask may be far larger.
    void ClipMaskWrites();
    void Regroup(size_t first);

    /// What was last worked out for a sprite's own triangles, in this pass.
    struct SpriteMemo {
        const Vertex* vertices = nullptr;
        Rect extent;
        /// What the density was worked out from, but for the view's size, which is the pass's.
        const Vertex* densityVertices = nullptr;
        const Texture* picture = nullptr;
        /// The tiling, the projection's axes and depth, bit for bit.
        std::array<uint32_t, 9> scale{};
        Density density;
    };

    /// The key over what triangles with a version hold, worked out once for each version and kept while frames draw
    /// them: triangles made again the same, as a canvas's are when it lays itself out again, keep the key they had.
    struct Held {
        uint64_t version;
        const void* vertices;
        const void* indices;
        const void* outline;
        size_t counts;
        bool operator==(const Held&) const = default;
    };
    struct HeldHash {
        size_t operator()(const Held& held) const;
    };
    struct Contents {
        uint64_t key;
        uint64_t lastFrame;  ///< of the batcher's own count
    };
    uint64_t ContentsOf(const Triangles& triangles);
    std::unordered_map<Held, Contents, HeldHash> m_contents;
    uint64_t m_frames = 0;

    FrameBatches m_frame;
    SpriteMemo m_spriteMemo;
    std::vector<BatchExtent> m_extents;
    std::vector<uint32_t> m_regrouped;
    PassView m_view;
    /// How far a drawing's smoothed edges and filtering may reach outside it, in clip space: worked out once a pass.
    Vec2 m_edgeMargin{0};
    /// The clip and the masks in force.
    BatchState m_state;
    std::vector<std::optional<Rect>> m_outerClips;
    Masking m_spriteMasking = Masking::None;
    int m_maskDepth = 0;
    bool m_keepsPieces = false;
    Composing m_composing = Composing::ToDraw;
    std::vector<Vertex> m_scratchVertices;
    std::vector<uint16_t> m_scratchIndices;
    RecolourAtlas m_recolourAtlas;
    Triangles m_baked;
    std::vector<Vertex> m_bakedVertices;
    CoverAreas m_bakedCovers{};
};

}  // namespace Engine
