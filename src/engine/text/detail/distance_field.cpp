#include "engine/text/detail/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

constexpr float kMargin = DistanceField::kSpread;

/// Where a level line crosses an edge that it crosses, and which way the edge goes.
struct Crossing {
    float x;
    int direction;
};

bool Crosses(const OutlineEdge& edge, float y) { return (edge.start.y <= y) != (edge.end.y <= y); }

Crossing CrossingOf(const OutlineEdge& edge, float y) {
    return {Remap(y, edge.start.y, edge.end.y, edge.start.x, edge.end.x), edge.end.y > edge.start.y ? 1 : -1};
}

/// The edges of an outline by the rows of texels that their heights span, so that a level line looks only at those
/// that may cross it.
class EdgesByRow {
public:
    explicit EdgesByRow(const std::vector<OutlineEdge>& outline) : m_outline(outline) {
        float low = outline.front().start.y, high = low;
        for (const OutlineEdge& edge : outline) {
            low = std::min({low, edge.start.y, edge.end.y});
            high = std::max({high, edge.start.y, edge.end.y});
        }
        m_first = int(std::floor(low));
        m_rows.resize(size_t(int(std::floor(high)) - m_first + 1));
        for (uint32_t index = 0; index < outline.size(); ++index) {
            const OutlineEdge& edge = outline[index];
            const int top = int(std::floor(std::max(edge.start.y, edge.end.y)));
            for (int row = int(std::floor(std::min(edge.start.y, edge.end.y))); row <= top; ++row) {
                m_rows[size_t(row - m_first)].push_back(index);
            }
        }
    }

    /// Calls `visit` with each edge that the level line at `y` crosses.
    template <class Visit>
    void ForEachCrossing(float y, Visit visit) const {
        const int row = int(std::floor(y)) - m_first;
        if (row < 0 || row >= int(m_rows.size())) return;
        for (const uint32_t index : m_rows[size_t(row)]) {
            if (Crosses(m_outline[index], y)) visit(CrossingOf(m_outline[index], y));
        }
    }

private:
    const std::vector<OutlineEdge>& m_outline;
    int m_first = 0;
    std::vector<std::vector<uint32_t>> m_rows;
};

/// Whether a point has ink, by the non-zero winding rule: the edges that its level line crosses to its left.
bool HasInk(const EdgesByRow& edges, Vec2 point) {
    int winding = 0;
    edges.ForEachCrossing(point.y,
                          [&](const Crossing& crossing) { winding += crossing.x < point.x ? crossing.direction : 0; });
    return winding != 0;
}

/// The crossings of a level line from left to right, which tell the points of a row of texels inside in one sweep.
class ScanLine {
public:
    ScanLine(const EdgesByRow& edges, float y) {
        edges.ForEachCrossing(y, [this](const Crossing& crossing) { m_crossings.push_back(crossing); });
        std::ranges::sort(m_crossings, {}, &Crossing::x);
    }

    /// For points from left to right.
    bool IsInside(float x) {
        for (; m_passed < m_crossings.size() && m_crossings[m_passed].x < x; ++m_passed) {
            m_winding += m_crossings[m_passed].direction;
        }
        return m_winding != 0;
    }

private:
    std::vector<Crossing> m_crossings;
    size_t m_passed = 0;
    int m_winding = 0;
};

/// Where two strokes of a letter overlap, an edge has ink on both sides and must leave no seam.
bool IsBuried(const OutlineEdge& edge, const EdgesByRow& edges) {
    constexpr float kProbeTexels = 0.2f;
    const Vec2 middle = (edge.start + edge.end) / 2.0f;
    const Vec2 aside = Perpendicular(Normalized(edge.end - edge.start)) * kProbeTexels;
    return HasInk(edges, middle + aside) && HasInk(edges, middle - aside);
}

DistanceField FrameAround(const std::vector<OutlineEdge>& outline) {
    Vec2 min = outline.front().start;
    Vec2 max = min;
    for (const OutlineEdge& edge : outline) {
        min = glm::min(min, edge.end);
        max = glm::max(max, edge.end);
    }
    const Vec2Int origin = glm::floor(min - kMargin);
    return {origin, Vec2Int(glm::ceil(max + kMargin)) - origin};
}

Vec2 TexelCenter(const DistanceField& field, int x, int y) { return Vec2(field.origin + Vec2Int(x, y)) + 0.5f; }

void LowerNear(const OutlineEdge& edge, const DistanceField& field, std::vector<float>& squaredDistances) {
    const Vec2Int low = glm::max(Vec2Int(glm::min(edge.start, edge.end) - Vec2(field.origin) - kMargin), 0);
    const Vec2Int high =
        glm::min(Vec2Int(glm::max(edge.start, edge.end) - Vec2(field.origin) + kMargin) + 1, field.size);
    const Vec2 along = edge.end - edge.start;
    const float squaredLength = std::max(SquaredLength(along), kVectorTolerance);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 offset = TexelCenter(field, x, y) - edge.start;
            float& nearest = squaredDistances[y * field.size.x + x];
            nearest = std::min(nearest, SquaredLength(offset - along * Clamp01(Dot(offset, along) / squaredLength)));
        }
    }
}

}  // namespace

DistanceField DistanceField::Of(const std::vector<OutlineEdge>& outline) {
    if (outline.empty()) return {};
    DistanceField field = FrameAround(outline);

    const EdgesByRow edges(outline);
    std::vector<float> squaredDistances(field.size.x * field.size.y, kSpread * kSpread);
    for (const OutlineEdge& edge : outline) {
        if (!IsBuried(edge, edges)) LowerNear(edge, field, squaredDistances);
    }

    field.texels.reserve(squaredDistances.size());
    for (int y = 0; y < field.size.y; ++y) {
        ScanLine line(edges, TexelCenter(field, 0, y).y);
        for (int x = 0; x < field.size.x; ++x) {
            const float distance = std::sqrt(squaredDistances[y * field.size.x + x]);
            const float depth = line.IsInside(TexelCenter(field, x, y).x) ? distance : -distance;
            field.texels.push_back(InverseLerp(-kSpread, kSpread, depth));
        }
    }
    return field;
}

}  // namespace Engine
