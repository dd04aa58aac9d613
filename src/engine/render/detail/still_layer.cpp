#include "engine/render/detail/still_layer.h"

#include <algorithm>

namespace Engine {
namespace {

/// The clip space's area.
constexpr float kScreenArea = 4;

/// Where the drawings lie that stay in their place in the order, so that nothing drawn after them and under them can
/// go below them. Past a few, the rest are held as one box round them all.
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

std::span<const Piece> PiecesOf(const FrameBatches& frame, const Pass& pass) {
    const auto inPass = [&](const Piece& piece) {
        return piece.batch >= pass.firstBatch && piece.batch < pass.firstBatch + pass.batchCount;
    };
    const auto first = std::ranges::find_if(frame.pieces, inPass);
    const auto last = std::find_if_not(first, frame.pieces.end(), inPass);
    return {first, last};
}

void Clear(auto& choice) {
    choice.pieces.clear();
    choice.keys.clear();
    choice.coverage = 0;
}

}  // namespace

void StillLayer::Apply(FrameBatches& frame, Vec2Int size) {
    m_shown = Choose(frame, size);
    m_framesUnshown = m_shown ? 0 : m_framesUnshown + 1;
    if (m_framesUnshown >= kFramesUnshownBeforeLettingGo && m_picture) {
        m_picture = nullptr;
        Clear(m_kept);
    }
}

bool StillLayer::Choose(FrameBatches& frame, Vec2Int size) {
    const auto main = std::ranges::find_if(frame.passes, [](const Pass& pass) { return !pass.target; });
    if (main == frame.passes.end() || !main->clear || main->clear->a < 1 || frame.pieces.size() >= kMaxKeptPieces) {
        m_ages.clear();
        return false;
    }
    const size_t pass = size_t(main - frame.passes.begin());
    const std::span<const Piece> pieces = PiecesOf(frame, *main);

    const bool keptFits = m_picture && m_size == size && m_clear == *main->clear && !m_kept.keys.empty() &&
                          Find(pieces, m_kept.keys, m_found);
    FindStill(pieces, m_still);
    Age(pieces);

    const bool worthKeeping = m_still.coverage >= kMinKeptCoverage;
    if (worthKeeping && (!keptFits || m_still.coverage >= m_kept.coverage + kMinGainToRedraw)) {
        m_clear = *main->clear;
        Draw(frame, pass, pieces, m_still, size);
        std::swap(m_kept, m_still);
    } else if (keptFits) {
        m_kept.pieces.swap(m_found.pieces);
    } else {
        return false;
    }
    Leave(frame, pieces, m_kept);
    frame.passes[pass].underlay = m_picture.Get();
    return true;
}

void StillLayer::Age(std::span<const Piece> pieces) {
    m_nextAges.clear();
    for (const Piece& piece : pieces) {
        const auto found = m_ages.find(piece.key);
        m_nextAges[piece.key] = found == m_ages.end() ? 1 : std::min(found->second + 1, kFramesStillBeforeKeepingSmall);
    }
    std::swap(m_ages, m_nextAges);
}

bool StillLayer::Find(std::span<const Piece> pieces, const std::vector<uint64_t>& keys, Choice& found) const {
    Clear(found);
    Obstacles obstacles;
    for (uint32_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (found.keys.size() < keys.size() && piece.keepable && piece.key == keys[found.keys.size()] &&
            !obstacles.Hit(piece.extent)) {
            found.pieces.push_back(i);
            found.keys.push_back(piece.key);
            found.coverage += Coverage(piece);
        } else {
            obstacles.Add(piece.extent);
        }
    }
    return found.keys.size() == keys.size();
}

void StillLayer::FindStill(std::span<const Piece> pieces, Choice& found) const {
    Clear(found);
    Obstacles obstacles;
    for (uint32_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const auto age = m_ages.find(piece.key);
        const int needed = piece.minified ? kFramesStillBeforeKeepingSmall : kFramesStillBeforeKeeping;
        const bool still = age != m_ages.end() && age->second >= needed;
        if (piece.keepable && still && !obstacles.Hit(piece.extent)) {
            found.pieces.push_back(i);
            found.keys.push_back(piece.key);
            found.coverage += Coverage(piece);
        } else {
            obstacles.Add(piece.extent);
        }
    }
}

// The chosen pieces' triangles are copied to the end, into batches that the pass draws first and then copies into the
// picture. Drawn into the screen itself, they run the programs built for it, not others for the picture.
void StillLayer::Draw(FrameBatches& frame, size_t pass, std::span<const Piece> pieces, const Choice& choice,
                      Vec2Int size) {
    if (!m_picture || m_size != size) {
        m_picture = Texture::CreateRenderTarget(size.x, size.y);
        m_size = size;
    }
    Pass& drawing = frame.passes[pass];
    drawing.firstStillBatch = frame.batches.size();
    drawing.stillBatchCount = 0;
    std::optional<uint32_t> lastBatch;
    for (const uint32_t index : choice.pieces) {
        const Piece& piece = pieces[index];
        if (lastBatch != piece.batch) {
            Batch copy = frame.batches[piece.batch];
            copy.clearsMask = false;
            copy.firstIndex = frame.indexCount;
            copy.indexCount = 0;
            frame.batches.push_back(copy);
            ++drawing.stillBatchCount;
            lastBatch = piece.batch;
        }
        if (frame.indices.size() < frame.indexCount + piece.indexCount) {
            frame.indices.resize(2 * (frame.indexCount + piece.indexCount));
        }
        std::copy_n(frame.indices.begin() + piece.firstIndex, piece.indexCount,
                    frame.indices.begin() + frame.indexCount);
        frame.indexCount += piece.indexCount;
        frame.batches.back().indexCount += piece.indexCount;
    }
}

// Closes the gaps that the chosen pieces leave in the index list. Batches and their indices run in the same order.
void StillLayer::Leave(FrameBatches& frame, std::span<const Piece> pieces, const Choice& choice) {
    uint32_t kept = 0;
    const auto keep = [&](uint32_t from, uint32_t to) {
        if (from != kept)
            std::copy(frame.indices.begin() + from, frame.indices.begin() + to, frame.indices.begin() + kept);
        kept += to - from;
    };
    auto next = choice.pieces.begin();
    for (uint32_t index = 0; index < frame.batches.size(); ++index) {
        Batch& batch = frame.batches[index];
        const uint32_t first = kept, end = batch.firstIndex + batch.indexCount;
        uint32_t from = batch.firstIndex;
        for (; next != choice.pieces.end() && pieces[*next].batch == index; ++next) {
            keep(from, pieces[*next].firstIndex);
            from = pieces[*next].firstIndex + pieces[*next].indexCount;
        }
        keep(from, end);
        batch.firstIndex = first;
        batch.indexCount = kept - first;
    }
    frame.indexCount = kept;
}

}  // namespace Engine
