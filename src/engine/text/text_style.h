#pragma once

#include "engine/math/color.h"
#include "engine/text/font.h"

namespace Engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a text is set. Sizes are in the units of whatever shows it.
struct TextStyle {
    AssetRef<Font> font;  ///< none: `Font::Default`
    float fontSize = 32;  ///< the height of an em
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    /// Shrinks the text, down to `minFontSize`, until it fits its box without splitting a word.
    bool fit = false;
    float minFontSize = 0;
    float lineSpacing = 1;    ///< times the font's own
    float letterSpacing = 0;  ///< ems
    /// Reads `<b>`, `<i>`, `<color=#rrggbb>`, `<size=40>`, `<size=150%>`, their closing tags and `<br>`.
    bool rich = true;
    float outline = 0;  ///< ems, up to 0.125
    Color outlineColor = Rgb(0x35304a);
};

}  // namespace Engine
