/*
 * Advances one offset by time and gives it to all listed materials, so that their foam moves in
 * step.
 */
#include "components/looks/move_water_shader_offset.h"

using namespace Engine;

void MoveWaterShaderOffset::Describe(Type<MoveWaterShaderOffset>& type) {
    type.Field("scrollSpeed", &MoveWaterShaderOffset::scrollSpeed);
    type.Field("sharedMaterials", &MoveWaterShaderOffset::sharedMaterials);
}
ENGINE_REGISTER(MoveWaterShaderOffset);

void MoveWaterShaderOffset::Update() {
    m_offset += Time::Delta() * scrollSpeed;
    // A negative speed wraps from 0 to 1, a positive one from 1 to 0. The overshoot is dropped:
    // 1.004 becomes 0, not 0.004.
    if (m_offset <= 0) {
        m_offset = 1;
    } else if (m_offset >= 1) {
        m_offset = 0;
    }
    static const PropertyId kFoam = "_ForegroundMask";
    for (const AssetRef<Material>& material : sharedMaterials) {
        if (material) material->SetTextureOffset(kFoam, WithX(material->GetTextureOffset(kFoam), m_offset));
    }
}
