/*
 * Keeps one hidden share for each side of a picture and sends both together. The two public tweens
 * differ only in the field that they hand to TweenSide, so both sides can move at the same time.
 */
#include "components/looks/transparent_cutout_double_shader_controller.h"

#include "engine/tween/tweens.h"

using namespace Engine;

void TransparentCutoutDoubleShaderController::Describe(Type<TransparentCutoutDoubleShaderController>& type) {
    type.Base<ShaderControllerBase>();
    type.Field("cutoff", &TransparentCutoutDoubleShaderController::cutoff);
    type.Field("inversedCutoff", &TransparentCutoutDoubleShaderController::inversedCutoff);
    type.Operation("TweenCutoff", &TransparentCutoutDoubleShaderController::TweenCutoff);
    type.Operation("TweenInversedCutoff", &TransparentCutoutDoubleShaderController::TweenInversedCutoff);
}
ENGINE_REGISTER(TransparentCutoutDoubleShaderController);

void TransparentCutoutDoubleShaderController::UpdateShaderInternal(Renderer& target) {
    // The shares count from opposite sides: 0.3 and 0.2 leave half of the picture to be seen.
    target.properties.SetFloat("_Cutoff", cutoff);
    target.properties.SetFloat("_Cutoff2", inversedCutoff);
}

void TransparentCutoutDoubleShaderController::TweenSide(float& side, float targetValue, float time, Ease ease) {
    // The tween changes only the field, so each step has to send it on. It writes to the side
    // after this method has returned, which is why that must be a member and not a local value.
    Tweens::Field(this, side, targetValue, time).Easing(ease).OnUpdate(this, [this] { UpdateShader(); });
}
