#pragma once

#include "components/looks/shader_controller_base.h"
#include "engine/tween/ease.h"

/// Wipes a picture from either side, with the material `reveal`.
class TransparentCutoutDoubleShaderController : public ShaderControllerBase {
public:
    static void Describe(Engine::Type<TransparentCutoutDoubleShaderController>& type);

    // A running tween is not stopped.
    void TweenCutoff(float targetValue, float time, Engine::Ease ease) { TweenSide(cutoff, targetValue, time, ease); }
    void TweenInversedCutoff(float targetValue, float time, Engine::Ease ease) {
        TweenSide(inversedCutoff, targetValue, time, ease);
    }

    float cutoff = 0;          ///< the share hidden from the left
    float inversedCutoff = 0;  ///< and from the right

private:
    void UpdateShaderInternal(Engine::Renderer& target) override;
    void TweenSide(float& side, float targetValue, float time, Engine::Ease ease);
};
