/*
 * Has the stove switched on or off, then completes the step. In manual mode the step subscribes to
 * the one stove event that matches isTurnOn and opens the stove to touch; its handler sets the
 * fire and hands over to the shared ending. In automatic mode there is no subscription: a
 * coroutine waits, switches the stove itself and completes.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_stoves_turn_on_off.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyStateStovesTurnOnOff::Describe(Type<SimmerlyStateStovesTurnOnOff>& type) {
    using Self = SimmerlyStateStovesTurnOnOff;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("stovesDevice", &Self::stovesDevice);
    type.Field("isTurnOn", &Self::isTurnOn);
    type.Field("isAutomatic", &Self::isAutomatic);
    type.Field("autoActivationDelay", &Self::autoActivationDelay);
    type.Field("particlesPositioner", &Self::particlesPositioner);
}
ENGINE_REGISTER(SimmerlyStateStovesTurnOnOff);

void SimmerlyStateStovesTurnOnOff::AssignComponents() {
    // A device that is already assigned is kept, which makes the repeated call at gameplay start
    // harmless.
    if (!stovesDevice) stovesDevice = GetComponentInChildren<SimmerlyStoveDevice>(Inactive::Include);
}

void SimmerlyStateStovesTurnOnOff::OnGameplayStarted() {
    AssignComponents();
    if (!stovesDevice) return Log::Error("{}: stoves needed for step turn on off", Name());
    stovesDevice->SetIsActive(true);
    if (isAutomatic) return void(StartTask(AutoActivateStovesAsync()));
    if (isTurnOn) {
        SetupStovesTurnedOn();
    } else {
        SetupStovesTurnedOff();
    }
    // Touch opens after the handler is attached, so the child's first press cannot come before it.
    stovesDevice->SetAllowTouch(true);
}

void SimmerlyStateStovesTurnOnOff::SetupStovesTurnedOn() {
    stovesDevice->onTurnedOn.Add(this, &SimmerlyStateStovesTurnOnOff::Stoves_OnTurnedOn);
}

void SimmerlyStateStovesTurnOnOff::SetupStovesTurnedOff() {
    stovesDevice->onTurnedOff.Add(this, &SimmerlyStateStovesTurnOnOff::Stoves_OnTurnedOff);
}

Task<> SimmerlyStateStovesTurnOnOff::AutoActivateStovesAsync() {
    PlayPositiveFeedbackAt(particlesPositioner);
    co_await Seconds(autoActivationDelay);
    // With a button the switch goes through it; without one the fire is set directly.
    if (const auto button = stovesDevice->Button()) {
        button->SetOn(isTurnOn);
    } else {
        stovesDevice->SetIsFireOn(isTurnOn);
    }
    // Only the automatic turn-off also deactivates the device; after a manual one it stays active.
    if (!isTurnOn) stovesDevice->SetIsActive(false);
    CompleteStepAsync(timeBeforeFinish);
}

void SimmerlyStateStovesTurnOnOff::Stoves_OnTurnedOn() {
    if (isFinished) return;
    basePositiveFeedbackSound.Play();
    stovesDevice->onTurnedOn.Remove(this, &SimmerlyStateStovesTurnOnOff::Stoves_OnTurnedOn);
    stovesDevice->SetIsFireOn(true);
    SetSharedOnTurnOnOff();
}

void SimmerlyStateStovesTurnOnOff::Stoves_OnTurnedOff() {
    if (isFinished) return;
    stovesDevice->onTurnedOff.Remove(this, &SimmerlyStateStovesTurnOnOff::Stoves_OnTurnedOff);
    stovesDevice->SetIsFireOn(false);
    SetSharedOnTurnOnOff();
}

void SimmerlyStateStovesTurnOnOff::SetSharedOnTurnOnOff() {
    PlayPositiveFeedbackAt(particlesPositioner);
    CompleteStepAsync(timeBeforeFinish);
    // Closes the stove to touch so that it cannot be switched again while the step is ending.
    stovesDevice->SetAllowTouch(false);
}

}  // namespace SIMMERLY
