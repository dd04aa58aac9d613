#include "engine/ui/raw_image.h"

namespace Engine {

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("texture", &RawImage::texture);
    type.Field("uvRect", &RawImage::uvRect);
    type.Shorthand("texture");
}
ENGINE_REGISTER(RawImage);

void RawImage::SetNativeSize() {
    if (const std::optional<Vec2> size = NaturalSize()) GetRectTransform().SetSize(*size);
}

std::optional<Vec2> RawImage::NaturalSize() const {
    if (!texture) return std::nullopt;
    return texture->Size() * glm::abs(uvRect.Size());
}

void RawImage::BuildMesh(GraphicMesh& mesh) {
    m_builtTexture = texture.GetHandle();
    m_builtUv = uvRect;
    mesh.SetTexture(texture);
    mesh.AddQuad(LocalRect(), uvRect);
}

}  // namespace Engine
