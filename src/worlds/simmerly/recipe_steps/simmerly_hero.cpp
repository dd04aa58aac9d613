/*
 * Plays a character's eating animations with matching sounds and reports when a bite starts and
 * ends. Start copies the trigger names out of their parameters, and the animation methods pass
 * those copies through SetTrigger, which skips names the animator doesn't have. Delayed steps go
 * through CallAfter, so the methods return at once and callers follow a bite through its events.
 */
#include "worlds/simmerly/recipe_steps/simmerly_hero.h"

#include "engine/math/random.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

void PlayOneOf(const std::vector<SoundString>& sounds, float delay = 0) {
    // No sounds means silence; there would be no valid index to pick.
    if (sounds.empty()) return;
    sounds[Random::Index(sounds.size())].Play(delay);
}

}  // namespace

void SimmerlyHero::Describe(Type<SimmerlyHero>& type) {
    using Self = SimmerlyHero;
    type.Field("eatingCollider", &Self::eatingCollider).Required();
    type.Field("particlesPositioner", &Self::particlesPositioner);
    type.Field("animator", &Self::animator).Required();
    type.Field("triggerIdle", &Self::triggerIdle);
    type.Field("triggerEat", &Self::triggerEat);
    type.Field("triggerHappy", &Self::triggerHappy);
    type.Field("triggerOpenMouth", &Self::triggerOpenMouth);
    type.Field("triggerEnding", &Self::triggerEnding);
    type.Field("triggerIsEnding", &Self::triggerIsEnding);
    type.Field("eatTime", &Self::eatTime);
    type.Field("fxHappySound", &Self::fxHappySound);
    type.Field("fxOpenMouthSound", &Self::fxOpenMouthSound);
    type.Field("fxOpenMouthSoundDelay", &Self::fxOpenMouthSoundDelay);
    type.Field("fxEatingSounds", &Self::fxEatingSounds);
    type.Field("fxBurpSounds", &Self::fxBurpSounds);
    type.Field("fxBurpSoundDelay", &Self::fxBurpSoundDelay);
}
ENGINE_REGISTER(SimmerlyHero);

// The names are read once, so a parameter changed later has no effect. Until this has run the
// copies are empty and SetTrigger ignores them.
void SimmerlyHero::Start() {
    triggerIDIdle = triggerIdle.Value();
    triggerIDOpenMouth = triggerOpenMouth.Value();
    triggerIDEat = triggerEat.Value();
    triggerIDHappy = triggerHappy.Value();
    triggerIDEnding = triggerEnding.Value();
    triggerIDIsEnding = triggerIsEnding.Value();
}

Vec3 SimmerlyHero::EatingPosition() const {
    return eatingCollider ? eatingCollider->GetTransform().Position() : GetTransform().Position();
}

Vec3 SimmerlyHero::EatingParticlesPosition() const {
    // Falls back to the mouth, and from there to the character's own position.
    return particlesPositioner ? particlesPositioner->Position() : EatingPosition();
}

void SimmerlyHero::SetTrigger(const std::string& trigger) {
    if (animator && !trigger.empty() && animator->HasParameter(trigger)) animator->SetTrigger(trigger);
}

void SimmerlyHero::SetTriggerAfterTime(const std::string& trigger, float seconds) {
    // The name is captured by value, as the caller's string may be gone when the timer fires.
    CallAfter(seconds, [this, trigger] { SetTrigger(trigger); });
}

void SimmerlyHero::EatWithDelay(float delay) {
    CallAfter(delay, [this] {
        SetTrigger(triggerIDEat);
        PlayOneOf(fxEatingSounds);
        CallOnEatStarted();
    });
    // Counted from the call, not from the end of the delay. With a delay of 0.5 and the default
    // 2.21, the bite starts at 0.5 and completes at 2.21, leaving 1.71 seconds of chewing. Keep
    // the delay below eatTime so the start is reported first.
    CallAfter(eatTime, [this] { CallOnEatCompleted(); });
}

void SimmerlyHero::PlayHappyAnimation() {
    fxHappySound.Play();
    SetTrigger(triggerIDHappy);
}

void SimmerlyHero::PlayOpenMouthAnimation() {
    fxOpenMouthSound.Play(fxOpenMouthSoundDelay);
    SetTrigger(triggerIDOpenMouth);
}

void SimmerlyHero::PlayIdleAnimation() { SetTrigger(triggerIDIdle); }

void SimmerlyHero::PlayEndingAnimation() {
    // Set before the trigger, so the animator has both when it next picks a state. Nothing in this
    // class sets it back to false.
    if (animator && animator->HasParameter(triggerIDIsEnding)) animator->SetBool(triggerIDIsEnding, true);
    SetTrigger(triggerIDEnding);
    PlayOneOf(fxBurpSounds, fxBurpSoundDelay);
}

}  // namespace SIMMERLY
