#pragma once

#include "framework/sound/sound_manager.h"

/// Plays one of the standard sounds, if there are sound settings to name it.
///
///     PlayShellSound(&SoundManagerSettings::PlayOpenMenuButtonSound);
template <class Sound>
Sound PlayShellSound(Sound (SoundManagerSettings::*play)() const) {
    const Engine::Ref<SoundManagerSettings> settings = QY::SoundManager::Settings();
    return settings ? (*settings.*play)() : Sound();
}
