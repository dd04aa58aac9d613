#include "pack/steps/pictures/sheet_builder.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "pack/steps/pictures/atlas_layout.h"
#include "pack/steps/pictures/outline.h"
#include "pack/steps/pictures/raster.h"

namespace Pack {

using namespace Engine;

namespace {

constexpr int kPadding = 4;    ///< pixels on every side: enough for two smaller mipmap levels
constexpr int kAlignment = 4;  ///< so that no texel of those levels straddles two sprites
constexpr int kPageSide = 4096;
/// Below this, on the screen or on its page, the extra corners cost more than the fill they save. The file's pixels
/// are those of a screen 720 lines high: a sprite packed coarser (a soft glow, a beam of light) is drawn larger than
/// its page holds it, and its clear corners cost as many pixels as it is drawn at.
constexpr int kPixelsWorthAHull = 128 * 128;
/// What a skin's sprites must fill to have pages of their own: a megabyte once drawn.
constexpr int64_t kLeastPixelsOfOwnPages = 512 * 512;

Rect ToUnits(const Rect& area, float pixelsPerUnit) {
    return {area.x / pixelsPerUnit, -area.Top() / pixelsPerUnit, area.width / pixelsPerUnit,
            area.height / pixelsPerUnit};
}

PackedSprite Describe(const Drawing& drawing, const Raster& raster) {
    const Pixels& pixels = raster.pixels;
    PackedSprite sprite{.name = drawing.SpriteName(),
                        .frame = ToUnits(raster.frame, drawing.pixelsPerUnit),
                        .trimmed = ToUnits(raster.trimmed, drawing.pixelsPerUnit),
                        .border = drawing.border / drawing.pixelsPerUnit,
                        .opaque = std::ranges::all_of(pixels.data, [](auto pixel) { return pixel.a == 255; })};
    const auto toUnits = [&](Polygon polygon) {
        for (Vec2& corner : polygon) {
            corner = sprite.trimmed.PointAt({corner.x / pixels.width, 1 - corner.y / pixels.height});
        }
        return polygon;
    };
    const float drawnPixels = float(pixels.width) * float(pixels.height) / (drawing.rasterScale * drawing.rasterScale);
    const bool large = std::max(float(pixels.width * pixels.height), drawnPixels) >= kPixelsWorthAHull;
    if (!sprite.opaque && large) sprite.hull = toUnits(CoveringHull(pixels));
    // A sprite with a border may be drawn sliced to any size, and hide much behind its middle.
    if (!sprite.opaque && (large || sprite.border != Vec4(0))) {
        for (const Rect& inner : OpaqueAreas(pixels)) {
            const Polygon corners = toUnits({inner.Min(), inner.Max()});
            sprite.opaqueAreas.push_back(
                Rect::FromMinMax(glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1])));
        }
    }
    for (const Polygon& outline : SolidOutlines(pixels)) sprite.outlines.push_back(toUnits(outline));
    if (!raster.weightMasks.empty()) {
        for (const Color& color : drawing.replaceableColors) sprite.colors.push_back(ToColor32(color));
    }
    return sprite;
}

/// A sprite with its weight masks, which must share its page, side by side in rows.
class Block {
public:
    explicit Block(const Raster& raster)
        : m_raster(&raster),
          m_cell((Vec2Int(raster.pixels.width, raster.pixels.height) + 2 * kPadding + kAlignment - 1) / kAlignment *
                 kAlignment),
          m_count(1 + int(raster.weightMasks.size())),
          m_columns(std::clamp(kPageSide / m_cell.x, 1, m_count)) {}

    Vec2Int Size() const { return m_cell * Vec2Int(m_columns, (m_count + m_columns - 1) / m_columns); }

    void Paste(Pixels& page, Vec2Int corner, PackedSprite& sprite) const {
        sprite.pixels = PasteCell(page, corner, m_raster->pixels);
        for (int i = 1; i < m_count; ++i) {
            const Vec2Int cell = corner + m_cell * Vec2Int(i % m_columns, i / m_columns);
            sprite.weightMasks.push_back(PasteCell(page, cell, m_raster->weightMasks[i - 1]));
        }
    }

private:
    /// The padding repeats the edge pixels: clear round a trimmed shape, solid where it is cut off straight.
    PixelRect PasteCell(Pixels& page, Vec2Int corner, const Pixels& source) const {
        for (int row = 0; row < m_cell.y; ++row) {
            const auto* from = &source.data[size_t(std::clamp(row - kPadding, 0, source.height - 1)) * source.width];
            auto* to = std::fill_n(&page.At(corner.x, corner.y + row), kPadding, from[0]);
            to = std::copy_n(from, source.width, to);
            std::fill_n(to, m_cell.x - kPadding - source.width, from[source.width - 1]);
        }
        return {corner.x + kPadding, corner.y + kPadding, source.width, source.height};
    }

    const Raster* m_raster;
    Vec2Int m_cell;
    int m_count, m_columns;
};

void AddSharedPages(PackedSheet& sheet, const std::vector<Drawing>& drawings, const std::vector<Raster>& rasters,
                    const std::vector<size_t>& sprites) {
    std::vector<Vec2Int> sizes;
    for (const size_t sprite : sprites) sizes.push_back(Block(rasters[sprite]).Size());
    const AtlasLayout layout = AtlasLayout::Of(sizes, kPageSide);
    for (size_t index = 0; index < layout.pages.size(); ++index) {
        Pixels page = Pixels::Filled(layout.pages[index].x, layout.pages[index].y, Colors::kClear);
        float rasterScale = std::numeric_limits<float>::max();
        for (size_t i = 0; i < sprites.size(); ++i) {
            if (layout.places[i].page != int(index)) continue;
            sheet.sprites[sprites[i]].page = int(sheet.pages.size());
            Block(rasters[sprites[i]]).Paste(page, layout.places[i].corner, sheet.sprites[sprites[i]]);
            rasterScale = std::min(rasterScale, drawings[sprites[i]].rasterScale);
        }
        sheet.pages.push_back(PackedPage::Compress(page, rasterScale));
    }
}

void AddOwnPage(PackedSheet& sheet, const Pixels& pixels, float rasterScale, PackedSprite& sprite) {
    sprite.page = int(sheet.pages.size());
    sprite.pixels = {0, 0, pixels.width, pixels.height};
    sheet.pages.push_back(PackedPage::Compress(pixels, rasterScale));
}

/// For a group named "hills@Mars", "Mars"; "" for the original "hills", and for groups that no skin changes.
std::string_view SkinOf(std::string_view group) {
    const size_t at = group.find('@');
    return at == group.npos ? std::string_view() : group.substr(at + 1);
}

/// The sprites that share pages: first those that every skin shows, then those of each skin, its original colours
/// counting as one. A screen shows one skin at a time, and only the pages of sprites in use are decoded, so each
/// skin's pages are its own, unless they would be too small to be worth it.
std::vector<std::vector<size_t>> GroupBySkin(const std::vector<Drawing>& drawings, const std::vector<Raster>& rasters,
                                             const std::vector<size_t>& sprites) {
    std::set<std::string_view> recolored;
    for (const size_t sprite : sprites) {
        const std::string_view group = drawings[sprite].group;
        if (!SkinOf(group).empty()) recolored.insert(group.substr(0, group.find('@')));
    }
    std::vector<std::string> keys{"every skin"};
    std::vector<std::vector<size_t>> groups(1);
    std::vector<int64_t> pixels(1);
    for (const size_t sprite : sprites) {
        const std::string& group = drawings[sprite].group;
        const std::string key = !SkinOf(group).empty()      ? "@" + std::string(SkinOf(group))
                                : recolored.contains(group) ? "@"
                                                            : keys[0];
        const size_t index = std::ranges::find(keys, key) - keys.begin();
        if (index == keys.size()) {
            keys.push_back(key);
            groups.emplace_back();
            pixels.push_back(0);
        }
        groups[index].push_back(sprite);
        const Vec2Int size = Block(rasters[sprite]).Size();
        pixels[index] += int64_t(size.x) * size.y;
    }
    for (size_t index = groups.size() - 1; index > 0; --index) {
        if (pixels[index] >= kLeastPixelsOfOwnPages) continue;
        groups[0].insert(groups[0].end(), groups[index].begin(), groups[index].end());
        groups.erase(groups.begin() + std::ptrdiff_t(index));
    }
    std::ranges::sort(groups[0]);
    return groups;
}

/// The largest power of two at most `rasterScale`: how many times smaller than packed a page may be held on a screen
/// of a given height depends only on this.
float ScaleClass(float rasterScale) {
    float scaleClass = 1;
    while (scaleClass > rasterScale) scaleClass /= 2;
    while (scaleClass * 2 <= rasterScale) scaleClass *= 2;
    return scaleClass;
}

/// A page is held as small as its coarsest sprite allows, so a sky or a glow drawn at a quarter of the pixels would
/// keep its neighbours whole on a smaller screen. Sprites coarser than most of a group's pixels move to pages of their
/// own, one for each class of scale; finer ones stay, as the page can be held no smaller for them than for the rest.
std::vector<std::vector<size_t>> SplitByScale(const std::vector<Drawing>& drawings, const std::vector<Raster>& rasters,
                                              std::vector<std::vector<size_t>> groups) {
    std::vector<std::vector<size_t>> split;
    for (std::vector<size_t>& group : groups) {
        if (group.empty()) continue;
        std::map<float, int64_t> pixels;
        for (const size_t sprite : group) {
            const Vec2Int size = Block(rasters[sprite]).Size();
            pixels[ScaleClass(drawings[sprite].rasterScale)] += int64_t(size.x) * size.y;
        }
        const float most = std::ranges::max_element(pixels, {}, &std::pair<const float, int64_t>::second)->first;
        std::map<float, std::vector<size_t>> byClass;
        for (const size_t sprite : group)
            byClass[std::min(ScaleClass(drawings[sprite].rasterScale), most)].push_back(sprite);
        for (auto& [scaleClass, sprites] : byClass) split.push_back(std::move(sprites));
    }
    return split;
}

}  // namespace

PackedSheet BuildSheet(const SvgSheet& source) {
    PackedSheet sheet;
    std::vector<Raster> rasters;
    std::vector<size_t> sharing;
    for (const Drawing& drawing : source.drawings) {
        const Raster& raster = rasters.emplace_back(Raster::Of(drawing));
        PackedSprite& sprite = sheet.sprites.emplace_back(Describe(drawing, raster));
        const Vec2Int size = Block(raster).Size();
        const bool isOnlySprite = source.drawings.size() == 1 && raster.weightMasks.empty();
        if (!drawing.alone && !isOnlySprite && std::max(size.x, size.y) <= kPageSide) {
            sharing.push_back(rasters.size() - 1);
        } else if (raster.weightMasks.empty()) {
            AddOwnPage(sheet, raster.pixels, drawing.rasterScale, sprite);
        } else {
            throw ArtError(drawing.line, "a tile, or a picture this large, has no room for data-colors");
        }
    }
    for (const std::vector<size_t>& group :
         SplitByScale(source.drawings, rasters, GroupBySkin(source.drawings, rasters, sharing))) {
        AddSharedPages(sheet, source.drawings, rasters, group);
    }
    return sheet;
}

}  // namespace Pack
