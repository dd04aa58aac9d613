#pragma once

#include "framework/sound/sound_string.h"

/// Plays a sound when an event calls `PlayOnce`.
class SoundLauncher : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SoundLauncher>& type);

    void PlayOnce() { sound.Play()->SetPitch(pitch); }
    /// These two are for the next play.
    void SetPitch(float value) { pitch = value; }
    void SetVolume(float volume) { sound.Volume = volume; }

    SoundString sound;
    float pitch = 1;
};
