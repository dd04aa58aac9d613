/*
 * Keeps a switch's state, picture, sound and event in step. Taps, the described operation and the
 * starting state all go through SetOn, which does nothing when the state is already right. The
 * pulse doesn't depend on the state, and SetAllowTouch ends it whether touch is allowed or
 * refused, so PlayFeedbackTween has to come after that call.
 */
#include "worlds/simmerly/recipe_steps/simmerly_on_off_button_controller.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kPulseSeconds = 0.5f;

}  // namespace

void SimmerlyOnOffButtonController::Describe(Type<SimmerlyOnOffButtonController>& type) {
    using Self = SimmerlyOnOffButtonController;
    type.Field("spriteRenderer", &Self::spriteRenderer);
    type.Field("scaleTweenTransform", &Self::scaleTweenTransform);
    type.Field("onSprite", &Self::onSprite);
    type.Field("offSprite", &Self::offSprite);
    type.Field("sfxOnTurnOnSound", &Self::sfxOnTurnOnSound);
    type.Field("sfxOnTurnOffSound", &Self::sfxOnTurnOffSound);
    type.Field("startIsOn", &Self::startIsOn);
    type.Field("startAllowTouch", &Self::startAllowTouch);
    type.Field("feedbackTweenMultiplier", &Self::feedbackTweenMultiplier);
    type.Field("onStateChanged", &Self::onStateChanged);
    type.Operation("SetOn", [](Self& self, bool on) { self.SetOn(on); });
}
ENGINE_REGISTER(SimmerlyOnOffButtonController);

void SimmerlyOnOffButtonController::Start() {
    if (!scaleTweenTransform) scaleTweenTransform = Ref<Transform>(&GetTransform());
    // Read before SetAllowTouch below, which ends by writing this scale back to the transform.
    m_startButtonScale = scaleTweenTransform->LocalScale();
    // Starting from the opposite state makes SetOn see a change: with startIsOn false, m_isOn goes
    // true and then false, which shows the off sprite and sends onStateChanged(false), without a
    // sound.
    m_isOn = !startIsOn;
    SetOn(startIsOn, true);
    SetAllowTouch(startAllowTouch);
}

void SimmerlyOnOffButtonController::SetOn(bool on, bool automatic) {
    if (on == m_isOn) return;
    // Set before the event, so a listener that asks IsOn() gets the new state.
    m_isOn = on;
    if (spriteRenderer && (on ? onSprite : offSprite)) spriteRenderer->SetSprite(on ? onSprite : offSprite);
    if (!automatic) (on ? sfxOnTurnOnSound : sfxOnTurnOffSound).Play();
    onStateChanged.Invoke(on);
}

bool SimmerlyOnOffButtonController::OnTapOnObject(Vec3) {
    SetOn(!m_isOn, false);
    return true;
}

void SimmerlyOnOffButtonController::SetAllowTouch(bool allow) {
    ITouchReceiver::SetAllowTouch(allow);
    StopFeedbackTween();
}

void SimmerlyOnOffButtonController::PlayFeedbackTween() {
    // A held tween means that the pulse is already running, and a second one would work against
    // it.
    if (buttonScaleTuto || !scaleTweenTransform) return;
    buttonScaleTuto = Tweens::Scale(scaleTweenTransform, m_startButtonScale * feedbackTweenMultiplier, kPulseSeconds)
                          .Easing(Ease::InOutCirc)
                          .Loops(-1, Loop::Yoyo);
}

void SimmerlyOnOffButtonController::StopFeedbackTween() {
    buttonScaleTuto.Kill();
    buttonScaleTuto = {};
    // The tween may be killed in mid-pulse, so the rest scale is put back by hand.
    if (scaleTweenTransform) scaleTweenTransform->SetLocalScale(m_startButtonScale);
}

}  // namespace SIMMERLY
