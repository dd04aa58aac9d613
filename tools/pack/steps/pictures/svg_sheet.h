#pragma once

#include <string_view>

#include "pack/steps/pictures/drawing.h"

namespace Pack {

/// An SVG file, cut into its sprites. docs/engine/pictures.md has the rules.
struct SvgSheet {
    /// A named group. It need not draw anything.
    struct Group {
        std::string name;
        int parent = -1;  ///< the named group round it
        Engine::Vec2 pivot;
        bool hidden = false;
    };

    std::vector<Group> groups;
    std::vector<Drawing> drawings;  ///< back to front, then the recoloured ones
    /// The place that a rig stands on, or a single picture's pivot.
    Engine::Vec2 origin;
    float pixelsPerUnit = 0;
    bool isRig = false;

    /// Throws `ArtError`.
    static SvgSheet Parse(std::string_view text);
};

}  // namespace Pack
