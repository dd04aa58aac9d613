/*
 * Turns a wanted level between 0 and 1 into a shader cutoff and a label height. Callers set the
 * target in effect; while updating is on, Update notices a change and starts a tween that moves
 * m_currentEffect toward it, and Show writes that moving value out every frame. The overloads
 * without tweening skip the tween and show the target at once.
 */
#include "worlds/zephyro/flight/missions/zephyro_fill_event_controller.h"

#include <algorithm>

#include "components/looks/fill_texture_shader_controller.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {
constexpr float kGlideSeconds = 2;
}

void ZephyroFillEventController::Describe(Type<ZephyroFillEventController>& type) {
    using Self = ZephyroFillEventController;
    type.Field("fillHoleController", &Self::fillHoleController);
    type.Field("goingUpTextTransform", &Self::goingUpTextTransform);
    type.Field("minMaxLocalPosGoingUp", &Self::minMaxLocalPosGoingUp);
    type.Field("effect", &Self::effect);
    type.Field("finished", &Self::finished);
    type.Field("updating", &Self::updating);
    type.Operation("SetTargetValue", &Self::SetTargetValue);
    type.Operation("SetUpdating", &Self::SetUpdating);
    type.Operation("StartFilling", &Self::StartFilling);
    type.Operation("StopUnfilling", &Self::StopUnfilling);
    type.Operation("SetCurrentValueWithoutTweening", [](Self& self) { self.SetCurrentValueWithoutTweening(); });
}
ENGINE_REGISTER(ZephyroFillEventController);

void ZephyroFillEventController::SetUpdating(bool follow) {
    updating = follow;
    if (!follow) return;
    m_currentEffect = std::clamp(effect, 0.f, 1.f);
    Glide();
}

void ZephyroFillEventController::Glide() {
    m_shaderTween.Kill();
    m_shaderTween = Tweens::Field(this, m_currentEffect, std::clamp(effect, 0.f, 1.f), kGlideSeconds);
    // Remembers the target this glide was started for, so Update starts one glide for each change
    // instead of restarting it every frame.
    m_lastEffect = effect;
}

void ZephyroFillEventController::SetCurrentValueWithoutTweening() {
    effect = std::clamp(effect, 0.f, 1.f);
    // A glide still running would go on writing m_currentEffect and pull the gauge off the value
    // set here.
    m_shaderTween.Kill();
    Show(effect);
    m_currentEffect = effect;
}

void ZephyroFillEventController::SetCurrentValueWithoutTweening(float value) {
    effect = value;
    SetCurrentValueWithoutTweening();
}

void ZephyroFillEventController::Update() {
    effect = std::clamp(effect, 0.f, 1.f);
    if (finished) return;
    if (updating && effect != m_lastEffect) Glide();
    Show(m_currentEffect);
}

void ZephyroFillEventController::Show(float level) {
    if (fillHoleController) fillHoleController->cutoff = level;
    if (goingUpTextTransform) {
        Vec3 local = goingUpTextTransform->LocalPosition();
        // Linear between the two ends: with {2, 6} and a level of 0.25 the label's local y is 3.
        local.y = minMaxLocalPosGoingUp.x + (minMaxLocalPosGoingUp.y - minMaxLocalPosGoingUp.x) * level;
        goingUpTextTransform->SetLocalPosition(local);
    }
}
