#pragma once

#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace Engine {

/// What tags can change from one character to the next.
struct CharacterStyle {
    std::optional<Color> color;  ///< in place of the text's own
    float scale = 1;
    bool bold = false;
    bool italic = false;
};

/// A text without its tags. Anything in angle brackets that is no known tag stays as it is.
struct MarkedText {
    static MarkedText Parse(std::string_view text, const TextStyle& style);

    std::u32string characters;
    std::vector<CharacterStyle> styles;  ///< one for each character
};

}  // namespace Engine
