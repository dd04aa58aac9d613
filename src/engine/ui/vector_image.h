#pragma once

#include "engine/ui/image.h"

namespace Engine {

/// An image of vector art whose replaceable colours can be swapped. It keeps its aspect unless told otherwise.
class VectorImage : public Image {
public:
    static void Describe(Type<VectorImage>& type);

    VectorImage() { preserveAspect = true; }

    void Draw(DrawList& list, const Mat4& matrix, const Paint& paint) override;

    std::vector<ColorSubstitution> substitutions;
};

}  // namespace Engine
