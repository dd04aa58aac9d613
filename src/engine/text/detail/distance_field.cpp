#include "engine/text/detail/distance_field.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kMargin = DistanceField::kSpread;

/// The edges that a level line crosses. It tells which of its points are inside, by the non-zero winding rule.
class ScanLine {
public:
    ScanLine(const std::vector<OutlineEdge>& outline, float y) {
        for (const auto& [start, end] : outline) {
            if ((start.y <= y) == (end.y <= y)) continue;
            m_crossings.push_back({Remap(y, start.y, end.y, start.x, end.x), end.y > start.y ? 1 : -1});
        }
    }

    bool IsInside(float x) const {
        int winding = 0;
        for (const Crossing& crossing : m_crossings) winding += crossing.x < x ? crossing.direction : 0;
        return winding != 0;
    }

private:
    struct Crossing {
        float x;
        int direction;
    };

    std::vector<Crossing> m_crossings;
};

/// Where two strokes of a letter overlap, an edge has ink on both sides and must leave no seam.
bool IsBuried(const OutlineEdge& edge, const std::vector<OutlineEdge>& outline) {
    constexpr float kProbeTexels = 0.2f;
    const Vec2 middle = (edge.start + edge.end) / 2.0f;
    const Vec2 aside = Perpendicular(Normalized(edge.end - edge.start)) * kProbeTexels;
    const auto hasInk = [&](Vec2 point) { return ScanLine(outline, point.y).IsInside(point.x); };
    return hasInk(middle + aside) && hasInk(middle - aside);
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

    std::vector<float> squaredDistances(field.size.x * field.size.y, kSpread * kSpread);
    for (const OutlineEdge& edge : outline) {
        if (!IsBuried(edge, outline)) LowerNear(edge, field, squaredDistances);
    }

    for (int y = 0; y < field.size.y; ++y) {
        const ScanLine line(outline, TexelCenter(field, 0, y).y);
        for (int x = 0; x < field.size.x; ++x) {
            const float distance = std::sqrt(squaredDistances[y * field.size.x + x]);
            const float depth = line.IsInside(TexelCenter(field, x, y).x) ? distance : -distance;
            field.texels.push_back(InverseLerp(-kSpread, kSpread, depth));
        }
    }
    return field;
}

}  // namespace Engine
