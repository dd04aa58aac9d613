/*
 * Five components write a colour or an amount to renderers through the base's UpdateShader. Only
 * the greyscale and the vector tint compare their values each frame. The other three send theirs
 * when UpdateShader is called, so code that changes their fields has to call it.
 */
#include "components/looks/tint_controllers.h"

#include <utility>

#include "components/looks/picture_color.h"

using namespace Engine;

void SetColorRendererController::Describe(Type<SetColorRendererController>& type) {
    type.Base<ShaderControllerBase>();
    type.Field("color", &SetColorRendererController::color);
}
ENGINE_REGISTER(SetColorRendererController);

void SpriteCustomSumShaderController::Describe(Type<SpriteCustomSumShaderController>& type) {
    type.Base<ShaderControllerBase>();
    type.Field("color", &SpriteCustomSumShaderController::color);
}
ENGINE_REGISTER(SpriteCustomSumShaderController);

void SpriteGrayscaleShaderController::Describe(Type<SpriteGrayscaleShaderController>& type) {
    type.Base<ShaderControllerBase>();
    type.Field("effectAmount", &SpriteGrayscaleShaderController::effectAmount);
}
ENGINE_REGISTER(SpriteGrayscaleShaderController);

void SpriteGrayscaleShaderController::Update() {
    // The remembered amount starts at 0 and the field at 1, so an untouched component writes in
    // its first frame. An amount set to 0 before that sends nothing from here.
    if (std::exchange(m_lastEffect, effectAmount) != effectAmount) UpdateShader();
}

void WaveAlphaController::Describe(Type<WaveAlphaController>& type) {
    type.Base<ShaderControllerBase>();
    type.Field("alpha", &WaveAlphaController::alpha);
}
ENGINE_REGISTER(WaveAlphaController);

void VectorWithTintShaderController::Describe(Type<VectorWithTintShaderController>& type) {
    type.Base<ShaderControllerBase>();
    type.Field("setTintColor", &VectorWithTintShaderController::setTintColor);
    type.Field("tintColor", &VectorWithTintShaderController::tintColor);
}
ENGINE_REGISTER(VectorWithTintShaderController);

void VectorWithTintShaderController::Update() {
    const Color spriteColor = SpriteColor();
    // While the tint is switched off, a change of tintColor alone causes no write.
    const bool tintChanged = setTintColor && !Approximately(tintColor, m_lastTintColor);
    if (!tintChanged && Approximately(spriteColor, m_lastSpriteRendColor)) return;
    UpdateShader();
    // Both colours are remembered only after a write, so small steps add up until they count as a
    // change.
    m_lastSpriteRendColor = spriteColor;
    m_lastTintColor = tintColor;
}

void VectorWithTintShaderController::UpdateShaderInternal(Renderer& target) {
    // The colour is read from this component's own object and not from the target, so one sprite
    // can drive many renderers.
    target.properties.SetColor("_Color", SpriteColor());
    if (setTintColor) target.properties.SetColor("_Tint", tintColor);
}

Color VectorWithTintShaderController::SpriteColor() const {
    const Color* color = PictureColorOf(*this);
    // An object without a picture colour counts as white. That differs from the clear colour
    // remembered at first, so the renderers still get a value.
    return color ? *color : Colors::kWhite;
}
