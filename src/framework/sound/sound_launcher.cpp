/*
 * Exposes the launcher's sound and pitch as data fields and its methods as operations, with
 * `sound` as the shorthand field.
 */
#include "framework/sound/sound_launcher.h"

void SoundLauncher::Describe(Engine::Type<SoundLauncher>& type) {
    type.Field("sound", &SoundLauncher::sound);
    type.Field("pitch", &SoundLauncher::pitch);
    type.Shorthand("sound");
    type.Operation("PlayOnce", &SoundLauncher::PlayOnce);
    type.Operation("SetPitch", &SoundLauncher::SetPitch);
    type.Operation("SetVolume", &SoundLauncher::SetVolume);
}
ENGINE_REGISTER(SoundLauncher);
