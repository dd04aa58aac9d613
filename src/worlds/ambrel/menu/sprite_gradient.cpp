/*
 * Writes two colours and an opacity into the property block of a renderer or a UI image, as
 * isUIImage chooses. The setters first store their values in the public fields, so what a renderer
 * is given before Start is kept until Start writes it out.
 */
#include "worlds/ambrel/menu/sprite_gradient.h"

#include "framework/utilities/tween_registry.h"

using namespace Engine;

void SpriteGradient::Describe(Type<SpriteGradient>& type) {
    type.Field("isUIImage", &SpriteGradient::isUIImage);
    type.Field("startColor", &SpriteGradient::startColor);
    type.Field("endColor", &SpriteGradient::endColor);
    type.Field("alpha", &SpriteGradient::alpha);
    type.Operation("TweenAlpha", &SpriteGradient::TweenAlpha);
}
ENGINE_REGISTER(SpriteGradient);

void SpriteGradient::Start() {
    m_renderer = GetComponent<Renderer>();
    m_image = GetComponent<Image>();
    m_started = true;
    SetColors(startColor, endColor);
    SetAlpha(alpha);
}

PropertyBlock* SpriteGradient::Properties() const {
    if (isUIImage) return m_image ? &m_image->properties : nullptr;
    return m_started && m_renderer ? &m_renderer->properties : nullptr;
}

void SpriteGradient::SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
    // A UI image can be coloured before Start, so it is looked up here on demand; a renderer has
    // to wait for m_started.
    if (isUIImage && !m_image) m_image = GetComponent<Image>();
    PropertyBlock* properties = Properties();
    if (!properties) return;
    properties->SetColor("_Color", start);
    properties->SetColor("_EndColor", end);
}

void SpriteGradient::SetAlpha(float newAlpha) {
    alpha = newAlpha;
    if (isUIImage && !m_image) m_image = GetComponent<Image>();
    if (PropertyBlock* properties = Properties()) properties->SetFloat("_Alpha", newAlpha);
    // Faded out, it would still cost all of its pixels.
    if (isUIImage && m_image) m_image->SetEnabled(newAlpha > 0);
    if (!isUIImage && m_started && m_renderer) m_renderer->SetEnabled(newAlpha > 0);
}

// Each value passes through SetAlpha, so a fade up from 0 switches the drawing back on at the
// first value above 0.
void SpriteGradient::TweenAlpha(float target, float animTime) {
    QY::Tween::LaunchValue(Owner(), alpha, target, animTime, {this, [this, target] { alpha = target; }})
        .OnValue(this, [this](float value) { SetAlpha(value); });
}
