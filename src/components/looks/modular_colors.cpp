/*
 * Copies a shared `ColorVariable` into the colour of a sprite, image, raw image or camera on the
 * same object. The sprite and camera versions compare the variable with the colour they last took
 * and write on a change. The image version writes when enabled and, if asked, in each frame; the
 * raw image version only when enabled.
 */
#include "components/looks/modular_colors.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

using namespace Engine;

namespace {

// Fits any component with a `color` member. With no variable or no component it does nothing.
template <class Target>
void Apply(const AssetRef<QY::Modular::ColorVariable>& variable, Ref<Target> target) {
    if (variable && target) target->color = variable->value();
}

}  // namespace

void SpriteModularColor::Describe(Type<SpriteModularColor>& type) {
    type.Field("color", &SpriteModularColor::color);
    type.Operation("UpdateColor", &SpriteModularColor::UpdateColor);
    type.Shorthand("color");
}
ENGINE_REGISTER(SpriteModularColor);

void SpriteModularColor::UpdateColor() {
    Apply(color, GetComponent<SpriteRenderer>());
    if (color) m_lastColor = color->value();
}

void SpriteModularColor::Update() {
    // The comparison is with the last colour taken, not with the sprite's own, so a tint set from
    // elsewhere stands until the variable changes.
    if (color && !Approximately(color->value(), m_lastColor)) UpdateColor();
}

void ImageModularColor::Describe(Type<ImageModularColor>& type) {
    type.Field("Color", &ImageModularColor::Color);
    type.Field("update", &ImageModularColor::update);
    type.Operation("SetColor", &ImageModularColor::SetColor);
    type.Shorthand("Color");
}
ENGINE_REGISTER(ImageModularColor);

void ImageModularColor::SetColor() { Apply(Color, GetComponent<Image>()); }

void ImageModularColor::Update() {
    // Here nothing is compared: with `update` on, a colour set from elsewhere is overwritten in
    // the next update.
    if (update) SetColor();
}

void RawImageModularColor::Describe(Type<RawImageModularColor>& type) {
    type.Field("Color", &RawImageModularColor::Color);
    type.Shorthand("Color");
}
ENGINE_REGISTER(RawImageModularColor);

void RawImageModularColor::OnEnable() { Apply(Color, GetComponent<RawImage>()); }

void CameraColorModular::Describe(Type<CameraColorModular>& type) {
    type.Field("Color", &CameraColorModular::Color);
    type.Shorthand("Color");
}
ENGINE_REGISTER(CameraColorModular);

void CameraColorModular::Update() {
    if (Color && !Approximately(Color->value(), m_lastColor)) Paint();
}

void CameraColorModular::Paint() {
    const Ref<Camera> camera = GetComponent<Camera>();
    // The colour is remembered only if there is a camera to paint, so without one `Update` goes on
    // trying.
    if (Color && camera) camera->backgroundColor = m_lastColor = Color->value();
}
