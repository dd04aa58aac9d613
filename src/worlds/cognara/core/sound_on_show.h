#pragma once

#include "framework/sound/sound_string.h"

namespace Cognara {

/// Plays its sound each time its object shows: a balloon's burst pops.
class SoundOnShow : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SoundOnShow>& type);

    SoundString sound;

private:
    void OnEnable() override { sound.Play(); }
};

}  // namespace Cognara
