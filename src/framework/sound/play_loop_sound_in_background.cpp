/*
 * Starts the loop with the behaviour and keeps its handle, through which the targets are set here
 * and the fading stop is asked for on destruction.
 */
#include "framework/sound/play_loop_sound_in_background.h"

void PlayLoopSoundInBackground::Describe(Engine::Type<PlayLoopSoundInBackground>& type) {
    type.Field("loopSound", &PlayLoopSoundInBackground::loopSound);
    type.Field("volume", &PlayLoopSoundInBackground::volume);
    type.Field("pitch", &PlayLoopSoundInBackground::pitch);
    type.Field("smoothTime", &PlayLoopSoundInBackground::smoothTime);
    type.Shorthand("loopSound");
}
ENGINE_REGISTER(PlayLoopSoundInBackground);

void PlayLoopSoundInBackground::Start() {
    m_smLoopSound = loopSound.PlayAsLoopSound(0);
    m_smLoopSound->SetTargetValues(volume, pitch, smoothTime);
}
