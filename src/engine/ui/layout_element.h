#pragma once

#include "engine/ui/layout.h"

namespace Engine {

/// Overrides what its object asks of a layout. Negative numbers leave the graphic's or the group's own wish.
class LayoutElement : public LayoutController {
public:
    static void Describe(Type<LayoutElement>& type);

    LayoutWish Amend(LayoutWish wish, Axis axis) const;
    void Arrange(Axis) override {}

    Vec2 minimum{-1};
    Vec2 preferred{-1};
    Vec2 flexible{-1};
    /// Its parent's layout leaves it where it is.
    bool ignoreLayout = false;
};

}  // namespace Engine
