/*
 * Paints panels, sprites, marks and text on one Cairo surface, which is then written out as a PNG.
 * The source colour is state shared through the context, so each method that fills or writes sets
 * its own first, and Draw restores what it changes.
 */
#include "pack/steps/pictures/preview_canvas.h"

namespace Pack {

using namespace Engine;

namespace {

constexpr Color kPaper = Rgb(0xf4f1ea), kPanel = Rgb(0xb4c3d1), kInk = Rgb(0x35304a), kMark = Rgb(0xe0147a);
constexpr float kCrossArm = 5, kFontSize = 13;

}  // namespace

// The size is rounded up so that a fractional edge is still covered. The surface must be declared
// before the context, which is created from it.
PreviewCanvas::PreviewCanvas(Vec2 size)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, CeilToInt(size.x), CeilToInt(size.y))),
      m_cairo(cairo_create(m_surface)) {
    SetColor(kPaper);
    cairo_paint(m_cairo);
    cairo_set_font_size(m_cairo, kFontSize);
    cairo_set_line_width(m_cairo, 1);
}

PreviewCanvas::~PreviewCanvas() {
    cairo_destroy(m_cairo);
    cairo_surface_destroy(m_surface);
}

void PreviewCanvas::SetColor(const Color& color) { cairo_set_source_rgb(m_cairo, color.r, color.g, color.b); }

void PreviewCanvas::Panel(const Rect& area) {
    SetColor(kPanel);
    cairo_rectangle(m_cairo, area.x, area.y, area.width, area.height);
    cairo_fill(m_cairo);
}

void PreviewCanvas::Draw(const Raster& raster, const glm::mat3& place, const Color& tint) {
    // A matrix that cannot be inverted would put Cairo in an error state for good.
    if (std::abs(glm::determinant(place)) < 1e-6f) return;
    // A copy, because the tint is applied in place and the raster must stay as it is.
    Pixels pixels = raster.pixels;
    // Cairo's pixels hold colours already multiplied by alpha, so the tint's alpha must scale the
    // colours too: white at alpha 0.5 turns a red of 200 into 100.
    const Color factor = WithAlpha(tint, 1) * Clamp01(tint.a);
    for (auto& pixel : pixels.data) {
        // Red and blue change places, undoing the swap made after rendering, to give the byte
        // order Cairo reads.
        pixel = {uint8_t(pixel.b * factor.b), uint8_t(pixel.g * factor.g), uint8_t(pixel.r * factor.r),
                 uint8_t(pixel.a * factor.a)};
    }
    // The surface borrows the memory of `pixels`, so it has to be destroyed before that goes out
    // of scope.
    cairo_surface_t* source = cairo_image_surface_create_for_data(&pixels.data[0].r, CAIRO_FORMAT_ARGB32, pixels.width,
                                                                  pixels.height, pixels.width * 4);
    const cairo_matrix_t matrix{place[0].x, place[0].y, place[1].x, place[1].y, place[2].x, place[2].y};
    cairo_save(m_cairo);
    cairo_transform(m_cairo, &matrix);
    // The transform set last applies first: a pixel is scaled, moved to the trimmed corner, then
    // placed. With 40 pixels over a width of 20 from x = -10, pixel 40 scales to 20 and lands at
    // 10.
    cairo_translate(m_cairo, raster.trimmed.x, raster.trimmed.y);
    cairo_scale(m_cairo, raster.trimmed.width / pixels.width, raster.trimmed.height / pixels.height);
    cairo_set_source_surface(m_cairo, source, 0, 0);
    cairo_paint(m_cairo);
    cairo_restore(m_cairo);
    cairo_surface_destroy(source);
}

void PreviewCanvas::Cross(Vec2 at) {
    SetColor(kMark);
    // The half pixel centres the bar, one pixel thick, on `at`.
    cairo_rectangle(m_cairo, at.x - kCrossArm, at.y - 0.5, 2 * kCrossArm, 1);
    cairo_rectangle(m_cairo, at.x - 0.5, at.y - kCrossArm, 1, 2 * kCrossArm);
    cairo_fill(m_cairo);
}

void PreviewCanvas::Label(Vec2 baseline, const std::string& text) {
    SetColor(kInk);
    cairo_move_to(m_cairo, baseline.x, baseline.y);
    cairo_show_text(m_cairo, text.c_str());
    // Showing text leaves a current point at its end, which is dropped here so that no later path
    // starts from it.
    cairo_new_path(m_cairo);
}

void PreviewCanvas::Save(const std::filesystem::path& png) const {
    if (cairo_surface_write_to_png(m_surface, png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

}  // namespace Pack
