#include "pack/steps/pictures/raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

#include "engine/render/sprite_sheet_format.h"

namespace Pack {

using namespace Engine;

namespace {

constexpr int kLongestSide = 4096;      ///< pixels: what every device can hold in a texture
constexpr float kInkMargin = 2;         ///< SVG pixels searched round what the renderer reports
constexpr float kFilterMargin = 0.5f;   ///< of the size: blurs reach beyond what the renderer reports
constexpr int kSoftEdgePixels = 2;      ///< clear pixels kept round the ink, so that turned edges stay smooth
constexpr float kShortestBlock = 600;   ///< SVG pixels: what is smaller may well be turned
constexpr float kLongestSearch = 8192;  ///< pixels

/// A rectangle of the file, and how many pixels cover it.
struct Grid {
    Rect area;
    Vec2Int size;

    Vec2 PixelSize() const { return area.Size() / Vec2(size); }

    Grid Part(const PixelRect& rect) const {
        const Vec2 corner = area.Min() + Vec2(rect.x, rect.y) * PixelSize();
        return {Rect::FromMinMax(corner, corner + Vec2(rect.width, rect.height) * PixelSize()),
                {rect.width, rect.height}};
    }
};

using Document = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

void ThrowIfSet(GError* error, const Drawing& drawing) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw ArtError(drawing.line, message);
}

Document Open(const Drawing& drawing, std::string_view svg) {
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                      g_object_unref);
    ThrowIfSet(error, drawing);
    return document;
}

/// Holds all that is drawn, and may hold more: clipping is not taken into account.
Rect ReachOf(const Drawing& drawing) {
    const RsvgRectangle viewport{0, 0, drawing.viewport.x, drawing.viewport.y};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Open(drawing, drawing.svg).get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowIfSet(error, drawing);
    return {float(ink.x), float(ink.y), float(ink.width), float(ink.height)};
}

/// The grid is made the viewport of an outer document, because the renderer cuts whatever is translucent, masked or
/// filtered off at the outermost viewport.
Pixels Render(const Drawing& drawing, std::string_view svg, const Grid& grid) {
    const Document document =
        Open(drawing, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" )"
                                  R"(preserveAspectRatio="none">{}</svg>)",
                                  grid.area.x, grid.area.y, grid.area.width, grid.area.height, svg));
    Pixels pixels = Pixels::Filled(grid.size.x, grid.size.y, Colors::kClear);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(&pixels.data[0].r, CAIRO_FORMAT_ARGB32, pixels.width,
                                                                   pixels.height, pixels.width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(pixels.width), double(pixels.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(document.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    ThrowIfSet(error, drawing);
    for (Color32& pixel : pixels.data) std::swap(pixel.r, pixel.b);
    return pixels;
}

void CheckSize(const Drawing& drawing, Vec2 size, float longest) {
    if (size.x <= longest && size.y <= longest) return;
    throw ArtError(drawing.line, fmt::format("this picture would be {:.0f} x {:.0f} pixels, and {} is the most: lower "
                                             "its data-scale, or cut it with data-frame",
                                             size.x, size.y, kLongestSide));
}

/// A frame is covered exactly; otherwise the pivot lies on a pixel's corner.
Grid GridToSearch(const Drawing& drawing) {
    const float scale = drawing.rasterScale;
    if (drawing.frame) {
        const Vec2 size = glm::max(glm::round(drawing.frame->Size() * scale), Vec2(1));
        CheckSize(drawing, size, kLongestSearch);
        return {*drawing.frame, size};
    }
    Rect reach = ReachOf(drawing);
    const bool filtered = drawing.svg.find("filter") != std::string::npos;
    reach = reach.Expanded(kInkMargin + kSoftEdgePixels / scale +
                           (filtered ? kFilterMargin * std::max(reach.width, reach.height) : 0));
    const Vec2 low = glm::floor((reach.Min() - drawing.pivot) * scale);
    const Vec2 high = glm::ceil((reach.Max() - drawing.pivot) * scale);
    CheckSize(drawing, high - low, kLongestSearch);
    return {Rect::FromMinMax(drawing.pivot + low / scale, drawing.pivot + high / scale), high - low};
}

/// The smallest rectangle that holds every pixel that shows.
PixelRect InkOf(const Pixels& pixels) {
    int left = pixels.width, right = 0, top = pixels.height, bottom = 0;
    for (int y = 0; y < pixels.height; ++y) {
        int first = 0, end = pixels.width;
        while (first < end && pixels.At(first, y).a == 0) ++first;
        if (first == end) continue;
        while (pixels.At(end - 1, y).a == 0) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

PixelRect WithSoftEdge(const PixelRect& ink, Vec2Int limit) {
    const int left = std::max(0, ink.x - kSoftEdgePixels), top = std::max(0, ink.y - kSoftEdgePixels);
    return {left, top, std::min(limit.x, ink.x + ink.width + kSoftEdgePixels) - left,
            std::min(limit.y, ink.y + ink.height + kSoftEdgePixels) - top};
}

/// Painting is linear in each colour, so the difference between drawing it black and drawing it pure red is its weight.
std::vector<Pixels> WeightMasks(const Drawing& drawing, const Grid& grid) {
    constexpr Color kChannels[kColorsPerWeightMask] = {Colors::kRed, Colors::kGreen, Colors::kBlue};
    std::vector<ColorSwap> toBlack;
    for (const Color& color : drawing.replaceableColors) toBlack.push_back({color, Colors::kBlack});
    const std::string blackened = Recolored(drawing.svg, toBlack);
    if (blackened == drawing.svg) return {};
    const Pixels rest = Render(drawing, blackened, grid);

    std::vector<Pixels> masks;
    for (size_t first = 0; first < toBlack.size(); first += kColorsPerWeightMask) {
        std::vector<ColorSwap> swaps = toBlack;
        for (size_t i = first; i < std::min(swaps.size(), first + kColorsPerWeightMask); ++i) {
            swaps[i].to = kChannels[i - first];
        }
        Pixels& mask = masks.emplace_back(Render(drawing, Recolored(drawing.svg, swaps), grid));
        const auto excess = [](uint8_t value, uint8_t base) { return uint8_t(std::max(0, value - base)); };
        std::ranges::transform(mask.data, rest.data, mask.data.begin(), [&](Color32 lit, Color32 base) {
            return Color32{excess(lit.r, base.r), excess(lit.g, base.g), excess(lit.b, base.b), lit.a};
        });
    }
    return masks;
}

}  // namespace

Raster Raster::Of(const Drawing& drawing) {
    const Grid grid = GridToSearch(drawing);
    const Pixels whole = Render(drawing, drawing.svg, grid);

    PixelRect ink = InkOf(whole);
    if (ink.width == 0 && !drawing.frame) throw ArtError(drawing.line, "nothing of this group shows");
    if (ink.width == 0) ink = {0, 0, 1, 1};
    const PixelRect frame = drawing.frame ? PixelRect{0, 0, whole.width, whole.height} : ink;
    const bool stretches = drawing.alone || drawing.border != Vec4(0);
    const auto isSolid = [&](int x, int y) { return whole.At(x, y).a == 255; };
    // A large plain block keeps its hard edge: it can then be drawn unblended, and meets its neighbours without a seam.
    const bool isBlock = std::max(ink.width, ink.height) >= kShortestBlock * drawing.rasterScale &&
                         isSolid(ink.x, ink.y) && isSolid(ink.x + ink.width - 1, ink.y + ink.height - 1);
    const PixelRect kept = stretches ? frame : isBlock ? ink : WithSoftEdge(ink, grid.size);
    CheckSize(drawing, {kept.width, kept.height}, kLongestSide);

    const auto fromPivot = [&](const PixelRect& rect) {
        const Rect area = grid.Part(rect).area;
        return Rect::FromMinMax(area.Min() - drawing.pivot, area.Max() - drawing.pivot);
    };
    return {whole.Cropped(kept), fromPivot(frame), fromPivot(kept), WeightMasks(drawing, grid.Part(kept))};
}

}  // namespace Pack
