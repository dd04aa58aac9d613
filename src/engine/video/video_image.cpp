#include "engine/video/video_image.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"

namespace Engine {
namespace {

constexpr int kLeastToldSide = 64;  // pixels

}  // namespace

void VideoImage::Describe(Type<VideoImage>& type) {
    type.Base<Graphic>();
    type.Field("player", &VideoImage::player);
    type.Field("transition", &VideoImage::transition);
}
ENGINE_REGISTER(VideoImage);

void VideoImage::LateUpdate() {
    // Its pictures need be no larger than it is on the screen; one smaller than a thumbnail is on its way to a size.
    const Vec2Int room = glm::ceil(GetRectTransform().ScreenRect().Size());
    for (const Ref<VideoPlayer>& shown : {player, outgoing}) {
        if (shown && glm::all(glm::greaterThanEqual(room, Vec2Int(kLeastToldSide)))) shown->ShowAtMost(room);
    }
    const AssetRef<Texture> incoming = player ? player->Picture() : nullptr;
    const bool blending = blend < 1 && transition != VideoTransition::None;
    const AssetRef<Texture> previous = outgoing && (blending || !incoming) ? outgoing->Picture() : nullptr;
    const AssetRef<Texture> shown = incoming ? incoming : previous;
    if (std::exchange(m_picture, shown) != shown) MarkMeshDirty();
    material = nullptr;
    if (!incoming || !previous) return;

    if (!m_blendMaterial) m_blendMaterial = Assets::Load<Material>("video_blend")->Copy();
    material = m_blendMaterial;
    material->SetTexture("_Previous", previous);
    material->SetFloat("_Blend", blend);
    material->SetFloat("_Circle", transition == VideoTransition::Circle ? 1 : 0);
    material->SetFloat("_Aspect", incoming->Size().x / incoming->Size().y);
}

void VideoImage::Draw(DrawList& list, const Mat4& matrix, const Paint& paint) {
    Paint drawn = paint;
    if (!paint.material && paint.tint.a >= 1 && paint.blend == BlendMode::Normal) drawn.blend = BlendMode::Replace;
    Graphic::Draw(list, matrix, drawn);
}

// Hidden, it would hold the last picture shown, and the one that it blended from, for as long as it stays hidden.
void VideoImage::OnDisable() {
    Graphic::OnDisable();
    m_picture = nullptr;
    material = nullptr;
    m_blendMaterial = nullptr;
    MarkMeshDirty();
    CurrentMesh();  // empty now: the old one held the picture too
}

void VideoImage::BuildMesh(GraphicMesh& mesh) {
    if (!m_picture) return;
    const Vec2 room = LocalRect().Size() / m_picture->Size();
    mesh.SetTexture(m_picture);
    mesh.AddQuad(Rect::FromCenter(LocalRect().Center(), m_picture->Size() * std::min(room.x, room.y)), {0, 0, 1, 1});
}

}  // namespace Engine
