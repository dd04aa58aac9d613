#include "engine/camera/camera_noise.h"

namespace Engine {

void CameraNoise::Describe(Type<CameraNoise>& type) {
    type.Base<Behaviour>();
    type.Field("amplitudeGain", &CameraNoise::amplitudeGain);
    type.Field("amplitude", &CameraNoise::amplitude);
    type.Field("frequency", &CameraNoise::frequency);
}
ENGINE_REGISTER(CameraNoise);

void CameraNoise::PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float deltaTime) {
    if (stage != CameraStage::Noise) return;
    m_phase += frequency * std::max(deltaTime, 0.f);
    // Two unrelated rows of the noise, off its lattice, where it is always one half.
    const Vec2 noise(PerlinNoise(m_phase, 0.37f), PerlinNoise(m_phase, 17.71f));
    state.correction += Vec3(amplitudeGain * amplitude * (2.f * noise - 1.f), 0);
}

}  // namespace Engine
