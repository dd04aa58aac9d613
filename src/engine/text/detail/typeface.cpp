/*
 * Opens one font file in memory with two libraries: FreeType gives metrics, character lookup and
 * outlines, HarfBuzz turns characters into placed glyphs. Both open the first face, so a glyph
 * index from shaping can be passed on to get its outline. Both read the file's bytes in place, so
 * these must outlive the typeface. Measures leave here in ems, outlines in texels.
 */
#include "engine/text/detail/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/math/bezier_path.h"

namespace Engine {
namespace {

/// Turns FreeType's lines and arcs into short straight edges.
class Flattener {
public:
    using Point = const FT_Vector*;

    // FreeType ends each contour back at its start by itself, so no closing edge is added here. A
    // step that returned anything but 0 would stop the walk.
    static std::vector<OutlineEdge> Flatten(FT_Outline& outline, float scale) {
        static constexpr FT_Outline_Funcs kSteps = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
        Flattener flattener(scale);
        FT_Outline_Decompose(&outline, &kSteps, &flattener);
        return std::move(flattener.m_edges);
    }

private:
    static constexpr float kLongestEdgeTexels = 1.5f;

    explicit Flattener(float scale) : m_scale(scale) {}

    static int MoveTo(Point to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.m_pen = self.Scaled(to);
        return 0;
    }

    static int LineTo(Point to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        const Vec3 end = self.Scaled(to);
        // Controls at the thirds make the cubic run evenly along the line, so its pieces are
        // equally long.
        return self.Add({self.m_pen, Lerp(self.m_pen, end, 1 / 3.0f), Lerp(self.m_pen, end, 2 / 3.0f), end});
    }

    // A cubic whose controls lie two thirds of the way from each end to the peak is the same
    // curve: along one axis, 0, 3, 6 becomes 0, 2, 4, 6.
    static int ConicTo(Point control, Point to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        const Vec3 peak = self.Scaled(control);
        const Vec3 end = self.Scaled(to);
        return self.Add({self.m_pen, Lerp(self.m_pen, peak, 2 / 3.0f), Lerp(end, peak, 2 / 3.0f), end});
    }

    static int CubicTo(Point first, Point second, Point to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        return self.Add({self.m_pen, self.Scaled(first), self.Scaled(second), self.Scaled(to)});
    }

    Vec3 Scaled(Point point) const { return Vec3(point->x, point->y, 0) * m_scale; }

    // The path over the controls is never shorter than the arc, so the pieces average 1.5 texels
    // at most: a line of 4 texels gets 3. An arc without length gets none, and the division by the
    // count is not reached.
    int Add(const CubicBezier& arc) {
        const float length = Distance(arc.start, arc.startControl) + Distance(arc.startControl, arc.endControl) +
                             Distance(arc.endControl, arc.end);
        const int pieces = CeilToInt(length / kLongestEdgeTexels);
        for (int piece = 1; piece <= pieces; ++piece) {
            const Vec3 next = arc.PointAt(static_cast<float>(piece) / static_cast<float>(pieces));
            m_edges.push_back({ToVec2(std::exchange(m_pen, next)), ToVec2(next)});
        }
        return 0;
    }

    float m_scale;
    Vec3 m_pen;
    std::vector<OutlineEdge> m_edges;
};

// The font holds on to its face and the face to its blob, so the handles can be let go here.
hb_font_t* OpenForShaping(std::string_view file) {
    hb_blob_t* blob = hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

}  // namespace

struct Typeface::Libraries {
    // Opening may fail halfway; handles not yet made are null, and both calls then do nothing.
    ~Libraries() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(freeType);  // closes the face too
    }

    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
};

Typeface::Typeface(std::string name) : m_name(std::move(name)), m_libraries(std::make_unique<Libraries>()) {}

Typeface::~Typeface() = default;

std::unique_ptr<Typeface> Typeface::Open(std::string name, std::string_view file) {
    std::unique_ptr<Typeface> typeface(new Typeface(std::move(name)));
    Libraries& libraries = *typeface->m_libraries;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    if (FT_Init_FreeType(&libraries.freeType) != 0) return nullptr;
    if (FT_New_Memory_Face(libraries.freeType, bytes, file.size(), 0, &libraries.face) != 0) return nullptr;
    // A font of bitmaps alone has no outlines to flatten.
    if (!FT_IS_SCALABLE(libraries.face)) return nullptr;
    libraries.shaper = OpenForShaping(file);
    return typeface;
}

float Typeface::Ascent() const { return ToEms(m_libraries->face->ascender); }

// FreeType counts the descender upwards from the baseline, so it is usually negative; this turns
// it round.
float Typeface::Descent() const { return -ToEms(m_libraries->face->descender); }

// Index 0 is the glyph for missing characters.
bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(m_libraries->face, character) != 0; }

// Appends to the glyphs. HarfBuzz gets the whole text, so that it sees what surrounds the run, but
// shapes only the run; clusters therefore count from the start of the text, not of the run.
void Typeface::Shape(std::u32string_view text, size_t first, size_t count, std::vector<Glyph>& glyphs) const {
    // Young readers should see every letter on its own, so "fi" stays two.
    static constexpr hb_feature_t kNoLigatures = {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                                  HB_FEATURE_GLOBAL_END};

    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), text.size(), first, count);
    // Set before guessing, which fills in only what is still unset, such as the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_libraries->shaper, buffer.get(), &kNoLigatures, 1);

    unsigned shaped = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &shaped);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < shaped; ++i) {
        const Vec2 offset(ToEms(places[i].x_offset), ToEms(places[i].y_offset));
        // After shaping, the codepoint field holds a glyph index, no longer a character.
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, ToEms(places[i].x_advance), offset});
    }
}

// Loading overwrites the face's one glyph slot, so although this is const, two calls must not
// overlap. The edges are copies and stay valid. With 1000 units an em and 64 texels an em, a unit
// is 0.064 texels.
std::vector<OutlineEdge> Typeface::Outline(unsigned glyph, float texelsPerEm) const {
    if (FT_Load_Glyph(m_libraries->face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    return Flattener::Flatten(m_libraries->face->glyph->outline, ToEms(1) * texelsPerEm);
}

float Typeface::ToEms(long fontUnits) const { return static_cast<float>(fontUnits) / m_libraries->face->units_per_EM; }

}  // namespace Engine
