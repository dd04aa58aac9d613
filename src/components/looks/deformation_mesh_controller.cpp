/*
 * Feeds the wave material through the renderer's property block. Enabling finds the renderer and
 * writes everything; later calls to `SetValues` or `SetDefaultValues` reuse that renderer. Changed
 * fields have no effect until one of these runs again.
 */
#include "components/looks/deformation_mesh_controller.h"

#include "engine/render/sprite_renderer.h"

using namespace Engine;

void DeformationMeshController::Describe(Type<DeformationMeshController>& type) {
    type.Field("useSpriteTexture", &DeformationMeshController::useSpriteTexture);
    type.Field("texture", &DeformationMeshController::texture);
    type.Field("sprite", &DeformationMeshController::sprite);
    type.Field("useCustomColor", &DeformationMeshController::useCustomColor);
    type.Field("color", &DeformationMeshController::color);
    type.Field("setTilingAndOffset", &DeformationMeshController::setTilingAndOffset);
    type.Field("tiling", &DeformationMeshController::tiling);
    type.Field("offset", &DeformationMeshController::offset);
    type.Field("Speed", &DeformationMeshController::Speed);
    type.Field("Frequency", &DeformationMeshController::Frequency);
    type.Field("Amplitude", &DeformationMeshController::Amplitude);
    type.Field("useTransformForBottom", &DeformationMeshController::useTransformForBottom);
    type.Field("bottomEffectPosition", &DeformationMeshController::bottomEffectPosition);
    type.Field("bottomLocalPosition", &DeformationMeshController::bottomLocalPosition);
    type.Operation("SetValues", &DeformationMeshController::SetValues);
    type.Operation("SetDefaultValues", &DeformationMeshController::SetDefaultValues);
    type.Check([](const DeformationMeshController& self, Checker& checker) {
        // At run time a missing sprite is no failure: `WritePicture` then falls back to `texture`.
        if (self.useSpriteTexture && !self.sprite) checker.Fail("useSpriteTexture needs a sprite");
    });
}
ENGINE_REGISTER(DeformationMeshController);

void DeformationMeshController::OnEnable() {
    m_rend = GetComponent<Renderer>();
    if (!m_rend) return Log::Error("No renderer found!");
    SetValues(true);
}

void DeformationMeshController::SetValues(bool includeTextureAndEffectTransform) {
    // `m_rend` is filled in by `OnEnable` alone, so a call before the first enable does nothing.
    if (!m_rend) return;
    WriteWave(Speed, Frequency, Amplitude);
    if (!includeTextureAndEffectTransform) return;
    if (!GetComponent<SpriteRenderer>()) WritePicture();
    // The flag is on by default, so without a transform the number is used: -2 unless it was set.
    // The transform's height is read at this moment and not followed afterwards.
    const bool marked = useTransformForBottom && bottomEffectPosition;
    m_rend->properties.SetFloat("_StartPos", marked ? bottomEffectPosition->LocalPosition().y : bottomLocalPosition);
}

void DeformationMeshController::SetDefaultValues() {
    // The full write comes first, since it also writes the wave fields; the zeros must land on top
    // of them. The fields keep their values, so `SetValues(false)` sets the wave going again.
    SetValues(true);
    if (m_rend) WriteWave(0, 0, 0);
}

void DeformationMeshController::WritePicture() {
    PropertyBlock& properties = m_rend->properties;
    properties.SetTexture("_MainTex", useSpriteTexture && sprite ? sprite->AsTexture() : texture);
    // One vector carries both: a tiling of (2, 1) and an offset of (0.5, 0) go out as (2, 1, 0.5,
    // 0). With the flag off, the property is left alone.
    if (setTilingAndOffset) properties.SetVector("_MainTex_ST", {tiling, offset});
    properties.SetFloat("_CustomColor", useCustomColor ? 1 : 0);
    if (useCustomColor) properties.SetColor("_Color", color);
}

void DeformationMeshController::WriteWave(float speed, float frequency, float amplitude) {
    m_rend->properties.SetFloat("_Speed", speed);
    m_rend->properties.SetFloat("_Frequency", frequency);
    m_rend->properties.SetFloat("_Amplitude", amplitude);
}
