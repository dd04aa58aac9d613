#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/text/text_style.h"

namespace Engine {

/// Where each glyph of a text goes. Text that does not fit its box spills over it.
struct TextLayout {
    struct Glyph {
        const Typeface* face = nullptr;  ///< kept alive by `font`
        unsigned id = 0;
        Vec2 position;  ///< of the pen, on the baseline
        float size = 0;
        std::optional<Color> color;  ///< from a tag
        bool italic = false;
    };

    /// A side of `box` that is zero or less sets no limit.
    static TextLayout Of(std::string_view text, const TextStyle& style, const Rect& box);

    AssetRef<Font> font;
    std::vector<Glyph> glyphs;  ///< without the blanks
    Rect extent;                ///< round all the lines
    int lineCount = 0;
    float fontSize = 0;  ///< after fitting
};

}  // namespace Engine
