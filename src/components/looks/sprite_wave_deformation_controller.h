#pragma once

#include "components/looks/shader_controller_base.h"

/// Sways a picture, with the material `wave`. It follows its fields, but for a change of `Delay` alone.
class SpriteWaveDeformationController : public ShaderControllerBase {
public:
    static void Describe(Engine::Type<SpriteWaveDeformationController>& type);

    float Speed = 0;      ///< radians a second
    float Frequency = 0;  ///< radians a unit of height
    float Amplitude = 0;  ///< units, at the top
    float StartPos = 0;   ///< the local height below which nothing moves
    float Delay = 0;      ///< seconds

private:
    void Update() override;
    void UpdateShaderInternal(Engine::Renderer& target) override;

    Engine::Vec4 m_lastWave{0};
};
