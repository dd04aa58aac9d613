#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace Pack {

/// A mistake at a line of an SVG file.
struct ArtError : std::runtime_error {
    ArtError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

    int line;
};

/// What becomes one sprite. Lengths are the file's own pixels, y down.
struct Drawing {
    std::string group;  ///< empty for a file that is one picture
    /// A group of a rig falls into several pieces when another group is drawn between its shapes.
    int piece = 0;
    int line = 0;
    /// A document of its own, which holds only these shapes and what they refer to.
    std::string svg;
    Engine::Vec2 viewport;  ///< what percentages are of
    Engine::Vec2 pivot;
    std::optional<Engine::Rect> frame;
    float pixelsPerUnit = 0;
    float rasterScale = 0;
    Engine::Vec4 border{0};  ///< left, bottom, right, top
    bool alone = false;      ///< fills a texture by itself, and so can repeat
    std::vector<Engine::Color> replaceableColors;

    std::string SpriteName() const;
};

struct ColorSwap {
    Engine::Color from, to;
};

/// The document with every mention of the `from` colours (as #rgb or #rrggbb) changed.
std::string Recolored(std::string_view svg, const std::vector<ColorSwap>& swaps);

}  // namespace Pack
