/*
 * Works out where each glyph of a marked-up text goes in a box, and at what size. The text is
 * shaped once into a row of glyphs measured in ems; that row is then broken into lines as often as
 * needed, first to try sizes if the style wants fitting, and at last to place the glyphs.
 * Baselines count downwards from the block's top, while positions in the box grow upwards.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/detail/markup.h"
#include "engine/text/detail/typeface.h"

namespace Engine {
namespace {

/// Lets a text keep its lines in a box made from its own measured size.
constexpr float kToleranceEms = 1e-3f;
// Each step halves the gap between the two sizes: a gap of 32 shrinks to 0.125 after eight.
constexpr int kFittingSteps = 8;

/// A text's glyphs in one long row, measured in ems so that they can be broken into lines at any size.
class Typesetter {
public:
    // Style and font are kept by reference and must outlive the typesetter.
    Typesetter(std::string_view text, const TextStyle& style, const Font& font, const Rect& box)
        : m_style(style), m_font(font), m_box(box), m_text(MarkedText::Parse(text, style)) {
        Shape();
    }

    /// The largest size, up to the style's own, at which the text fits.
    float FittingSize() const {
        float tooLarge = m_style.fontSize;
        if (Fits(tooLarge)) return tooLarge;
        // This lower bound is not tried itself: if no larger size fits, it is returned even when
        // the text overflows. The minimum keeps it from exceeding a smaller fontSize.
        float fitting = std::min(m_style.minFontSize, tooLarge);
        for (int step = 0; step < kFittingSteps; ++step) {
            const float size = (fitting + tooLarge) / 2;
            (Fits(size) ? fitting : tooLarge) = size;
        }
        return fitting;
    }

    void Set(TextLayout& layout) const {
        const Block block = BreakLines(layout.fontSize);
        const Vec2 anchor = Anchor();
        const Vec2 size = block.size * layout.fontSize;
        // The same anchor is used in box and text: centred, a text 80 wide in a box 200 wide
        // starts at 100 - 40 = 60 from the left.
        const Vec2 corner = m_box.PointAt(anchor) - size * anchor;
        layout.extent = Rect::FromMinMax(corner, corner + size);
        layout.lineCount = static_cast<int>(block.lines.size());
        for (const Line& line : block.lines) {
            const Vec2 fromTopLeft((block.size.x - line.width) * anchor.x, -line.baseline);
            Place(line, layout.extent.PointAt({0, 1}) + fromTopLeft * layout.fontSize, layout);
        }
    }

private:
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;     ///< without trailing blanks
        float baseline = 0;  ///< below the block's top
        // Set when a line had to end without any place to break.
        bool splitsWord = false;
    };

    struct Block {
        std::vector<Line> lines;
        Vec2 size;
    };

    char32_t CharacterOf(size_t glyph) const { return m_text.characters[m_glyphs[glyph].character]; }
    const CharacterStyle& StyleOf(size_t glyph) const { return m_text.styles[m_glyphs[glyph].character]; }
    bool IsBlank(size_t glyph) const { return CharacterOf(glyph) == U' ' || CharacterOf(glyph) == U'\n'; }

    // A glyph without advance, such as an accent placed on its letter, gets no letter spacing
    // either, so it stays with that letter.
    float AdvanceOf(size_t glyph) const {
        const float advance = m_glyphs[glyph].advance;
        return advance == 0 ? 0 : (advance + m_style.letterSpacing) * StyleOf(glyph).scale;
    }

    /// (0, 0) for bottom left, (1, 1) for top right.
    Vec2 Anchor() const {
        const int index = static_cast<int>(m_style.align);
        // Relies on the alignments being numbered row by row from the top left: 5 gives (2, 1) / 2
        // = (1, 0.5), the middle of the right edge.
        return Vec2(index % 3, 2 - index / 3) / 2.0f;
    }

    void Shape() {
        const auto faceAt = [&](size_t i) { return &m_font.FaceFor(m_text.characters[i], m_text.styles[i].bold); };
        for (size_t first = 0, end = 0; first < m_text.characters.size(); first = end) {
            // Each run is the longest stretch with one face, so it ends where the weight changes
            // or a fallback character begins. The runs are appended in text order.
            const Typeface* face = faceAt(first);
            while (end < m_text.characters.size() && faceAt(end) == face) ++end;
            face->Shape(m_text.characters, first, end - first, m_glyphs);
        }
    }

    /// French sets a blank before some marks, which must still not start a line.
    bool CanBreakBefore(size_t glyph) const {
        // Looks at the glyph before, so it must not be asked about the first one; TakeLine asks
        // only once the line has a width.
        constexpr std::u32string_view kClinging = U"!?:;»";
        if (kClinging.find(CharacterOf(glyph)) != kClinging.npos) return false;
        return IsBlank(glyph - 1) || CharacterOf(glyph - 1) == U'-';
    }

    // Blanks move the pen but not the width, so trailing ones never force a break. With 0.5 em for
    // each character and 2.6 allowed, "go to sea" reaches 3.5 at the "s" and returns "go to " with
    // a width of 2.5.
    Line TakeLine(size_t first, float maxWidth) const {
        Line line{first, first};
        std::optional<Line> atLastBreak;
        for (float pen = 0; line.end < m_glyphs.size(); ++line.end) {
            // The newline belongs to the line that it ends, so two in a row give an empty line
            // between.
            if (CharacterOf(line.end) == U'\n') return {first, line.end + 1, line.width};
            pen += AdvanceOf(line.end);
            if (IsBlank(line.end)) continue;
            if (line.width > 0 && CanBreakBefore(line.end)) atLastBreak = line;
            // The first visible glyph is taken however wide it is. Every line thus uses up at
            // least one glyph, which lets the loop in BreakLines end.
            if (line.width > 0 && pen > maxWidth + kToleranceEms) {
                line.splitsWord = true;
                return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        return line;
    }

    Block BreakLines(float fontSize) const {
        // The box's width in ems: 300 at size 20 allows 15. A box without width sets no limit.
        const float maxWidth = m_style.wrap && m_box.width > 0 ? m_box.width / fontSize : kInfinity;
        const Typeface& face = m_font.Face(m_style.bold);
        Block block;
        for (size_t first = 0; first < m_glyphs.size(); first = block.lines.back().end) {
            Line line = TakeLine(first, maxWidth);
            float scale = 0;
            for (size_t glyph = line.first; glyph < line.end; ++glyph) scale = std::max(scale, StyleOf(glyph).scale);
            // Extra spacing goes above each line but the first. With ascent 1, descent 0.25 and
            // spacing 1.2 it is 0.25, so the second baseline lies at 1.25 + 0.25 + 1 = 2.5.
            const float leading = first == 0 ? 0 : (m_style.lineSpacing - 1) * (face.Ascent() + face.Descent());
            line.baseline = block.size.y + (leading + face.Ascent()) * scale;
            block.size = {std::max(block.size.x, line.width), line.baseline + face.Descent() * scale};
            block.lines.push_back(line);
        }
        return block;
    }

    bool Fits(float fontSize) const {
        const Block block = BreakLines(fontSize);
        const auto within = [&](float ems, float limit) {
            return limit <= 0 || (ems - kToleranceEms) * fontSize <= limit;
        };
        // A size that cuts a word in two counts as too large, even if the block would fit the box.
        return within(block.size.x, m_box.width) && within(block.size.y, m_box.height) &&
               std::ranges::none_of(block.lines, &Line::splitsWord);
    }

    void Place(const Line& line, Vec2 pen, TextLayout& layout) const {
        for (size_t index = line.first; index < line.end; ++index) {
            const Typeface::Glyph& glyph = m_glyphs[index];
            const CharacterStyle& style = StyleOf(index);
            const float size = layout.fontSize * style.scale;
            if (!IsBlank(index)) {
                layout.glyphs.push_back(
                    {glyph.face, glyph.id, pen + glyph.offset * size, size, style.color, style.italic});
            }
            // Blanks draw nothing but still move the pen.
            pen.x += AdvanceOf(index) * layout.fontSize;
        }
    }

    const TextStyle& m_style;
    const Font& m_font;
    Rect m_box;
    MarkedText m_text;
    std::vector<Typeface::Glyph> m_glyphs;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, const Rect& box) {
    TextLayout layout{.extent = Rect::FromCenter(box.Center(), Vec2(0)), .fontSize = style.fontSize};
    if (text.empty() || style.fontSize <= 0) return layout;
    layout.font = style.font ? style.font : Font::Default();
    if (!layout.font) return layout;

    const Typesetter typesetter(text, style, *layout.font, box);
    // Has to be settled before Set, which reads the size from the layout.
    if (style.fit) layout.fontSize = typesetter.FittingSize();
    typesetter.Set(layout);
    return layout;
}

}  // namespace Engine
