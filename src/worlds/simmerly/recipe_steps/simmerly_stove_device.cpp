/*
 * Runs a stove whose flames are small flipbooks, together with its smoke, sparks, looping sound
 * and button. SetIsFireOn switches all the effects together and then tells listeners, while Update
 * moves the flames on. Being on and being active are separate flags: lighting the stove shows the
 * flames, but their pictures change only while the device is active. Touch is a third switch,
 * which also drives the button's feedback and the tutorial hint.
 */
#include "worlds/simmerly/recipe_steps/simmerly_stove_device.h"

#include "engine/core/time.h"
#include "engine/math/random.h"

using namespace Engine;

namespace {

// Shared by both places that stop the loop, so relighting and putting out fade alike.
constexpr float kLoopFadeSeconds = 0.8f;

}  // namespace

void SimmerlyBakingTrayFire::Describe(Type<SimmerlyBakingTrayFire>& type) {
    using Self = SimmerlyBakingTrayFire;
    type.Field("spriteRenderer", &Self::spriteRenderer);
    type.Field("sprites", &Self::sprites);
    type.Field("swapFrequency", &Self::swapFrequency);
    type.Field("startWait", &Self::startWait);
}

// startWait is credited as time already elapsed, so it shortens the first picture: with
// swapFrequency 0.3 and startWait 0.1 the first swap comes after 0.2 seconds. Different values
// keep flames from swapping in step.
void SimmerlyBakingTrayFire::SetFireActive(bool active) {
    isActive = active;
    if (spriteRenderer) spriteRenderer->SetActive(active);
    if (!active) return;
    elapsedTime = startWait;
    // Never the last picture first.
    spriteCount = sprites.size() > 1 ? Random::Range(0, int(sprites.size()) - 1) : 0;
    if (spriteRenderer && !sprites.empty()) spriteRenderer->SetSprite(sprites[spriteCount]);
}

void SimmerlyBakingTrayFire::UpdateFire() {
    // A flame starts inactive, so one that was never lit is hidden by the first update of an
    // active stove, even if its renderer was left visible.
    if (!isActive) {
        if (spriteRenderer) spriteRenderer->SetActive(false);
        return;
    }
    elapsedTime += Time::Delta();
    // The check for an empty list also protects the modulo below from dividing by zero.
    if (elapsedTime < swapFrequency || sprites.empty()) return;
    // Any time beyond swapFrequency is dropped, so a long frame of 0.7 seconds still moves on by
    // one picture, not two.
    elapsedTime = 0;
    spriteCount = (spriteCount + 1) % int(sprites.size());
    if (spriteRenderer) spriteRenderer->SetSprite(sprites[spriteCount]);
}

namespace SIMMERLY {

void SimmerlyStoveDevice::Describe(Type<SimmerlyStoveDevice>& type) {
    using Self = SimmerlyStoveDevice;
    type.Field("deviceButton", &Self::deviceButton);
    type.Field("fires", &Self::fires);
    type.Field("isOnTransformActiveParent", &Self::isOnTransformActiveParent);
    type.Field("clickButtonTuto", &Self::clickButtonTuto);
    type.Field("sfxSimmerlyLoopSound", &Self::sfxSimmerlyLoopSound);
    type.Field("fxSmokeParticle", &Self::fxSmokeParticle);
    type.Field("simmerlySparksParticles", &Self::simmerlySparksParticles);
    type.Field("onTurnedOn", &Self::onTurnedOn);
    type.Field("onTurnedOff", &Self::onTurnedOff);
    type.Operation("SetIsFireOn", &Self::SetIsFireOn);
    type.Operation("SetIsActive", &Self::SetIsActive);
}
ENGINE_REGISTER(SimmerlyStoveDevice);

void SimmerlyStoveDevice::Update() {
    if (!m_isActive) return;
    for (SimmerlyBakingTrayFire& fire : fires) fire.UpdateFire();
}

// The new value is not compared with the old one, so a repeated call restarts the effects and
// raises the event again. The event comes last, when IsOn() and the flames already show the new
// state.
void SimmerlyStoveDevice::SetIsFireOn(bool on) {
    m_isOn = on;
    if (isOnTransformActiveParent) isOnTransformActiveParent->SetActive(on);
    if (on) {
        if (clickButtonTuto) clickButtonTuto->StopTutorial();
        if (fxSmokeParticle) fxSmokeParticle->Play();
        if (simmerlySparksParticles) simmerlySparksParticles->LaunchSparkling();
        for (size_t i = fires.size(); i-- > 0;) fires[i].SetFireActive(true);
        // The old loop must be stopped before its handle is overwritten, or a second lighting
        // would leave two loops with a handle to one.
        m_loopSound->Stop(true, kLoopFadeSeconds);
        // Starts at volume 0 and gets its real volume as a target, so the sound swells in.
        m_loopSound = sfxSimmerlyLoopSound.PlayAsLoopSound(0, 1, 0.5f, true);
        m_loopSound->SetTargetVolume(sfxSimmerlyLoopSound.Volume);
        onTurnedOn.Invoke();
    } else {
        if (fxSmokeParticle) fxSmokeParticle->Stop();
        if (simmerlySparksParticles) simmerlySparksParticles->StopSparkling();
        for (SimmerlyBakingTrayFire& fire : fires) fire.SetFireActive(false);
        m_loopSound->Stop(true, kLoopFadeSeconds);
        m_loopSound = {};
        onTurnedOff.Invoke();
    }
}

// The flag is stored even without a button, but the tutorial is then left alone as well.
void SimmerlyStoveDevice::SetAllowTouch(bool allow) {
    m_allowTouch = allow;
    if (!deviceButton) return;
    deviceButton->SetAllowTouch(allow);
    if (allow) {
        deviceButton->PlayFeedbackTween();
        if (clickButtonTuto) clickButtonTuto->StartTutorial(true, 0);
    } else {
        deviceButton->StopFeedbackTween();
        if (clickButtonTuto) clickButtonTuto->StopTutorial();
    }
}

// Deactivating withdraws touch but does not put the fire out. Activating does not give touch back;
// that needs its own SetAllowTouch(true).
void SimmerlyStoveDevice::SetIsActive(bool active) {
    m_isActive = active;
    if (!active) SetAllowTouch(false);
}

}  // namespace SIMMERLY
