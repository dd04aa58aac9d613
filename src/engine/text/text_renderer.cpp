/*
 * Shows a label as a renderer in the world, with its layout supplying the bounds and its object's
 * transform the place.
 */
#include "engine/text/text_renderer.h"

namespace Engine {

void TextRenderer::Describe(Type<TextRenderer>& type) {
    type.Base<Renderer>();
    DescribeLabel(type);
    type.Field("color", &TextRenderer::color);
    type.Field("size", &TextRenderer::size);
}
ENGINE_REGISTER(TextRenderer);

Bounds TextRenderer::LocalBounds() const {
    const TextLayout& layout = Layout();
    // The outline is in ems: 0.06 at a fitted size of 3 widens the bounds by 0.18.
    return Bounds::FromRect(layout.extent.Expanded(Style().outline * layout.fontSize));
}

void TextRenderer::Draw(DrawList& list) { DrawText(list, GetTransform().LocalToWorld(), color); }

}  // namespace Engine
