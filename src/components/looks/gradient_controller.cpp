/*
 * Sends an alpha and a set of colours to either an image's material or a renderer's property
 * block. Each frame the subclass's `FollowColors` runs first and passes its stops to `Follow`;
 * then a changed alpha is written.
 */
#include "components/looks/gradient_controller.h"

#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

using namespace Engine;

void GradientController::Describe(Type<GradientController>& type) {
    type.Field("isUIImage", &GradientController::isUIImage);
    type.Field("alpha", &GradientController::alpha);
    type.Operation("SetAlpha", &GradientController::SetAlpha);
    type.Operation("TweenAlpha", &GradientController::TweenAlpha);
}

void GradientController::SetAlpha(float value) {
    // Both are set together, so that `Update` does not write the same alpha a second time.
    alpha = m_lastAlpha = value;
    if (PropertyBlock* target = Target()) target->SetFloat("_Alpha", alpha);
}

void GradientController::TweenAlpha(float target, float animTime) {
    Tweens::Between(this, alpha, target, animTime, [this](float value) { SetAlpha(value); }).Easing(Ease::Linear);
}

void GradientController::Update() {
    // `FollowColors` must stay on the left: behind the alpha test it would run only when the alpha
    // changed.
    if (FollowColors() && alpha != m_lastAlpha) SetAlpha(alpha);
}

void GradientController::Follow(Stop& stop, Color color) {
    if (Approximately(stop.last, color)) return;
    // `last` moves only on a write, so slow drifts add up until they count as a change.
    stop.last = color;
    Write(stop, color);
}

void GradientController::Write(const Stop& stop, Color color) {
    if (PropertyBlock* target = Target()) return target->SetColor(stop.property, color);
    if (!isUIImage) Log::Error("Could not set colors");
}

PropertyBlock* GradientController::Target() const {
    if (isUIImage) {
        const Ref<Image> image = GetComponent<Image>();
        return image ? image->material.Get() : nullptr;
    }
    const Ref<Renderer> rend = GetComponent<Renderer>();
    return rend ? &rend->properties : nullptr;
}
