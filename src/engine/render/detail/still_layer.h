#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/detail/frame_batches.h"
#include "engine/render/texture.h"

namespace Engine {

/// A number for each of a frame's keys, made anew each frame in memory that it keeps: an open table probed in line,
/// where a map of nodes had allocated and freed one for each drawing of every frame.
class KeyNumbers {
public:
    /// Empties it, with room for `count` keys.
    void Reset(size_t count);
    /// 0 for a key not in it.
    int Of(uint64_t key) const;
    void Set(uint64_t key, int number);

private:
    struct Slot {
        uint64_t key = 0;
        /// The slot is empty unless it is the table's.
        uint32_t stamp = 0;
        int number = 0;
    };
    size_t FirstSlot(uint64_t key) const { return size_t((key * 0x9e3779b97f4a7c15ull) >> m_shift); }
    /// Empty, with this many slots, a power of two.
    void Allocate(size_t slots);
    /// Keeping what it holds.
    void Grow(size_t slots);

    std::vector<Slot> m_slots;
    int m_shift = 60;
    uint32_t m_stamp = 1;
    size_t m_count = 0;
};

/// Draws what stays the same from frame to frame once, into a picture of the screen, and shows that picture in place of
/// the screen's clear: a backdrop then costs one copy a frame rather than the filling of all its layers. A drawing
/// goes into the picture once it has stayed the same for a while. Where anything else is drawn (what moves, what is
/// new, and where a drawing in the picture has gone or changed) the frame holes the picture: there it is cleared and
/// drawn in full, the picture's own drawings cut down to the hole. The picture is drawn anew when that would save
/// enough more, and not shown while the holes take too much of the screen.
class StillLayer {
public:
    /// Frames that a drawing must stay the same before it is drawn into the picture.
    static constexpr int kFramesStillBeforeKeeping = 12;
    /// The same for one drawn smaller than its picture: longer than such a picture waits for its mipmaps, so that
    /// the picture holds them.
    static constexpr int kFramesStillBeforeKeepingSmall = 40;
    /// Of the screen. Copying the picture costs about as much as filling this much of it with art.
    static constexpr float kMinKeptCoverage = 0.5f;
    /// What showing the picture costs, as a share of the screen filled with art: a copy of memory.
    static constexpr float kCopyCost = 0.15f;
    /// Of the screen that a picture in use must save more, drawn again, before it is: what has come to stay the same
    /// since, and the holes where drawings that it holds have gone.
    static constexpr float kMinGainToRedraw = 0.25f;
    /// A smaller gain that has lasted this many frames: what came to rest a moment after the picture was drawn, which
    /// would otherwise be drawn in full for as long as the screen stays as it is.
    static constexpr float kMinLastingGain = 0.05f;
    static constexpr int kFramesGainLasts = 60;
    /// Of the screen that the holes may take at most, unless drawing in them costs less than drawing all that they
    /// and the picture hold in full. In them everything is drawn as if there were no picture.
    static constexpr float kMaxHoledShare = 0.5f;
    /// Frames that a picture in use waits at most, before it is drawn anew, for drawings that are about to have stayed
    /// the same long enough to go into it, where they would be worth drawing it anew for again.
    static constexpr int kFramesAwaited = 8;
    /// Draw calls that a frame may take at most, where drawing the picture anew would add more to what the picture
    /// held, or none, takes; and frames in a row that drawing it anew may wait for that.
    static constexpr int kMostDrawCalls = 30;
    static constexpr int kFramesHeldBack = 20;
    /// Holes in a frame at most; past these, the nearest are joined.
    static constexpr size_t kMaxHoles = 24;
    /// Of the smaller of two holes that overlap, what the box round both may add to them before they are kept apart.
    static constexpr float kMostAddedJoining = 0.25f;
    /// Holes kept apart at most; past these, those that overlap are joined.
    static constexpr size_t kMostHolesApart = 2 * kMaxHoles;

    /// Of the screen that the overlay must save in the holes, where what the picture holds over all that changes
    /// beneath it would be drawn again, before it is held: a screen's worth of memory more.
    static constexpr float kMinOverlayGain = 0.1f;

    /// Frames that the picture may go unshown before it is let go: a screen's worth of memory, which a scene that
    /// changes all over, or the next one as it loads, may need more.
    static constexpr int kFramesUnshownBeforeLettingGo = 45;

    /// Takes what it can out of the frame's first pass into the screen, adding a pass that draws the picture when it
    /// must be drawn anew. `size` is that of the screen, in pixels.
    void Apply(FrameBatches& frame, Vec2Int size);
    /// Its own buffers of a frame's indices and batches, at most as large as the most that frames have used lately.
    void FitToUse(size_t mostIndices, size_t mostBatches);
    /// The picture shown in the last frame, if one was.
    const Texture* Picture() const { return m_shown ? m_picture.Get() : nullptr; }
    /// Whether it holds a picture, shown or not.
    bool HoldsPicture() const { return bool(m_picture); }
    /// The picture of what the picture holds over all that changes beneath it, apart, if the last frame laid it
    /// over its holes.
    const Texture* Overlay() const { return m_overlaid ? m_overlay.Get() : nullptr; }

private:
    /// Pieces by their place among the pass's, with their keys, extents and the share of the screen they cover.
    struct Choice {
        std::vector<uint32_t> pieces;
        std::vector<uint64_t> keys;
        std::vector<Rect> extents;
        float coverage = 0;
    };

    /// Whether it shows the picture.
    bool Choose(FrameBatches& frame, Vec2Int size);
    static int DrawCalls(const FrameBatches& frame);
    /// Keeps what drawing the picture anew changes, of the frame and of what is held, so that it can be undone.
    void Hold(const FrameBatches& frame);
    void Restore(FrameBatches& frame);
    /// The pieces that are in the picture, with holes where those it holds have gone or moved in the order.
    void Find(std::span<const Piece> pieces, Choice& found);
    /// The pieces that have stayed the same for a while; and the share of the screen of those that will be in no more
    /// than `kFramesAwaited` frames if they stay so.
    float FindStill(const FrameBatches& frame, std::span<const Piece> pieces, Choice& found) const;
    void Age(std::span<const Piece> pieces);
    void PlaceKept();
    /// Holes round every drawing on the screen but the chosen, and round `gone`, joined where they meet; whether they
    /// leave enough of the picture.
    bool Hole(const FrameBatches& frame, std::span<const Piece> pieces, const Choice& choice,
              std::span<const Rect> gone, Vec2Int size);
    void JoinHoles();
    /// In pixels filled: the copy, and the chosen and holed pieces drawn again in the holes.
    float CostInHoles(std::span<const Piece> pieces, const Choice& choice, Vec2Int size) const;
    /// Leaves out of the choice what would cost more to draw again in holes than in full.
    void Settle(const FrameBatches& frame, std::span<const Piece> pieces, Choice& choice) const;
    /// The chosen pieces from `overlayFrom` on go into the overlay, the rest into the picture's own batches, of which
    /// those before `baseTo` are kept in the base too.
    void Draw(FrameBatches& frame, size_t pass, std::span<const Piece> pieces, const Choice& choice, size_t baseTo,
              size_t overlayFrom, Vec2Int size);
    /// How many of the chosen pieces, from the first, the base can hold: those before every holed piece, if copying
    /// them into the holes saves enough; else none.
    size_t BaseEnd(std::span<const Piece> pieces, const Choice& choice, Vec2Int size) const;
    /// Whether the base held can be copied into this frame's holes in place of what it holds of `m_found`.
    bool BaseFits() const;
    /// Where the chosen pieces that can go into the overlay begin, or their count if it would not save enough: past
    /// every holed piece, at the start of a batch, and blended so that laid over one another apart they come to
    /// what they are drawn over the rest.
    size_t OverlayStart(const FrameBatches& frame, std::span<const Piece> pieces, const Choice& choice,
                        Vec2Int size) const;
    /// Which of the chosen pieces later ones hide wholly, into `m_buriedInPicture`.
    void FindBuried(std::span<const Piece> pieces, std::span<const uint32_t> chosen, Vec2Int size);
    /// Copies the chosen pieces' triangles to the frame's end, into batches of their own: the first and the count.
    std::pair<size_t, size_t> CopyBatches(FrameBatches& frame, std::span<const Piece> pieces,
                                          std::span<const uint32_t> chosen);
    /// Has the pass draw the overlay anew, of the chosen pieces.
    void DrawOverlay(FrameBatches& frame, size_t pass, std::span<const Piece> pieces, std::span<const uint32_t> chosen,
                     Vec2Int size);
    /// Whether the overlay held is of the drawings with these keys, so that a picture drawn anew can lay it over its
    /// own as it is.
    bool OverlayHeld(std::span<const uint64_t> keys) const;
    /// Whether the overlay held can be laid over this frame's holes in place of what it holds of `m_found`.
    bool OverlayFits(std::span<const Piece> pieces) const;
    /// A batch, at the frame's end, that lays the overlay over `areas` in pixels.
    size_t AddOverlayBatch(FrameBatches& frame, std::span<const Rect> areas, Vec2Int size) const;
    /// Leaves the chosen pieces out of the frame but in its holes, those before `leftOutTo` and from `leftOutFrom` on
    /// out of the holes too, and what later drawings hide of the others.
    void Leave(FrameBatches& frame, std::span<const Piece> pieces, std::span<const uint32_t> chosen, size_t leftOutTo,
               size_t leftOutFrom, Vec2Int size);
    /// The pieces drawn whole that later ones drawn whole hide in part, with the areas where they show, and those
    /// drawn again in the holes that later ones hide wholly there. `overlaid` are the pieces that the overlay holds.
    void FindHidden(const FrameBatches& frame, std::span<const Piece> pieces, std::span<const uint32_t> overlaid,
                    Vec2Int size);

    AssetRef<Texture> m_picture;
    Vec2Int m_size{0};
    Color m_clear;
    /// What the picture holds.
    Choice m_kept;
    bool m_shown = false;
    int m_framesUnshown = 0;
    /// Frames in a row that drawing the picture anew has waited for what is about to come to rest.
    int m_framesWaited = 0;
    /// Frames in a row that drawing the picture anew would have saved at least `kMinLastingGain`.
    int m_framesGaining = 0;
    /// For how many frames up to this one each piece has been drawn the same, up to the number that makes it still.
    KeyNumbers m_ages;
    KeyNumbers m_nextAges;
    /// One past where each kept key is first in `m_kept`, and for each place there the next with the same key, if any.
    KeyNumbers m_keptPlaces;
    std::vector<uint32_t> m_sameKeyAfter;
    static constexpr uint32_t kNone = ~0u;
    /// Holds, over a clear of nothing, the drawings of `m_kept` from `m_overlayFrom` on, which lie over all that
    /// changes beneath them: laid over the holes, it stands in for drawing them again there.
    AssetRef<Texture> m_overlay;
    uint32_t m_overlayFrom = kNone;
    bool m_overlaid = false;
    /// Found in this frame: where the overlay's drawings begin among `m_found`'s, and whether any of them is gone.
    uint32_t m_overlayFound = kNone;
    bool m_overlayBroken = false;
    /// For each of `m_found`'s pieces, its place in `m_kept`.
    std::vector<uint32_t> m_foundAt;
    /// Holds the screen as the first `m_baseTo` drawings of `m_kept` leave it, which lie under all that changes:
    /// copied into the holes, it stands in for their clear and for drawing those again there.
    AssetRef<Texture> m_base;
    size_t m_baseTo = 0;
    /// In pixels, this frame's; and the extents of drawings in the picture that this frame does not draw.
    std::vector<Rect> m_holes;
    std::vector<Rect> m_gone;
    /// The drawings out of the picture that this frame's holes were made for, which are cut down to them too.
    std::vector<uint32_t> m_holedPieces;
    /// Those that would have needed holes but lie wholly under opaque drawings after them: they are left out.
    std::vector<uint32_t> m_buried;
    /// A piece drawn only in some areas: the holes, or those of `m_hiddenFragments` where it shows.
    struct Cut {
        uint32_t piece;
        bool toHoles;
        uint32_t firstArea;
        uint32_t areaCount;
    };
    /// Reused from frame to frame.
    std::vector<Rect> m_covers;
    /// What later drawings hide in the holes, where what the overlay holds is laid and what is left out is drawn.
    std::vector<Rect> m_holeCovers;
    std::vector<Rect> m_fragments;
    std::vector<Rect> m_joined;
    std::vector<Rect> m_split;
    std::vector<uint32_t> m_inHoles;
    std::vector<Cut> m_cuts;
    std::vector<Rect> m_hiddenFragments;
    std::vector<Rect> m_pictureCovers;
    std::vector<bool> m_buriedInPicture;
    std::vector<uint32_t> m_copied;
    /// The chosen pieces of one of the frame's batches that follow one another, and the copy they go into.
    struct Run {
        uint32_t begin;
        uint32_t end;
        uint32_t copy;
        Rect extent;
    };
    std::vector<Run> m_runs;
    /// The frame as it was before the picture was drawn anew, and what was held then.
    struct Held {
        std::vector<Batch> batches;
        std::vector<uint32_t> indices;
        std::vector<Pass> passes;
        uint32_t vertexCount = 0;
        std::tuple<uint32_t, size_t, AssetRef<Texture>, AssetRef<Texture>, AssetRef<Texture>> kept;
    };
    Held m_held;
    int m_lastDrawCalls = 0;
    int m_framesHeldBack = 0;
    std::vector<Batch> m_copies;
    /// Reused from frame to frame.
    Choice m_found;
    Choice m_still;
    std::vector<uint32_t> m_indices;
};

}  // namespace Engine
