/*
 * Sends an alpha and a cone centre to the renderers, at once or step by step through a tween.
 * Nothing here watches the fields, so SetAlpha and each step of AnimateAlpha call UpdateShader.
 * That reaches the renderers through UpdateShaderInternal.
 */
#include "components/looks/sprite_cone_mask_controller.h"

#include "components/looks/picture_color.h"
#include "engine/tween/tweens.h"

using namespace Engine;

void SpriteConeMaskController::Describe(Type<SpriteConeMaskController>& type) {
    type.Base<ShaderControllerBase>();
    type.Field("alpha", &SpriteConeMaskController::alpha);
    type.Field("center", &SpriteConeMaskController::center);
    type.Field("usingDefaultMaterial", &SpriteConeMaskController::usingDefaultMaterial);
    type.Operation("SetAlpha", &SpriteConeMaskController::SetAlpha);
    type.Operation("AnimateAlpha", &SpriteConeMaskController::AnimateAlpha);
}
ENGINE_REGISTER(SpriteConeMaskController);

void SpriteConeMaskController::SetAlpha(float value) {
    // A running fade is not stopped and writes over this value at its next step.
    alpha = value;
    UpdateShader();
}

void SpriteConeMaskController::AnimateAlpha(float targetValue, float time, float delay) {
    // Without this, the old and the new fade would both write alpha.
    m_currentTween.Kill();
    m_currentTween =
        Tweens::Field(this, alpha, targetValue, time).Delay(delay).OnUpdate(this, [this] { UpdateShader(); });
}

void SpriteConeMaskController::UpdateShaderInternal(Renderer& target) {
    // The two ways exclude each other: with the default material the centre is not used, and a
    // renderer without a picture colour is skipped.
    if (!usingDefaultMaterial) {
        target.properties.SetFloat("_Alpha", alpha);
        target.properties.SetFloat("_Center", center);
    } else if (Color* color = PictureColorOf(target)) {
        color->a = alpha;
    }
}
