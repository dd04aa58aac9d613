#pragma once

#include "engine/ui/ui_element.h"

namespace Engine {

/// Sets how large the units of the canvas on its object are. A canvas without one behaves as with these defaults.
class CanvasScaler : public UiElement {
public:
    enum class Mode {
        Match,   ///< as wide or as high as the reference, by `match`
        Expand,  ///< never narrower and never lower than the reference
        Pixels,  ///< one unit is one pixel
    };

    static constexpr Vec2 kDefaultReference{1280, 720};

    static void Describe(Type<CanvasScaler>& type);

    /// Pixels to a unit.
    float ScaleFor(Vec2 screenSize) const;

    Mode mode = Mode::Match;
    Vec2 referenceResolution = kDefaultReference;
    float match = 1;  ///< 0 matches the width, 1 the height
};

}  // namespace Engine
