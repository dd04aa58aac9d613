/*
 * Declares a character who is fed by calls and answers with events. A bite is started with
 * EatWithDelay and followed through onEatStarted and onBiteCompleted, while the other animations
 * have no event of their own.
 */
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "framework/modular/references.h"
#include "framework/sound/sound_string.h"

namespace SIMMERLY {

/// A character who eats what the child has made: opens wide, chews, is happy, and burps at the end.
class SimmerlyHero : public Engine::Behaviour {
public:
    using HeroEvent = Engine::Event<Engine::Ref<SimmerlyHero>>;

    static void Describe(Engine::Type<SimmerlyHero>& type);

    Engine::Ref<Engine::Collider> EatingCollider() const { return eatingCollider; }
    // Where food should be brought: the eating collider, or the character itself if there is none.
    Engine::Vec3 EatingPosition() const;
    Engine::Vec3 EatingParticlesPosition() const;

    /// A bite, `eatTime` seconds long from now, which starts after `delay`.
    void EatWithDelay(float delay);
    void PlayHappyAnimation();
    void PlayEndingAnimation();
    void PlayOpenMouthAnimation();
    void PlayIdleAnimation();
    void SetTriggerAfterTime(const std::string& trigger, float seconds);
    void CallOnEatStarted() { onEatStarted.Invoke(Engine::Ref<SimmerlyHero>(this)); }
    // Public like the call above, and invokes the listeners at once without looking at whether a
    // bite is under way.
    void CallOnEatCompleted() { onBiteCompleted.Invoke(Engine::Ref<SimmerlyHero>(this)); }

    Engine::Ref<Engine::Collider> eatingCollider;
    Engine::Ref<Engine::Transform> particlesPositioner;
    Engine::Ref<Engine::Animator> animator;
    QY::Modular::StringParam triggerIdle{"idle"};
    QY::Modular::StringParam triggerEat{"eat"};
    QY::Modular::StringParam triggerHappy{"happy"};
    QY::Modular::StringParam triggerOpenMouth{"openMouth"};
    QY::Modular::StringParam triggerEnding{"ending"};
    // Names a bool parameter of the animator, unlike the five triggers above, and is switched on
    // for the ending.
    QY::Modular::StringParam triggerIsEnding{"isEnding"};
    float eatTime = 2.21f;  ///< seconds
    SoundString fxHappySound;
    SoundString fxOpenMouthSound;
    // Delays the sound alone; the mouth animation is triggered at once.
    float fxOpenMouthSoundDelay = 0.33f;
    std::vector<SoundString> fxEatingSounds;
    std::vector<SoundString> fxBurpSounds;
    float fxBurpSoundDelay = 0.33f;
    HeroEvent onEatStarted;
    HeroEvent onBiteCompleted;

private:
    void Start() override;
    void SetTrigger(const std::string& trigger);

    // Plain copies of the parameters above, filled in by Start.
    std::string triggerIDIdle, triggerIDOpenMouth, triggerIDEat, triggerIDHappy, triggerIDEnding, triggerIDIsEnding;
};

}  // namespace SIMMERLY
