/*
 * Lays labelled pictures out in rows that wrap at 1500 pixels and saves them as one PNG. A first
 * pass rasterises each drawing and places its cell. A second pass paints them, because the canvas
 * can only be made once the extent of all cells is known.
 */
#include "pack/steps/pictures/sheet_preview.h"

#include <fmt/format.h>

#include "pack/steps/pictures/preview_canvas.h"

namespace Pack {

using namespace Engine;

namespace {

constexpr float kWidth = 1500, kGap = 10, kLabelHeight = 18, kLetterWidth = 7.5f;
constexpr float kLongestOnSheet = 480, kLongestAlone = 1400;  ///< larger sprites are shown smaller

struct Cell {
    Raster raster;
    std::string label;
    float zoom;
    Vec2 corner;
};

}  // namespace

void WriteSheetPreview(const SvgSheet& sheet, const std::filesystem::path& png) {
    const float longest = sheet.drawings.size() == 1 ? kLongestAlone : kLongestOnSheet;
    std::vector<Cell> cells;
    Vec2 pen(kGap), extent(kGap);
    for (const Drawing& drawing : sheet.drawings) {
        Cell& cell = cells.emplace_back(Raster::Of(drawing));
        const Vec2 size = cell.raster.frame.Size(), units = size / drawing.pixelsPerUnit;
        cell.label = fmt::format("{} {:.3g}x{:.3g}", drawing.SpriteName(), units.x, units.y);
        cell.zoom = std::min(1.f, longest / std::max(size.x, size.y));
        const Vec2 room{std::max(size.x * cell.zoom, kLetterWidth * cell.label.size()) + kGap,
                        size.y * cell.zoom + kLabelHeight + kGap};
        // extent.y is the bottom of the lowest cell so far, gap included, so the new row overlaps
        // nothing above it.
        if (pen.x + room.x > kWidth) pen = {kGap, extent.y};
        cell.corner = pen + Vec2(0, kLabelHeight);
        extent = glm::max(extent, pen + room);
        pen.x += room.x;
    }

    PreviewCanvas canvas(extent);
    for (const auto& [raster, label, zoom, corner] : cells) {
        // The frame is measured from the pivot, so its corner leads back to it: with Min() at
        // (-50, -80) and a zoom of 0.5, the pivot is 25 right of the corner and 40 below.
        const Vec2 pivot = corner - raster.frame.Min() * zoom;
        canvas.Panel(Rect::FromMinMax(corner, corner + raster.frame.Size() * zoom));
        canvas.Draw(raster, {zoom, 0, 0, 0, zoom, 0, pivot.x, pivot.y, 1});
        canvas.Cross(pivot);
        canvas.Label(corner - Vec2(0, kGap / 2), label);
    }
    canvas.Save(png);
}

}  // namespace Pack
