#pragma once

#include "framework/sound/sound_string.h"

/// Gives the button on its object a sound.
class PlaySoundOnClicked : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlaySoundOnClicked>& type);

    void PlaySound() { soundToPlay.Play(); }

    SoundString soundToPlay;

protected:
    void Start() override;
};
