#pragma once

#include "engine/ui/layout.h"

namespace Engine {

/// Sizes its rectangle to its text, its picture or the children of its layout group.
class ContentSizeFitter : public LayoutController {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    void Arrange(Axis axis) override;

    bool width = false;
    bool height = false;
};

/// Holds its rectangle to one shape.
class AspectFitter : public LayoutController {
public:
    enum class Mode { FitInParent, CoverParent, HeightFromWidth, WidthFromHeight };

    static void Describe(Type<AspectFitter>& type);

    void SetAspect(float widthOverHeight);
    void Arrange(Axis axis) override;

    Mode mode = Mode::FitInParent;
    float aspect = 0;  ///< width over height; 0 takes its picture's
};

}  // namespace Engine
