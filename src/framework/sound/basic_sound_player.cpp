/*
 * Exposes a sound source to scene data and starts it either once or as a loop. Both ways keep the
 * playing sound in `loopSound`, and starting another replaces what that field holds.
 */
#include "framework/sound/basic_sound_player.h"

void BasicSoundPlayer::Describe(Engine::Type<BasicSoundPlayer>& type) {
    type.Field("source", &BasicSoundPlayer::source);
    type.Shorthand("source");
    type.Operation("PlaySound", [](BasicSoundPlayer& self) { self.PlaySound(); });
    type.Operation("PlaySound", [](BasicSoundPlayer& self, float delay) { self.PlaySound(delay); });
    type.Operation("PlayLoopSound", &BasicSoundPlayer::PlayLoopSound);
    type.Operation("SetSoundTargetVolume", &BasicSoundPlayer::SetSoundTargetVolume);
    type.Operation("SetSoundTargetPitch", &BasicSoundPlayer::SetSoundTargetPitch);
    type.Operation("StopSound", &BasicSoundPlayer::StopSound);
    type.Operation("FadeStopSound", &BasicSoundPlayer::FadeStopSound);
}
ENGINE_REGISTER(BasicSoundPlayer);

void BasicSoundPlayer::PlaySound() {
    loopSound = source.PlayAsLoopSound(source.Volume, 1, 0);
    // Uses the loop path for a single play: the sound starts at its full volume, and turning
    // looping off lets it end by itself.
    loopSound->SetLooped(false);
}

void BasicSoundPlayer::PlayLoopSound(float startSmoothTime) {
    loopSound = source.PlayAsLoopSound(0, 1, startSmoothTime);
    // The sound starts at volume 0 and is then given its real target: with a source volume of 0.8,
    // it rises from 0 to 0.8.
    loopSound->SetTargetVolume(source.Volume);
}
