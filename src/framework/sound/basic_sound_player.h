#pragma once

#include "framework/sound/sound_string.h"

/// Lets events start a sound, once or as a loop, then steer and stop it.
class BasicSoundPlayer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BasicSoundPlayer>& type);

    /// Once, beyond the reach of the operations below.
    void PlaySound(float delay) { source.Play(delay); }
    /// Once.
    void PlaySound();
    /// Fades in over about `startSmoothTime` seconds.
    void PlayLoopSound(float startSmoothTime);

    void SetSoundTargetVolume(float value) { loopSound->SetTargetVolume(value); }
    void SetSoundTargetPitch(float value) { loopSound->SetTargetPitch(value); }
    void StopSound() { std::exchange(loopSound, nullptr)->Stop(); }
    void FadeStopSound(float fadeDuration) { std::exchange(loopSound, nullptr)->Stop(true, fadeDuration); }

    SoundString source;
    LoopSoundRef loopSound;
};
