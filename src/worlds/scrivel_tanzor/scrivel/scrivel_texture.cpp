/*
 * Lets a marker on the screen paint into a render target that replaces the material's texture.
 * Each frame Update turns the marker's position into a texture coordinate, and a hit goes through
 * HandleClick to PaintAt. PaintAt calls Init first, so the target exists whichever method is used
 * first.
 */
#include "worlds/scrivel_tanzor/scrivel/scrivel_texture.h"

#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

using namespace Engine;

void ScrivelTexture::Describe(Type<ScrivelTexture>& type) {
    using Self = ScrivelTexture;
    type.Field("allowPainting", &Self::allowPainting);
    type.Field("clearColour", &Self::clearColour);
    type.Field("paintShader", &Self::paintShader).Required();
    type.Field("brushPosition", &Self::brushPosition).Required();
    type.Field("m_material", &Self::m_material);
    type.Operation("Init", &Self::Init);
    type.Operation("PaintAt", &Self::PaintAt);
    type.Operation("ResetScrivel", &Self::ResetScrivel);
    type.Operation("SelectColor", &Self::SelectColor);
    type.Operation("SelecBrush", &Self::SelecBrush);
    type.Operation("SelectSize", &Self::SelectSize);
}
ENGINE_REGISTER(ScrivelTexture);

void ScrivelTexture::Update() {
    if (!allowPainting) return;
    if (const std::optional<Hit> hit = HitUnderMarker()) HandleClick(*hit);
}

std::optional<ScrivelTexture::Hit> ScrivelTexture::HitUnderMarker() const {
    const Vec3 point = Camera::Main()->ScreenToPlane(brushPosition->Position(), GetTransform().Position().z);
    // Dividing by the collider's size and adding a half maps its middle to 0.5, which supposes a
    // box centred on the object. With a size of 4 by 2, the local point (1, -0.5) gives (0.75,
    // 0.25); x = 3 gives 1.25, outside, so no hit.
    const Vec2 uv = Vec2(GetTransform().InverseTransformPoint(point)) / GetComponent<BoxCollider3D>()->Size() + 0.5f;
    return Rect{0, 0, 1, 1}.Contains(uv) ? std::optional(Hit{uv}) : std::nullopt;
}

void ScrivelTexture::HandleClick(Hit hit) {
    uvTextureHit = hit.textureCoord;
    PaintAt(uvTextureHit);
}

void ScrivelTexture::Init() {
    constexpr int kBlankSide = 1024;  // pixels
    if (!m_material) m_material = GetComponent<Renderer>()->OwnMaterial();
    const AssetRef<Texture> picture = m_material->MainTexture();
    // Cheap to repeat: once the material shows the target there is nothing to do. If another
    // picture has been put in the material, it is copied into the existing target, whose size
    // stays the same.
    if (m_paintTarget && picture == m_paintTarget) return;
    if (!m_paintTarget) {
        m_paintTarget = picture ? Texture::CreateRenderTarget(picture->Width(), picture->Height())
                                : Texture::CreateRenderTarget(kBlankSide, kBlankSide);
    }
    Graphics::Blit(*(picture ? picture : ClearTexture()), *m_paintTarget);
    m_material->SetMainTexture(m_paintTarget);
}

void ScrivelTexture::PaintAt(Vec2 uv) {
    Init();
    if (!m_tempRenderTarget)
        m_tempRenderTarget = Texture::CreateRenderTarget(m_paintTarget->Width(), m_paintTarget->Height());
    paintShader->SetVector("PaintUv", {uv, 0, 0});
    // The shader reads the painting so far while it writes the new one, and a texture cannot
    // dependably be both source and target, hence the copy.
    Graphics::Blit(*m_paintTarget, *m_tempRenderTarget);
    Graphics::Blit(*m_tempRenderTarget, *m_paintTarget, paintShader.Get());
}

void ScrivelTexture::ResetScrivel() {
    Init();
    // Covers everything with clearColour, including any picture the painting started from.
    Graphics::Blit(*ClearTexture(), *m_paintTarget);
}

// A single pixel is enough, as the blit stretches it over the whole target.
AssetRef<Texture> ScrivelTexture::ClearTexture() const { return Texture::Create(Pixels::Filled(1, 1, clearColour)); }
