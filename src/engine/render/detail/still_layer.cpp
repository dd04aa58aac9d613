#include "engine/render/detail/still_layer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iterator>

#include "engine/render/detail/area_clipper.h"
#include "engine/render/detail/batcher.h"

namespace Engine {
namespace {

/// The clip space's area.
constexpr float kScreenArea = 4;

/// Where the drawings lie that are drawn after a point in the order. Past a few, the rest are held as one box round
/// them all.
class Obstacles {
public:
    void Add(const Rect& extent) {
        if (m_count < kHeld) {
            m_extents[m_count++] = extent;
        } else {
            m_rest = m_rest ? m_rest->Union(extent) : extent;
        }
    }

    bool Hit(const Rect& extent) const {
        if (m_rest && m_rest->Overlaps(extent)) return true;
        return std::any_of(m_extents.begin(), m_extents.begin() + m_count,
                           [&](const Rect& obstacle) { return obstacle.Overlaps(extent); });
    }

private:
    static constexpr size_t kHeld = 32;

    std::array<Rect, kHeld> m_extents;
    size_t m_count = 0;
    std::optional<Rect> m_rest;
};

float Coverage(const Piece& piece) { return piece.extent.width * piece.extent.height / kScreenArea; }

float Area(const Rect& rect) { return rect.width * rect.height; }

/// Copies of the picture's batches that a later run of pieces may join, back from the last.
constexpr size_t kCopiesLookedBack = 8;
/// Past so many pairs of drawings between a run and one copied since, they are taken to overlap where their runs do.
constexpr size_t kMostPairsCompared = 256;

/// Of the screen, the least that a drawing must hide to trim holes, and how many such it takes into account.
constexpr float kLeastCoverShare = 0.01f;
constexpr size_t kMostCovers = 32;
/// A drawing of more triangles than this is drawn whole, even where something later hides part of it: cutting so
/// many costs more on the processor than the pixels saved.
constexpr uint32_t kMostTrianglesToCut = 128;

/// The whole pixels that a clip-space extent touches.
Rect InPixels(const Rect& extent, Vec2Int size) {
    const Vec2 scale = Vec2(size) / 2.f;
    const Vec2 low = glm::clamp(glm::floor((extent.Min() + 1.f) * scale), Vec2(0), Vec2(size));
    const Vec2 high = glm::clamp(glm::ceil((extent.Max() + 1.f) * scale), Vec2(0), Vec2(size));
    return Rect::FromMinMax(low, glm::max(low, high));
}

/// The whole pixels wholly inside a clip-space extent.
Rect Inside(const Rect& extent, Vec2Int size) {
    if (extent.IsEmpty()) return {};
    const Vec2 scale = Vec2(size) / 2.f;
    const Vec2 low = glm::clamp(glm::ceil((extent.Min() + 1.f) * scale), Vec2(0), Vec2(size));
    const Vec2 high = glm::clamp(glm::floor((extent.Max() + 1.f) * scale), Vec2(0), Vec2(size));
    return Rect::FromMinMax(low, glm::max(low, high));
}

/// Takes `cover` out of each rectangle, leaving up to four round it.
void Subtract(const Rect& cover, std::vector<Rect>& rects) {
    for (size_t i = rects.size(); i-- > 0;) {
        const Rect rect = rects[i];
        if (!rect.Overlaps(cover)) continue;
        rects.erase(rects.begin() + long(i));
        const float bottom = std::max(rect.Bottom(), cover.Bottom()), top = std::min(rect.Top(), cover.Top());
        const auto add = [&](Vec2 low, Vec2 high) {
            if (high.x > low.x && high.y > low.y) rects.push_back(Rect::FromMinMax(low, high));
        };
        add(rect.Min(), {rect.Right(), bottom});
        add({rect.Left(), top}, rect.Max());
        add({rect.Left(), bottom}, {cover.Left(), top});
        add({cover.Right(), bottom}, {rect.Right(), top});
    }
}

/// Adds what a piece hides, as far as it is worth taking into account, to what later pieces hide.
void AddCovers(const Piece& piece, Vec2Int size, std::vector<Rect>& covers) {
    const float least = kLeastCoverShare * float(size.x) * float(size.y);
    // The whole pixels inside an area are no more than it covers: one too small for that, by more than rounding could
    // tell, is passed by at once.
    const float pixelsPerClipArea = float(size.x) * float(size.y) / 4 * 0.999f;
    for (const Rect& area : piece.covers) {
        if (covers.size() >= kMostCovers) return;
        if (area.IsEmpty() || Area(area) * pixelsPerClipArea < least) continue;
        if (const Rect cover = Inside(area, size); Area(cover) >= least) covers.push_back(cover);
    }
}

/// Two batches of the frame that something between them kept apart may share a copy where nothing chosen lies between
/// them, if the later one's pictures keep their places: its vertices are the frame's own.
bool TakeIn(Batch& copy, const Batch& next) {
    std::array<int, kPicturesPerBatch> slots{};
    Batch joined = copy;
    if (!(next.state == copy.state) || next.clearsMask || !Batcher::TryJoin(joined, next, slots)) return false;
    for (int slot = 0; slot < next.pictureCount; ++slot) {
        if (slots[size_t(slot)] != slot) return false;
    }
    copy = joined;
    return true;
}

std::span<const Piece> PiecesOf(const FrameBatches& frame, size_t firstBatch, size_t endBatch) {
    const auto inPasses = [&](const Piece& piece) { return piece.batch >= firstBatch && piece.batch < endBatch; };
    const auto first = std::ranges::find_if(frame.pieces, inPasses);
    const auto last = std::find_if_not(first, frame.pieces.end(), inPasses);
    return {first, last};
}

bool OnScreen(const FrameBatches& frame, const Piece& piece) {
    return !frame.batches[piece.batch].state.intoMask.has_value();
}

/// Vertex code may move a drawing's points anywhere, so that it cannot be cut down to a hole.
bool MayBeCut(const FrameBatches& frame, const Piece& piece) {
    const Shader* shader = frame.batches[piece.batch].state.program.shader;
    return !shader || shader->vertex.empty();
}

void Clear(auto& choice) {
    choice.pieces.clear();
    choice.keys.clear();
    choice.extents.clear();
    choice.coverage = 0;
}

}  // namespace

void KeyNumbers::Reset(size_t count) {
    // At most half full, and with at most eight times the room that the frame needs.
    const size_t wanted = std::bit_ceil(std::max<size_t>(2 * count, 16));
    if (m_slots.size() < wanted || m_slots.size() > 8 * wanted) return Allocate(wanted);
    m_count = 0;
    if (++m_stamp == 0) {
        for (Slot& slot : m_slots) slot.stamp = 0;
        m_stamp = 1;
    }
}

void KeyNumbers::Allocate(size_t slots) {
    m_slots.assign(slots, {});
    m_shift = 64 - std::countr_zero(slots);
    m_stamp = 1;
    m_count = 0;
}

void KeyNumbers::Grow(size_t slots) {
    const std::vector<Slot> old = std::exchange(m_slots, {});
    const uint32_t stamp = m_stamp;
    Allocate(slots);
    for (const Slot& slot : old) {
        if (slot.stamp == stamp) Set(slot.key, slot.number);
    }
}

int KeyNumbers::Of(uint64_t key) const {
    if (m_slots.empty()) return 0;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = FirstSlot(key);; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.stamp != m_stamp) return 0;
        if (slot.key == key) return slot.number;
    }
}

void KeyNumbers::Set(uint64_t key, int number) {
    if (2 * (m_count + 1) > m_slots.size()) Grow(std::bit_ceil(std::max<size_t>(4 * (m_count + 1), 16)));
    const size_t mask = m_slots.size() - 1;
    for (size_t i = FirstSlot(key);; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.stamp != m_stamp) {
            slot = {key, m_stamp, number};
            ++m_count;
            return;
        }
        if (slot.key == key) {
            slot.number = number;
            return;
        }
    }
}

void StillLayer::Apply(FrameBatches& frame, Vec2Int size) {
    m_shown = Choose(frame, size);
    m_lastDrawCalls = DrawCalls(frame);
    m_framesUnshown = m_shown ? 0 : m_framesUnshown + 1;
    if (m_framesUnshown >= kFramesUnshownBeforeLettingGo && m_picture) {
        m_picture = nullptr;
        m_overlay = nullptr;
        m_overlayFrom = kNone;
        m_base = nullptr;
        m_baseTo = 0;
        Clear(m_kept);
        PlaceKept();
    }
}

bool StillLayer::Choose(FrameBatches& frame, Vec2Int size) {
    const auto main = std::ranges::find_if(frame.passes, [](const Pass& pass) { return !pass.target; });
    if (main == frame.passes.end() || !main->clear || main->clear->a < 1 || frame.pieces.size() >= kMaxKeptPieces) {
        m_ages.Reset(0);
        return false;
    }
    // The passes after it that draw on into the screen without clearing it are of one picture with it.
    size_t endBatch = main->firstBatch + main->batchCount;
    for (auto next = main + 1; next != frame.passes.end() && !next->target && !next->clear; ++next) {
        endBatch = next->firstBatch + next->batchCount;
    }
    const size_t pass = size_t(main - frame.passes.begin());
    const std::span<const Piece> pieces = PiecesOf(frame, main->firstBatch, endBatch);

    const int wholeCalls = DrawCalls(frame);
    const bool keptMayFit = m_picture && m_size == size && m_clear == *main->clear && !m_kept.keys.empty();
    if (keptMayFit) Find(pieces, m_found);
    const float awaited = FindStill(frame, pieces, m_still);
    Age(pieces);

    const bool keptFits = keptMayFit && Hole(frame, pieces, m_found, m_gone, size);
    const bool worthKeeping = m_still.coverage >= kMinKeptCoverage;
    // Drawn anew, the picture would save what has come to rest since and the holes where what it holds has gone: worth
    // it when that is much, or a little that has lasted (what came to rest a moment after the picture was drawn). While
    // the picture held still serves, it waits for what is about to come to rest and would be worth drawing it anew
    // for again (a card that ends its fade a frame after the veil under it), though no longer than those could take.
    float gone = 0;
    for (const Rect& extent : m_gone) gone += Area(extent) / kScreenArea;
    const auto gain = [&] { return m_still.coverage - m_found.coverage + gone; };
    m_framesGaining = keptFits && gain() >= kMinLastingGain ? m_framesGaining + 1 : 0;
    const auto gains = [&] {
        return !keptFits || gain() >= kMinGainToRedraw ||
               (gain() >= kMinLastingGain && m_framesGaining >= kFramesGainLasts);
    };
    const bool waits = keptFits && awaited >= kMinGainToRedraw && m_framesWaited < kFramesAwaited && gains();
    m_framesWaited = waits ? m_framesWaited + 1 : 0;
    // What settling leaves out may be all that the gain was: then the picture held is as good.
    const bool mayRedraw = worthKeeping && !waits && gains();
    if (mayRedraw) Settle(frame, pieces, m_still);
    m_overlaid = false;
    // The first of the frame's pieces that the overlay laid over the holes stands in for.
    uint32_t overlaid = kNone;
    bool based = false;
    bool redrawn = false, heldBack = false;
    if (mayRedraw && m_still.coverage >= kMinKeptCoverage && gains() && Hole(frame, pieces, m_still, {}, size)) {
        Hold(frame);
        const size_t overlayFrom = OverlayStart(frame, pieces, m_still, size);
        const size_t baseTo = std::min(BaseEnd(pieces, m_still, size), overlayFrom);
        Draw(frame, pass, pieces, m_still, baseTo, overlayFrom, size);
        std::swap(m_kept, m_still);
        PlaceKept();
        m_overlayFrom = overlayFrom < m_kept.pieces.size() ? uint32_t(overlayFrom) : kNone;
        m_baseTo = baseTo;
        Leave(frame, pieces, m_kept.pieces, baseTo, overlayFrom, size);
        // A picture drawn anew adds its own draw calls to the frame's. Where that takes the frame past the most
        // that a frame may take, and the picture held, or none, would not, it waits a few frames for what still
        // changes to settle: a veil that rests a moment before it fades, or a page that fades out.
        const bool laidInHoles = m_overlayFrom != kNone && !m_holes.empty();
        const int calls = DrawCalls(frame) + int(laidInHoles);
        const int instead = keptFits ? m_lastDrawCalls : wholeCalls;
        heldBack = calls > kMostDrawCalls && instead <= kMostDrawCalls && m_framesHeldBack < kFramesHeldBack;
        if (heldBack) {
            Restore(frame);
            std::swap(m_kept, m_still);
            PlaceKept();
        } else {
            redrawn = true;
            m_framesGaining = 0;
            m_clear = *main->clear;
            if (m_overlayFrom != kNone) overlaid = m_kept.pieces[m_overlayFrom];
            based = m_baseTo > 0;
        }
        // What was held must not keep pictures that drawing anew let go.
        m_held.kept = {};
    }
    m_framesHeldBack = heldBack ? m_framesHeldBack + 1 : 0;
    if (!redrawn && keptFits) {
        Hole(frame, pieces, m_found, m_gone, size);
        size_t overlayFrom = m_found.pieces.size();
        if (OverlayFits(pieces)) {
            overlayFrom = m_overlayFound;
        } else if (const size_t start = OverlayStart(frame, pieces, m_found, size); start < overlayFrom) {
            // Something under the overlay has begun to move, or nothing was over what moves when the picture was
            // drawn: the overlay alone is drawn anew, from where it now can begin, if what it would hold is all
            // still there. The picture already shows it.
            const uint32_t last = m_foundAt.back();
            if (last + 1 == m_kept.keys.size() && last - m_foundAt[start] == m_found.pieces.size() - 1 - start) {
                DrawOverlay(frame, pass, pieces, std::span(m_found.pieces).subspan(start), size);
                m_overlayFrom = m_foundAt[start];
                overlayFrom = start;
            }
        }
        if (overlayFrom < m_found.pieces.size()) overlaid = m_found.pieces[overlayFrom];
        based = BaseFits() && m_baseTo <= overlayFrom;
        Leave(frame, pieces, m_found.pieces, based ? m_baseTo : 0, overlayFrom, size);
    } else if (!redrawn) {
        m_holes.clear();
        m_holedPieces.clear();
        m_buried.clear();
        Leave(frame, pieces, {}, 0, 0, size);
        return false;
    }
    if (overlaid != kNone && !m_holes.empty()) {
        frame.overlayInHoles = OverlayInHoles{AddOverlayBatch(frame, m_holes, size), pieces[overlaid].batch};
    }
    m_overlaid = overlaid != kNone;
    Pass& drawing = frame.passes[pass];
    if (based && !m_holes.empty()) drawing.base = m_base.Get();
    drawing.underlay = m_picture.Get();
    drawing.firstHole = frame.holes.size();
    drawing.holeCount = m_holes.size();
    frame.holes.insert(frame.holes.end(), m_holes.begin(), m_holes.end());
    return true;
}

void StillLayer::FitToUse(size_t mostIndices, size_t mostBatches) {
    Engine::FitToUse(m_indices, mostIndices);
    Engine::FitToUse(m_held.indices, mostIndices);
    Engine::FitToUse(m_held.batches, mostBatches);
    Engine::FitToUse(m_copies, mostBatches);
}

int StillLayer::DrawCalls(const FrameBatches& frame) {
    return int(std::ranges::count_if(frame.batches, [](const Batch& batch) { return batch.indexCount > 0; }));
}

void StillLayer::Hold(const FrameBatches& frame) {
    m_held.batches.assign(frame.batches.begin(), frame.batches.end());
    m_held.indices.assign(frame.indices.begin(), frame.indices.begin() + frame.indexCount);
    m_held.passes.assign(frame.passes.begin(), frame.passes.end());
    m_held.vertexCount = frame.vertexCount;
    m_held.kept = {m_overlayFrom, m_baseTo, m_picture, m_overlay, m_base};
}

void StillLayer::Restore(FrameBatches& frame) {
    frame.batches.assign(m_held.batches.begin(), m_held.batches.end());
    // What the frame's indices were swapped for as the picture was drawn may be fewer than those held.
    if (frame.indices.size() < m_held.indices.size()) frame.indices.resize(m_held.indices.size());
    std::ranges::copy(m_held.indices, frame.indices.begin());
    frame.indexCount = uint32_t(m_held.indices.size());
    frame.passes.assign(m_held.passes.begin(), m_held.passes.end());
    frame.vertexCount = m_held.vertexCount;
    std::tie(m_overlayFrom, m_baseTo, m_picture, m_overlay, m_base) = m_held.kept;
}

// Two drawings may be the same, as where a page opens over another with the same card: each is looked for in turn.
void StillLayer::PlaceKept() {
    m_keptPlaces.Reset(m_kept.keys.size());
    m_sameKeyAfter.assign(m_kept.keys.size(), kNone);
    for (auto i = uint32_t(m_kept.keys.size()); i-- > 0;) {
        if (const int later = m_keptPlaces.Of(m_kept.keys[i])) m_sameKeyAfter[i] = uint32_t(later - 1);
        m_keptPlaces.Set(m_kept.keys[i], int(i) + 1);
    }
}

void StillLayer::Age(std::span<const Piece> pieces) {
    m_nextAges.Reset(pieces.size());
    for (const Piece& piece : pieces)
        m_nextAges.Set(piece.key, std::min(m_ages.Of(piece.key) + 1, kFramesStillBeforeKeepingSmall));
    std::swap(m_ages, m_nextAges);
}

// The picture's drawings are looked for in its order; one found out of it, or not at all, leaves a hole where it was.
void StillLayer::Find(std::span<const Piece> pieces, Choice& found) {
    Clear(found);
    m_gone.clear();
    m_overlayFound = kNone;
    m_overlayBroken = false;
    m_foundAt.clear();
    uint32_t next = 0;
    const auto goneUpTo = [&](uint32_t end) {
        for (; next < end; ++next) {
            m_gone.push_back(m_kept.extents[next]);
            m_overlayBroken = m_overlayBroken || next >= m_overlayFrom;
        }
    };
    for (uint32_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const int place = piece.keepable ? m_keptPlaces.Of(piece.key) : 0;
        if (place == 0) continue;
        auto at = uint32_t(place - 1);
        while (at < next && m_sameKeyAfter[at] != kNone) at = m_sameKeyAfter[at];
        if (at < next) continue;
        goneUpTo(at);
        if (at >= m_overlayFrom && m_overlayFound == kNone) m_overlayFound = uint32_t(found.pieces.size());
        m_foundAt.push_back(at);
        found.pieces.push_back(i);
        found.keys.push_back(piece.key);
        found.extents.push_back(piece.extent);
        found.coverage += Coverage(piece);
        ++next;
    }
    goneUpTo(uint32_t(m_kept.keys.size()));
}

float StillLayer::FindStill(const FrameBatches& frame, std::span<const Piece> pieces, Choice& found) const {
    Clear(found);
    float awaited = 0;
    for (uint32_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (!piece.keepable || !MayBeCut(frame, piece)) continue;
        const int needed = piece.minified ? kFramesStillBeforeKeepingSmall : kFramesStillBeforeKeeping;
        const int frames = m_ages.Of(piece.key);
        if (frames < needed) {
            if (frames >= needed - kFramesAwaited) awaited += Coverage(piece);
            continue;
        }
        found.pieces.push_back(i);
        found.keys.push_back(piece.key);
        found.extents.push_back(piece.extent);
        found.coverage += Coverage(piece);
    }
    return awaited;
}

// A drawing left out of the picture needs a hole only if something in the picture is drawn over it; else it is drawn
// over the picture as it would be over what the picture holds. Where a later drawing hides it, it needs none: it is
// cut down to the holes, as the picture's drawings are.
bool StillLayer::Hole(const FrameBatches& frame, std::span<const Piece> pieces, const Choice& choice,
                      std::span<const Rect> gone, Vec2Int size) {
    m_holes.clear();
    m_holedPieces.clear();
    m_buried.clear();
    m_covers.clear();
    for (const Rect& extent : gone) {
        if (const Rect hole = InPixels(extent, size); !hole.IsEmpty()) m_holes.push_back(hole);
    }
    Obstacles over;
    // In pixels: what the chosen and the holed pieces fill when drawn whole, less what later drawings hide.
    float whole = 0;
    auto chosen = choice.pieces.rbegin();
    for (uint32_t i = uint32_t(pieces.size()); i-- > 0;) {
        const Piece& piece = pieces[i];
        if (chosen != choice.pieces.rend() && *chosen == i) {
            ++chosen;
            over.Add(piece.extent);
            m_fragments.assign(1, InPixels(piece.extent, size));
            for (const Rect& cover : m_covers) Subtract(cover, m_fragments);
            for (const Rect& fragment : m_fragments) whole += Area(fragment);
        } else if (OnScreen(frame, piece) && over.Hit(piece.extent)) {
            m_fragments.assign(1, InPixels(piece.extent, size));
            for (const Rect& cover : m_covers) Subtract(cover, m_fragments);
            for (const Rect& fragment : m_fragments) {
                m_holes.push_back(fragment);
                whole += Area(fragment);
            }
            // What moves under an opaque page of the picture needs no hole, and is not drawn.
            (m_fragments.empty() ? m_buried : m_holedPieces).push_back(i);
        }
        AddCovers(piece, size, m_covers);
    }
    std::ranges::reverse(m_holedPieces);
    std::ranges::reverse(m_buried);
    JoinHoles();
    float holed = 0;
    for (const Rect& hole : m_holes) holed += Area(hole);
    return holed <= kMaxHoledShare * float(size.x) * float(size.y) || CostInHoles(pieces, choice, size) < whole;
}

// Holes take much of the screen where something moves under a scene that stays the same (a sky under hills and
// houses), and the picture may still save what lies many layers deep outside them. What is left out of it is drawn
// whole either way, so only the picture's drawings and the holed ones count.
float StillLayer::CostInHoles(std::span<const Piece> pieces, const Choice& choice, Vec2Int size) const {
    float cost = kCopyCost * float(size.x) * float(size.y);
    const auto count = [&](uint32_t i) {
        const Rect reach = InPixels(pieces[i].extent, size);
        for (const Rect& hole : m_holes) {
            if (hole.Overlaps(reach)) cost += Area(hole.Intersection(reach));
        }
    };
    for (const uint32_t i : choice.pieces) count(i);
    for (const uint32_t i : m_holedPieces) count(i);
    return cost;
}

// Holing a drawing costs the picture's drawings where it lies, drawn again there; leaving out of the picture the ones
// drawn over it costs those, drawn in full. Whichever is less is done, until nothing more is left out.
void StillLayer::Settle(const FrameBatches& frame, std::span<const Piece> pieces, Choice& choice) const {
    std::vector<bool> kept(pieces.size(), false);
    for (const uint32_t i : choice.pieces) kept[i] = true;
    for (bool changed = true; changed;) {
        changed = false;
        for (uint32_t live = 0; live < pieces.size(); ++live) {
            const Rect& under = pieces[live].extent;
            if (kept[live] || !OnScreen(frame, pieces[live])) continue;
            float holing = 0, leaving = 0;
            for (uint32_t i = 0; i < pieces.size(); ++i) {
                if (!kept[i] || !pieces[i].extent.Overlaps(under)) continue;
                holing += Area(pieces[i].extent.Intersection(under)) / kScreenArea;
                if (i > live) leaving += Coverage(pieces[i]);
            }
            if (leaving == 0 || leaving >= holing) continue;
            for (uint32_t i = live + 1; i < pieces.size(); ++i) {
                if (kept[i] && pieces[i].extent.Overlaps(under)) kept[i] = false;
            }
            changed = true;
        }
    }
    std::vector<uint32_t> chosen = std::move(choice.pieces);
    const std::vector<uint64_t> keys = std::move(choice.keys);
    const std::vector<Rect> extents = std::move(choice.extents);
    Clear(choice);
    for (size_t n = 0; n < chosen.size(); ++n) {
        if (!kept[chosen[n]]) continue;
        choice.pieces.push_back(chosen[n]);
        choice.keys.push_back(keys[n]);
        choice.extents.push_back(extents[n]);
        choice.coverage += Coverage(pieces[chosen[n]]);
    }
}

// Holes must not overlap, or what is cut down to them would be drawn twice where they do. Two that overlap become
// the box round both where that adds little; else the smaller keeps only what the larger leaves of it, so that the
// holes of things that move side by side (clouds drifting past the halos of turning planets) do not grow into one
// box round them all, in which everything is drawn again.
void StillLayer::JoinHoles() {
    const auto joinOverlapping = [this] {
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < m_holes.size() && !joined; ++i) {
                for (size_t j = i + 1; j < m_holes.size(); ++j) {
                    if (!m_holes[i].Overlaps(m_holes[j])) continue;
                    m_holes[i] = m_holes[i].Union(m_holes[j]);
                    m_holes.erase(m_holes.begin() + long(j));
                    joined = true;
                    break;
                }
            }
        }
    };
    // The largest first: what lies inside them then leaves no pieces of its own.
    std::ranges::sort(m_holes, [](const Rect& a, const Rect& b) { return Area(a) > Area(b); });
    m_joined.clear();
    bool apart = true;
    for (size_t n = 0; n < m_holes.size() && apart; ++n) {
        m_split.assign(1, m_holes[n]);
        for (size_t i = 0; i < m_joined.size() && !m_split.empty(); ++i) {
            const Rect& held = m_joined[i];
            if (!held.Overlaps(m_split.front()) && m_split.size() == 1) continue;
            if (m_split.size() == 1) {
                const Rect both = held.Union(m_split.front());
                const float added =
                    Area(both) - Area(held) - Area(m_split.front()) + Area(held.Intersection(m_split.front()));
                if (added <= kMostAddedJoining * std::min(Area(held), Area(m_split.front()))) {
                    // The box may now reach others held: it is taken out and placed again.
                    m_split.front() = both;
                    m_joined.erase(m_joined.begin() + long(i));
                    i = size_t(-1);
                    continue;
                }
            }
            Subtract(held, m_split);
        }
        m_joined.insert(m_joined.end(), m_split.begin(), m_split.end());
        // Many pieces would cost more to tell apart and to cut down to than they save: the holes are joined as they
        // overlap, as many things that move among one another are.
        apart = m_joined.size() <= kMostHolesApart;
    }
    if (apart) {
        m_holes.swap(m_joined);
    } else {
        joinOverlapping();
    }
    while (m_holes.size() > kMaxHoles) {
        // Too many: the two whose joining adds least, and then any that their box reaches.
        size_t best[2] = {0, 1};
        float least = INFINITY;
        for (size_t i = 0; i < m_holes.size(); ++i) {
            for (size_t j = i + 1; j < m_holes.size(); ++j) {
                const float added = Area(m_holes[i].Union(m_holes[j])) - Area(m_holes[i]) - Area(m_holes[j]);
                if (added < least) {
                    least = added;
                    best[0] = i;
                    best[1] = j;
                }
            }
        }
        m_holes[best[0]] = m_holes[best[0]].Union(m_holes[best[1]]);
        m_holes.erase(m_holes.begin() + long(best[1]));
        joinOverlapping();
    }
}

// The chosen pieces' triangles are copied to the end, into batches that the pass draws first and then copies into the
// picture. Drawn into the screen itself, they run the programs built for it, not others for the picture. Those of the
// overlay are drawn into it first, and it is laid over the rest before the copy.
void StillLayer::Draw(FrameBatches& frame, size_t pass, std::span<const Piece> pieces, const Choice& choice,
                      size_t baseTo, size_t overlayFrom, Vec2Int size) {
    if (!m_picture || m_size != size) {
        m_picture = Texture::CreateRenderTarget(size.x, size.y, true);
        m_size = size;
    }
    if (baseTo == 0) {
        m_base = nullptr;
    } else if (!m_base || m_base->Size() != Vec2(size)) {
        m_base = Texture::CreateRenderTarget(size.x, size.y, true);
    }
    const std::span<const uint32_t> chosen(choice.pieces);
    FindBuried(pieces, chosen, size);
    const auto drawn = [&](size_t from, size_t to) {
        m_copied.clear();
        for (size_t n = from; n < to; ++n) {
            if (!m_buriedInPicture[n]) m_copied.push_back(chosen[n]);
        }
        return std::span<const uint32_t>(m_copied);
    };
    const auto [firstStill, baseCount] = CopyBatches(frame, pieces, drawn(0, baseTo));
    const size_t overCount = CopyBatches(frame, pieces, drawn(baseTo, std::min(overlayFrom, chosen.size()))).second;
    Pass& drawing = frame.passes[pass];
    drawing.firstStillBatch = firstStill;
    drawing.stillBatchCount = baseCount + overCount;
    drawing.baseStillBatchCount = baseCount;
    if (baseTo > 0) drawing.base = m_base.Get();
    if (overlayFrom >= chosen.size()) {
        m_overlay = nullptr;
        return;
    }
    if (!OverlayHeld(std::span(choice.keys).subspan(overlayFrom))) {
        DrawOverlay(frame, pass, pieces, drawn(overlayFrom, chosen.size()), size);
    }
    Rect reach;
    for (const uint32_t index : chosen.subspan(overlayFrom)) {
        const Rect extent = InPixels(pieces[index].extent, size);
        reach = reach.IsEmpty() ? extent : reach.Union(extent);
    }
    frame.passes[pass].overlayOverStill = AddOverlayBatch(frame, std::span(&reach, 1), size);
}

// A drawing of the picture wholly under later opaque ones of it (the carousel under a page's opaque backdrop) is not
// drawn into it. What hides it is drawn over it wherever it would show: in the picture, and in the holes over the base.
void StillLayer::FindBuried(std::span<const Piece> pieces, std::span<const uint32_t> chosen, Vec2Int size) {
    m_buriedInPicture.assign(chosen.size(), false);
    m_pictureCovers.clear();
    for (size_t n = chosen.size(); n-- > 0;) {
        const Piece& piece = pieces[chosen[n]];
        m_fragments.assign(1, InPixels(piece.extent, size));
        for (const Rect& cover : m_pictureCovers) Subtract(cover, m_fragments);
        m_buriedInPicture[n] = m_fragments.empty();
        AddCovers(piece, size, m_pictureCovers);
    }
}

// A run of pieces from one of the frame's batches joins an earlier copy, of the last few, where nothing copied since
// overlaps it: the rows of a list, whose buttons and labels the frame keeps apart for what moves between them, take
// one copy each for all buttons and all labels.
std::pair<size_t, size_t> StillLayer::CopyBatches(FrameBatches& frame, std::span<const Piece> pieces,
                                                  std::span<const uint32_t> chosen) {
    const size_t first = frame.batches.size();
    m_runs.clear();
    m_copies.clear();
    for (size_t n = 0; n < chosen.size();) {
        const uint32_t batch = pieces[chosen[n]].batch;
        Run run{uint32_t(n), 0, 0, pieces[chosen[n]].extent};
        for (; n < chosen.size() && pieces[chosen[n]].batch == batch; ++n) {
            run.extent = run.extent.Union(pieces[chosen[n]].extent);
        }
        run.end = uint32_t(n);
        const Batch& from = frame.batches[batch];
        size_t into = m_copies.size();
        for (size_t back = m_copies.size(), looked = 0; back-- > 0 && looked < kCopiesLookedBack; ++looked) {
            if (TakeIn(m_copies[back], from)) {
                into = back;
                break;
            }
            const auto overlaps = [&](const Run& passed) {
                if (passed.copy != back || !passed.extent.Overlaps(run.extent)) return false;
                if (size_t(passed.end - passed.begin) * (run.end - run.begin) > kMostPairsCompared) return true;
                return std::ranges::any_of(chosen.subspan(passed.begin, passed.end - passed.begin), [&](uint32_t i) {
                    return std::ranges::any_of(chosen.subspan(run.begin, run.end - run.begin),
                                               [&](uint32_t j) { return pieces[i].extent.Overlaps(pieces[j].extent); });
                });
            };
            if (std::ranges::any_of(m_runs, overlaps)) break;
        }
        if (into == m_copies.size()) {
            Batch copy = from;
            copy.clearsMask = false;
            m_copies.push_back(copy);
        }
        run.copy = uint32_t(into);
        m_runs.push_back(run);
    }
    for (uint32_t copy = 0; copy < m_copies.size(); ++copy) {
        Batch batch = m_copies[copy];
        batch.firstIndex = frame.indexCount;
        batch.indexCount = 0;
        for (const Run& run : m_runs) {
            if (run.copy != copy) continue;
            for (const uint32_t index : chosen.subspan(run.begin, run.end - run.begin)) {
                const Piece& piece = pieces[index];
                if (frame.indices.size() < frame.indexCount + piece.indexCount) {
                    frame.indices.resize(2 * (frame.indexCount + piece.indexCount));
                }
                std::copy_n(frame.indices.begin() + piece.firstIndex, piece.indexCount,
                            frame.indices.begin() + frame.indexCount);
                frame.indexCount += piece.indexCount;
                batch.indexCount += piece.indexCount;
            }
        }
        frame.batches.push_back(batch);
    }
    return {first, frame.batches.size() - first};
}

void StillLayer::DrawOverlay(FrameBatches& frame, size_t pass, std::span<const Piece> pieces,
                             std::span<const uint32_t> chosen, Vec2Int size) {
    if (!m_overlay || m_overlay->Size() != Vec2(size))
        m_overlay = Texture::CreateRenderTarget(size, {.pixelForPixel = true});
    const auto [first, count] = CopyBatches(frame, pieces, chosen);
    Pass& into = frame.passes[pass];
    into.overlay = m_overlay.Get();
    into.firstOverlayBatch = first;
    into.overlayBatchCount = count;
}

// In the holes, what lies over everything that changes is drawn again in full, layer over layer, where one copy of a
// picture of it would do: a page's dimmed backdrop and its card over a carousel that turns. Laid over one another
// apart, in a picture that starts clear, drawings that blend normally or not at all come to what they would over
// the rest; other blends do not.
size_t StillLayer::OverlayStart(const FrameBatches& frame, std::span<const Piece> pieces, const Choice& choice,
                                Vec2Int size) const {
    const size_t none = choice.pieces.size();
    if (m_holes.empty()) return none;
    size_t start = none;
    for (size_t n = choice.pieces.size(); n-- > 0;) {
        const uint32_t i = choice.pieces[n];
        const BlendMode blend = frame.batches[pieces[i].batch].state.blend;
        if (!m_holedPieces.empty() && i <= m_holedPieces.back()) break;
        if (blend != BlendMode::Normal && blend != BlendMode::Replace) break;
        if (i == 0 || pieces[i - 1].batch != pieces[i].batch) start = n;
    }
    float saved = 0;
    for (const Rect& hole : m_holes) saved -= Area(hole);
    for (size_t n = start; n < none; ++n) {
        const Rect reach = InPixels(pieces[choice.pieces[n]].extent, size);
        for (const Rect& hole : m_holes) {
            if (hole.Overlaps(reach)) saved += Area(hole.Intersection(reach));
        }
    }
    return saved >= kMinOverlayGain * float(size.x) * float(size.y) ? start : none;
}

// Under all that changes, a backdrop is drawn again in every hole over its clear: a sky under a dimmed page. A copy of
// the screen as it lies before the first drawing that is holed stands in for both.
size_t StillLayer::BaseEnd(std::span<const Piece> pieces, const Choice& choice, Vec2Int size) const {
    if (m_holes.empty() || m_holedPieces.empty()) return 0;
    const uint32_t firstHoled = m_holedPieces.front();
    size_t end = 0;
    while (end < choice.pieces.size() && choice.pieces[end] < firstHoled) ++end;
    float saved = 0;
    for (const Rect& hole : m_holes) saved -= kCopyCost * Area(hole);
    for (size_t n = 0; n < end; ++n) {
        const Rect reach = InPixels(pieces[choice.pieces[n]].extent, size);
        for (const Rect& hole : m_holes) {
            if (hole.Overlaps(reach)) saved += Area(hole.Intersection(reach));
        }
    }
    return saved >= kMinOverlayGain * float(size.x) * float(size.y) ? end : 0;
}

bool StillLayer::BaseFits() const {
    if (!m_base || m_baseTo == 0 || m_found.pieces.size() < m_baseTo || m_foundAt[m_baseTo - 1] != m_baseTo - 1) {
        return false;
    }
    return m_holedPieces.empty() || m_holedPieces.front() > m_found.pieces[m_baseTo - 1];
}

// What has come to rest since often lies under the overlay, which holds the same drawings as before.
bool StillLayer::OverlayHeld(std::span<const uint64_t> keys) const {
    if (!m_overlay || m_overlay->Size() != Vec2(m_size) || m_overlayFrom == kNone) return false;
    return std::ranges::equal(keys, std::span(m_kept.keys).subspan(m_overlayFrom));
}

bool StillLayer::OverlayFits(std::span<const Piece> pieces) const {
    if (!m_overlay || m_overlayFrom == kNone || m_overlayBroken || m_overlayFound == kNone) return false;
    const uint32_t first = m_found.pieces[m_overlayFound];
    if (!m_holedPieces.empty() && m_holedPieces.back() >= first) return false;
    return first == 0 || pieces[first - 1].batch != pieces[first].batch;
}

size_t StillLayer::AddOverlayBatch(FrameBatches& frame, std::span<const Rect> areas, Vec2Int size) const {
    Batch batch;
    batch.pictures[0] = m_overlay.Get();
    batch.pictureCount = 1;
    batch.magnification[0] = 1;
    batch.minification[0] = 1;
    batch.firstIndex = frame.indexCount;
    const Vec2 screen(size);
    for (const Rect& area : areas) {
        const uint32_t base = frame.vertexCount;
        if (frame.vertices.size() < base + 4) frame.vertices.resize(2 * (base + 4));
        if (frame.indices.size() < frame.indexCount + 6) frame.indices.resize(2 * (frame.indexCount + 6));
        for (const Vec2& corner :
             {area.Min(), Vec2(area.Right(), area.Bottom()), area.Max(), Vec2(area.Left(), area.Top())}) {
            frame.vertices[frame.vertexCount++] = {
                Vec3(corner / screen * 2.f - 1.f, 1), corner / screen, {255, 255, 255, 255}, 0};
        }
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) frame.indices[frame.indexCount++] = base + corner;
        batch.coverage += Area(area) / (screen.x * screen.y);
    }
    batch.indexCount = frame.indexCount - batch.firstIndex;
    frame.batches.push_back(batch);
    return frame.batches.size() - 1;
}

// What is drawn whole, over the picture or with none, is left out where a later drawing that is drawn whole hides it:
// such a drawing is cut down to the rest of its extent. What is drawn again in the holes is left out of them where
// later drawings hide all of it there: a page's opaque backdrop hides the scene under it in every hole.
void StillLayer::FindHidden(const FrameBatches& frame, std::span<const Piece> pieces,
                            std::span<const uint32_t> overlaid, Vec2Int size) {
    m_cuts.clear();
    m_hiddenFragments.clear();
    m_covers.clear();
    m_holeCovers.clear();
    const float least = kLeastCoverShare * float(size.x) * float(size.y);
    auto inHoles = m_inHoles.rbegin();
    auto buried = m_buried.rbegin();
    auto over = overlaid.rbegin();
    for (uint32_t i = uint32_t(pieces.size()); i-- > 0;) {
        const Piece& piece = pieces[i];
        if (inHoles != m_inHoles.rend() && *inHoles == i) {
            ++inHoles;
            const Rect reach = InPixels(piece.extent, size);
            m_fragments.clear();
            for (const Rect& hole : m_holes) {
                if (hole.Overlaps(reach)) m_fragments.push_back(hole.Intersection(reach));
            }
            for (const Rect& cover : m_holeCovers) Subtract(cover, m_fragments);
            m_cuts.push_back({i, !m_fragments.empty(), 0, m_fragments.empty() ? 0 : uint32_t(m_holes.size())});
            AddCovers(piece, size, m_holeCovers);
            continue;
        }
        if (!OnScreen(frame, piece)) continue;
        if (buried != m_buried.rend() && *buried == i) {
            ++buried;
            m_cuts.push_back({i, false, uint32_t(m_hiddenFragments.size()), 0});
            // What the overlay holds is laid over the holes.
            while (over != overlaid.rend() && *over > i) ++over;
            if (over != overlaid.rend() && *over == i) AddCovers(piece, size, m_holeCovers);
            continue;
        }
        const Rect reach = InPixels(piece.extent, size);
        float hidden = 0;
        for (const Rect& cover : m_covers) {
            if (cover.Overlaps(reach)) hidden += Area(cover.Intersection(reach));
        }
        if (hidden >= least && piece.indexCount <= 3 * kMostTrianglesToCut && MayBeCut(frame, piece)) {
            m_fragments.assign(1, reach);
            for (const Rect& cover : m_covers) Subtract(cover, m_fragments);
            m_cuts.push_back({i, false, uint32_t(m_hiddenFragments.size()), uint32_t(m_fragments.size())});
            m_hiddenFragments.insert(m_hiddenFragments.end(), m_fragments.begin(), m_fragments.end());
        }
        AddCovers(piece, size, m_covers);
        AddCovers(piece, size, m_holeCovers);
    }
    std::ranges::reverse(m_cuts);
}

// Builds the index list again, batch by batch, in the same order: each chosen piece, and each holed one, only as far
// as it falls in holes, and each hidden in part only where it shows.
void StillLayer::Leave(FrameBatches& frame, std::span<const Piece> pieces, std::span<const uint32_t> chosen,
                       size_t leftOutTo, size_t leftOutFrom, Vec2Int size) {
    leftOutFrom = std::min(leftOutFrom, chosen.size());
    leftOutTo = std::min(leftOutTo, leftOutFrom);
    m_inHoles.clear();
    std::ranges::merge(chosen.subspan(leftOutTo, leftOutFrom - leftOutTo), m_holedPieces,
                       std::back_inserter(m_inHoles));
    // What the base and the overlay hold is drawn nowhere: copied into the holes, or laid over them, they stand in
    // for it there.
    if (leftOutTo > 0 || leftOutFrom < chosen.size()) {
        m_buried.insert(m_buried.end(), chosen.begin(), chosen.begin() + long(leftOutTo));
        m_buried.insert(m_buried.end(), chosen.begin() + long(leftOutFrom), chosen.end());
        std::ranges::sort(m_buried);
    }
    FindHidden(frame, pieces, chosen.subspan(leftOutFrom), size);
    if (m_cuts.empty()) return;

    AreaClipper clipper{Vec2(size)};
    m_indices.clear();
    const auto keep = [&](uint32_t from, uint32_t to) {
        m_indices.insert(m_indices.end(), frame.indices.begin() + from, frame.indices.begin() + to);
    };
    auto next = m_cuts.begin();
    for (uint32_t index = 0; index < frame.batches.size(); ++index) {
        Batch& batch = frame.batches[index];
        const auto first = uint32_t(m_indices.size());
        uint32_t from = batch.firstIndex;
        for (; next != m_cuts.end() && pieces[next->piece].batch == index; ++next) {
            const Piece& piece = pieces[next->piece];
            keep(from, piece.firstIndex);
            const Rect reach = InPixels(piece.extent, size);
            const std::span<const uint32_t> triangles(frame.indices.data() + piece.firstIndex, piece.indexCount);
            const std::vector<Rect>& areas = next->toHoles ? m_holes : m_hiddenFragments;
            for (const Rect& area : std::span(areas).subspan(next->firstArea, next->areaCount)) {
                if (area.Overlaps(reach)) clipper.Append(frame, batch, triangles, area, m_indices);
            }
            from = piece.firstIndex + piece.indexCount;
        }
        keep(from, batch.firstIndex + batch.indexCount);
        batch.firstIndex = first;
        batch.indexCount = uint32_t(m_indices.size()) - first;
    }
    frame.indices.swap(m_indices);
    frame.indexCount = uint32_t(frame.indices.size());
}

}  // namespace Engine
