#include "engine/render/sprite.h"

#include "engine/core/runtime.h"

namespace Engine {
namespace {

constexpr int kMaxTilesPerAxis = 100;

/// A stretch of one axis of a sprite, and where it is drawn.
struct Slice {
    float from, to;
    float targetFrom, targetTo;
    /// Between the borders.
    bool middle = false;
};

/// One axis of a nine-slice.
struct SliceAxis {
    Slice whole;
    Vec2 border;
    Vec2 trimmed;
};

/// Calls `visit` with the part of `slice` that has pixels.
void VisitTrimmed(const Slice& slice, Vec2 trimmed, const auto& visit) {
    const float from = std::max(slice.from, trimmed.x), to = std::min(slice.to, trimmed.y);
    if (from > to || slice.targetTo <= slice.targetFrom) return;
    if (slice.from == slice.to) return visit(slice);
    const float scale = (slice.targetTo - slice.targetFrom) / (slice.to - slice.from);
    visit(Slice{from, to, slice.targetFrom + (from - slice.from) * scale, slice.targetTo - (slice.to - to) * scale,
                slice.middle});
}

void VisitTiles(const Slice& middle, float tileScale, const auto& visit) {
    const float length = middle.targetTo - middle.targetFrom;
    const float tile = std::max((middle.to - middle.from) * tileScale, length / kMaxTilesPerAxis);
    for (int i = 0; float(i) * tile < length; ++i) {
        const float start = float(i) * tile, end = std::min(float(i + 1) * tile, length);
        visit(Slice{middle.from, middle.from + (middle.to - middle.from) * (end - start) / tile,
                    middle.targetFrom + start, middle.targetFrom + end, true});
    }
}

/// Borders that do not fit shrink together.
float BorderScale(const SliceAxis& axis, float borderScale) {
    const float borders = axis.border.x + axis.border.y;
    return borders > 0 ? std::min(borderScale, (axis.whole.targetTo - axis.whole.targetFrom) / borders) : 0;
}

Slice Middle(const SliceAxis& axis, float scale) {
    const Slice& whole = axis.whole;
    const float from = whole.from + axis.border.x;
    return {from, std::max(from, whole.to - axis.border.y), whole.targetFrom + axis.border.x * scale,
            whole.targetTo - axis.border.y * scale, true};
}

void VisitSlices(const SliceAxis& axis, float borderScale, float tileScale, const auto& visit) {
    const auto trimmed = [&](const Slice& slice) { VisitTrimmed(slice, axis.trimmed, visit); };
    const Slice& whole = axis.whole;
    const Slice middle = Middle(axis, BorderScale(axis, borderScale));

    trimmed({whole.from, middle.from, whole.targetFrom, middle.targetFrom});
    tileScale > 0 ? VisitTiles(middle, tileScale, trimmed) : trimmed(middle);
    trimmed({middle.to, whole.to, middle.targetTo, whole.targetTo});
}

/// Where a stretch of the picture from `low` to `high` along one axis is drawn. A repeated middle shows each of its
/// points many times over, and only the whole of it is known to be drawn from the whole of it.
std::pair<float, float> Placed(const SliceAxis& axis, float borderScale, bool tiled, float low, float high) {
    const float scale = BorderScale(axis, borderScale);
    const Slice middle = Middle(axis, scale);
    const auto before = [&](float at) { return axis.whole.targetFrom + (at - axis.whole.from) * scale; };
    const auto after = [&](float at) { return middle.targetTo + (at - middle.to) * scale; };
    const auto inside = [&](float at) {
        return middle.targetFrom +
               (at - middle.from) * (middle.targetTo - middle.targetFrom) / (middle.to - middle.from);
    };
    const float from = low <= middle.from ? before(low)
                       : low >= middle.to ? after(low)
                       : tiled            ? middle.targetTo
                                          : inside(low);
    const float to = high >= middle.to     ? after(high)
                     : high <= middle.from ? before(high)
                     : tiled               ? middle.targetFrom
                                           : inside(high);
    return {std::max(from, axis.whole.targetFrom), std::min(to, axis.whole.targetTo)};
}

SliceAxis AxisOf(const Sprite& sprite, const Rect& target, int i) {
    return {{sprite.Frame().Min()[i], sprite.Frame().Max()[i], target.Min()[i], target.Max()[i]},
            {sprite.Border()[i], sprite.Border()[i + 2]},
            {sprite.Trimmed().Min()[i], sprite.Trimmed().Max()[i]}};
}

}  // namespace

void ColorSubstitution::Describe(Type<ColorSubstitution>& type) {
    type.Field("originalColor", &ColorSubstitution::originalColor);
    type.Field("newColor", &ColorSubstitution::newColor);
}

AssetRef<Sprite> Sprite::Create(AssetRef<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    const Vec2 size = texture->Size() / pixelsPerUnit;
    const Rect frame = Rect::FromMinMax(-pivot * size, (1.f - pivot) * size);
    AssetRef<Sprite> sprite = MakeAsset<Sprite>();
    sprite->SetName(texture->Name());
    sprite->Assign(texture, {.pixels = {0, 0, texture->Width(), texture->Height()}, .frame = frame, .trimmed = frame});
    return sprite;
}

void Sprite::Assign(AssetRef<Texture> page, PackedSprite layout, AssetRef<Asset> sheet, Vec2 layoutPageSize) {
    m_sheet = std::move(sheet);
    m_page = std::move(page);
    m_layout = std::move(layout);
    m_layoutPageSize = layoutPageSize == Vec2(0) && m_page ? m_page->Size() : layoutPageSize;
    m_ownTexture = nullptr;
    m_vertices.clear();
    m_indices.clear();
    if (Trimmed().IsEmpty()) return;

    const Rect& quad = Trimmed();
    const std::vector<Vec2> corners = {quad.Min(), quad.PointAt({1, 0}), quad.Max(), quad.PointAt({0, 1})};
    for (const Vec2& point : m_layout.hull.empty() ? corners : m_layout.hull)
        m_vertices.push_back({point, UvAt(point)});
    for (uint16_t i = 2; i < m_vertices.size(); ++i) m_indices.insert(m_indices.end(), {0, uint16_t(i - 1), i});
}

AssetRef<Texture> Sprite::AsTexture() {
    if (!m_ownTexture) {
        m_ownTexture = MakeAsset<Texture>();
        m_ownTexture->SetName(Name());
        CutOutInto(*m_ownTexture);
    }
    return m_ownTexture;
}

void Sprite::CutOutInto(Texture& texture) const {
    // On a page held smaller than it was packed, the layout's pixels shrink with it.
    const Vec2 shrink = m_layoutPageSize.x > 0 ? m_page->Size() / m_layoutPageSize : Vec2(1);
    const PixelRect& packed = m_layout.pixels;
    const Vec2Int low(glm::floor(Vec2(packed.x, packed.y) * shrink));
    const Vec2Int high(glm::ceil(Vec2(packed.x + packed.width, packed.y + packed.height) * shrink));
    const PixelRect onPage{low.x, low.y, high.x - low.x, high.y - low.y};
    // A sheet's lengths are finite and near (see PackedSheet::Decode), but one from outside may still hold a sliver
    // of a trimmed size. Clamped as floats, the pixel counts fit an int.
    constexpr Vec2 kMost(Pixels::kMaxSide);
    const Vec2 density =
        Trimmed().IsEmpty() ? Vec2(0) : glm::min(Vec2(onPage.width, onPage.height) / Trimmed().Size(), kMost);
    const Vec2Int size(glm::clamp(glm::round(Size() * density), Vec2(1), kMost));
    const Vec2Int margin(glm::clamp(
        glm::round(Vec2(Trimmed().x - Frame().x, Frame().Top() - Trimmed().Top()) * density), -kMost, kMost));
    // Made smaller, it is cut from the page made smaller at the same place, to within a pixel: the part of the page
    // that it shows, and where that part's corner lies in it.
    const auto place = [=](int reduction) {
        const Vec2Int from = Vec2Int(onPage.x, onPage.y) / reduction;
        const Vec2Int to = (Vec2Int(onPage.x + onPage.width, onPage.y + onPage.height) + reduction - 1) / reduction;
        const Vec2Int corner =
            Vec2Int(glm::floor(Vec2(Vec2Int(onPage.x, onPage.y) - margin) / float(reduction))) - from;
        return Texture::Placement{{from.x, from.y, to.x - from.x, to.y - from.y}, -corner};
    };
    const auto cutOut = [=, page = m_page->Source()](int reduction) {
        const auto [part, at] = place(reduction);
        return page(reduction).Cropped(part).Cropped({-at.x, -at.y, size.x / reduction, size.y / reduction});
    };
    texture.SetSource(size, cutOut, {.repeat = true}, m_page->ExpectedReduction());
    if (!Runtime::Options().drawn) return;
    // Cut out to be drawn, often as its scene opens: at once from its page, if the card holds it or it holds pixels
    // decoded ahead; otherwise decoded ahead itself, so that no frame waits for its page.
    if (!texture.CutOnCard(*m_page, place) && !texture.CutFromPixelsHeld(*m_page, place)) texture.PrefetchSmall();
}

Bounds Sprite::GetBounds() const { return Bounds::FromRect(Frame()); }

Vec2 Sprite::UvAt(Vec2 point) const {
    const PixelRect& pixels = m_layout.pixels;
    const Vec2 corner(pixels.x, m_layoutPageSize.y - float(pixels.y + pixels.height));
    const Vec2 fraction = (point - Trimmed().Min()) / Trimmed().Size();
    return (corner + fraction * Vec2(pixels.width, pixels.height)) / m_layoutPageSize;
}

void Sprite::AppendSliced(const Rect& target, float borderScale, float tileScale, std::vector<Vertex>& vertices,
                          std::vector<uint16_t>& indices, bool withMiddle) const {
    if (Trimmed().IsEmpty() || target.IsEmpty()) return;
    VisitSlices(AxisOf(*this, target, 1), borderScale, tileScale, [&](const Slice& y) {
        VisitSlices(AxisOf(*this, target, 0), borderScale, tileScale, [&](const Slice& x) {
            if (!withMiddle && x.middle && y.middle) return;
            for (const uint16_t corner : kQuadIndices) indices.push_back(uint16_t(vertices.size() + corner));
            vertices.insert(vertices.end(), {{{x.targetFrom, y.targetFrom}, UvAt({x.from, y.from})},
                                             {{x.targetTo, y.targetFrom}, UvAt({x.to, y.from})},
                                             {{x.targetTo, y.targetTo}, UvAt({x.to, y.to})},
                                             {{x.targetFrom, y.targetTo}, UvAt({x.from, y.to})}});
        });
    });
}

void Sprite::AppendSlicedOpaqueAreas(const Rect& target, float borderScale, bool tiled, std::vector<Rect>& areas,
                                     bool withMiddle) const {
    if (withMiddle) AppendOpaqueAreas(target, borderScale, true, tiled, areas);
}

void Sprite::AppendStretchedOpaqueAreas(const Rect& target, std::vector<Rect>& areas) const {
    AppendOpaqueAreas(target, 0, false, false, areas);
}

void Sprite::AppendOpaqueAreas(const Rect& target, float borderScale, bool sliced, bool tiled,
                               std::vector<Rect>& areas) const {
    if (Trimmed().IsEmpty() || target.IsEmpty()) return;
    SliceAxis x = AxisOf(*this, target, 0), y = AxisOf(*this, target, 1);
    if (!sliced) x.border = y.border = Vec2(0);
    for (const Rect& area : IsOpaque() ? std::span(&Trimmed(), 1) : OpaqueAreas()) {
        const auto [left, right] = Placed(x, borderScale, tiled, area.Left(), area.Right());
        const auto [bottom, top] = Placed(y, borderScale, tiled, area.Bottom(), area.Top());
        if (left < right && bottom < top) areas.push_back(Rect::FromMinMax({left, bottom}, {right, top}));
    }
}

}  // namespace Engine
