/*
 * Draws an image with its own colour substitutions in place of those in the caller's paint.
 */
#include "engine/ui/vector_image.h"

namespace Engine {

void VectorImage::Describe(Type<VectorImage>& type) {
    type.Base<Image>();
    type.Field("substitutions", &VectorImage::substitutions);
    type.Shorthand("sprite");
}
ENGINE_REGISTER(VectorImage);

void VectorImage::Draw(DrawList& list, const Mat4& matrix, const Paint& paint) {
    // A copy, since the caller's paint is const and must stay as it is.
    Paint recoloured = paint;
    recoloured.substitutions = substitutions;
    Image::Draw(list, matrix, recoloured);
}

}  // namespace Engine
