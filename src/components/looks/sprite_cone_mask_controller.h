#pragma once

#include "components/looks/shader_controller_base.h"
#include "engine/tween/tween.h"

/// Uncovers a picture in a widening cone, with the material `cone_mask`.
class SpriteConeMaskController : public ShaderControllerBase {
public:
    static void Describe(Engine::Type<SpriteConeMaskController>& type);

    void SetAlpha(float value);
    /// Replaces the running fade.
    void AnimateAlpha(float targetValue, float time, float delay = 0);

    float alpha = 1;
    float center = 0.5f;                ///< where the cone stands, in 0..1 from the left
    bool usingDefaultMaterial = false;  ///< simply fades the pictures instead

private:
    void UpdateShaderInternal(Engine::Renderer& target) override;

    Engine::Tween m_currentTween;
};
