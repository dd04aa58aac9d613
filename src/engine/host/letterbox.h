#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/vector.h"

namespace Engine {

struct PixelSize {
    int width = 1280;
    int height = 720;
};

/// Where the picture lies in a window of another shape: as large as fits, centred. Pixels from the bottom left.
struct Letterbox {
    int x = 0, y = 0;
    PixelSize picture;
    PixelSize window;

    static Letterbox Fit(PixelSize window, double aspect) {
        const PixelSize picture{
            std::max(1, std::min(window.width, static_cast<int>(std::lround(window.height * aspect)))),
            std::max(1, std::min(window.height, static_cast<int>(std::lround(window.width / aspect))))};
        return {(window.width - picture.width) / 2, (window.height - picture.height) / 2, picture, window};
    }

    /// The screen point for a place in the window, given in 0..1 from its top left. One on a bar goes to the edge.
    Vec2 ToScreen(Vec2 place) const {
        const Vec2 point = Vec2(place.x, 1 - place.y) * Vec2(window.width, window.height) - Vec2(x, y);
        return glm::clamp(point, Vec2(0), Vec2(picture.width - 1, picture.height - 1));
    }
};

}  // namespace Engine
