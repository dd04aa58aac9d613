/*
 * Watches four of its fields each frame and sends all five to the shader when one of the four has
 * changed.
 */
#include "components/looks/sprite_wave_deformation_controller.h"

#include <utility>

using namespace Engine;

void SpriteWaveDeformationController::Describe(Type<SpriteWaveDeformationController>& type) {
    type.Base<ShaderControllerBase>();
    type.Field("Speed", &SpriteWaveDeformationController::Speed);
    type.Field("Frequency", &SpriteWaveDeformationController::Frequency);
    type.Field("Amplitude", &SpriteWaveDeformationController::Amplitude);
    type.Field("StartPos", &SpriteWaveDeformationController::StartPos);
    type.Field("Delay", &SpriteWaveDeformationController::Delay);
}
ENGINE_REGISTER(SpriteWaveDeformationController);

void SpriteWaveDeformationController::Update() {
    const Vec4 wave{Speed, Frequency, Amplitude, StartPos};
    // The exchange stores the new values and returns the old ones, so a change is sent once:
    // Amplitude going from 0 to 0.5 writes in that frame and not in the next. The stored values
    // start at 0, so four zeros send nothing from here.
    if (std::exchange(m_lastWave, wave) != wave) UpdateShader();
}

void SpriteWaveDeformationController::UpdateShaderInternal(Renderer& target) {
    target.properties.SetFloat("_Speed", Speed);
    target.properties.SetFloat("_Frequency", Frequency);
    target.properties.SetFloat("_Amplitude", Amplitude);
    target.properties.SetFloat("_StartPos", StartPos);
    target.properties.SetFloat("_Delay", Delay);
}
