#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace Pack {

/// Where rectangles lie on as few and as small pages as is quickly found.
struct AtlasLayout {
    struct Place {
        int page = 0;
        glm::ivec2 corner;
    };

    std::vector<glm::ivec2> pages;  ///< the size of each
    std::vector<Place> places;      ///< one for each rectangle, in the order given

    /// No rectangle may be longer than `longestSide`.
    static AtlasLayout Of(std::span<const glm::ivec2> sizes, int longestSide);
};

}  // namespace Pack
