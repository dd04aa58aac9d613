#include "engine/render/detail/recolour_atlas.h"

namespace Engine {
namespace {

/// A drawing unseen for two seconds is forgotten; its room in the atlas comes back only when all of it is emptied.
constexpr int64_t kFramesUnseenBeforeForgetting = 120;
constexpr int64_t kSweepFrames = 60;

}  // namespace

std::optional<RecolourAtlas::Baked> RecolourAtlas::Find(uint64_t key) {
    Entry& entry = m_entries[key];
    m_found = &entry;
    m_foundKey = key;
    if (entry.lastSeen != m_frame) entry.framesSame = entry.lastSeen == m_frame - 1 ? entry.framesSame + 1 : 1;
    entry.lastSeen = m_frame;
    if (!entry.baked) return std::nullopt;
    return Baked{m_atlas.Get(), entry.pageUv, entry.atlasUv, entry.reduction};
}

bool RecolourAtlas::Due(int reduction) const {
    return m_found && (!m_found->baked || m_found->reduction > reduction) && !m_found->waiting &&
           m_found->framesSame >= kFramesSameBeforeBaking && std::ssize(m_waiting) < kMostBakesAFrame;
}

bool RecolourAtlas::Request(Bake bake) {
    const Vec2Int size(bake.place.Size());
    const std::optional<Vec2Int> room = size.y <= kSize.y / 2 ? Room(size) : std::nullopt;
    if (!room) {
        // Tried again later, when the atlas may have been emptied.
        m_found->framesSame = 0;
        return false;
    }
    bake.place = Rect::FromMinMax(Vec2(*room), Vec2(*room + size));
    // A bake too coarse for the drawing is given up, and its room is had back only when the atlas is emptied.
    m_found->baked = false;
    m_found->waiting = true;
    m_found->reduction = bake.reduction;
    m_found->pageUv = bake.pageUv;
    m_found->atlasUv = Rect::FromMinMax(bake.place.Min() / Vec2(kSize), bake.place.Max() / Vec2(kSize));
    m_waiting.emplace_back(m_foundKey, std::move(bake));
    return true;
}

std::span<const RecolourAtlas::Bake> RecolourAtlas::TakeBakes() {
    ++m_frame;
    m_found = nullptr;
    m_taken.clear();
    if (m_full) {
        Reset();
    } else if (m_frame % kSweepFrames == 0) {
        Sweep();
    }
    if (m_waiting.empty()) return {};
    // Clear on the card, which holds its only copy; with mipmaps, made from the bakes, for drawings drawn small.
    if (!m_atlas) m_atlas = Texture::CreateBlank(kSize);
    for (auto& [key, bake] : m_waiting) {
        Entry& entry = m_entries[key];
        entry.waiting = false;
        entry.baked = true;
        m_taken.push_back(std::move(bake));
    }
    m_waiting.clear();
    return m_taken;
}

std::optional<Vec2Int> RecolourAtlas::Room(Vec2Int size) {
    // Each bake starts on a texel of the coarsest level.
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (m_skyline.empty()) m_skyline.push_back({0, kSize.x, 0});
    // The lowest place on the skyline where it fits, the leftmost of those: it rests on the highest span under it.
    std::optional<Vec2Int> best;
    size_t bestFirst = 0, bestEnd = 0;
    for (size_t first = 0; first < m_skyline.size() && m_skyline[first].x + size.x <= kSize.x; ++first) {
        int bottom = 0;
        size_t end = first;
        for (int reached = m_skyline[first].x; reached < m_skyline[first].x + size.x; ++end) {
            bottom = std::max(bottom, m_skyline[end].top);
            reached = m_skyline[end].x + m_skyline[end].width;
        }
        if (bottom + size.y <= kSize.y && (!best || bottom < best->y)) {
            best = Vec2Int(m_skyline[first].x, bottom);
            bestFirst = first;
            bestEnd = end;
        }
    }
    if (!best) {
        m_full = std::ranges::any_of(m_entries, [&](const auto& entry) {
            return entry.second.baked && m_frame - entry.second.lastSeen > kFramesUnseenBeforeForgetting;
        });
        return std::nullopt;
    }
    // The spans that it covers give way to its top; the last of them keeps what reaches past it.
    const Span last = m_skyline[bestEnd - 1];
    const int right = best->x + size.x;
    m_skyline.erase(m_skyline.begin() + long(bestFirst), m_skyline.begin() + long(bestEnd));
    const auto placed = m_skyline.insert(m_skyline.begin() + long(bestFirst), Span{best->x, size.x, best->y + size.y});
    if (last.x + last.width > right) m_skyline.insert(placed + 1, Span{right, last.x + last.width - right, last.top});
    return best;
}

void RecolourAtlas::Sweep() {
    const auto unseen = [&](const auto& entry) {
        return m_frame - entry.second.lastSeen > kFramesUnseenBeforeForgetting && !entry.second.waiting;
    };
    const bool anyBaked = std::ranges::any_of(m_entries, [](const auto& entry) { return entry.second.baked; });
    if (anyBaked && std::ranges::all_of(m_entries, unseen)) return Reset();
    // The baked stay listed while they hold room, so that it is known whether the room can be had back.
    std::erase_if(m_entries, [&](const auto& entry) { return !entry.second.baked && unseen(entry); });
    if (m_entries.empty() && m_waiting.empty()) m_atlas = nullptr;
}

void RecolourAtlas::Reset() {
    m_full = false;
    m_entries.clear();
    m_skyline.clear();
    m_waiting.clear();
    m_atlas = nullptr;
}

}  // namespace Engine
