/*
 * Stores targets for volume and pitch, and moves the sound towards them a little in each update.
 * The setters only record values and return the sound for chaining. Stopping goes through the
 * manager's own call for loops.
 */
#include "framework/sound/sm_loop_sound.h"

#include "engine/math/scalar.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace {

constexpr float kVolumeTolerance = 0.005f;
constexpr float kPitchTolerance = 0.05f;

}  // namespace

LoopSoundRef SMLoopSound::SetIsPersistent(bool isPersistent) {
    IsPersistent = isPersistent;
    return LoopSelf();
}

LoopSoundRef SMLoopSound::SetTargetVolume(float volume) {
    if (IsValid) targetVolume = volume;
    return LoopSelf();
}

LoopSoundRef SMLoopSound::SetTargetPitch(float pitch) {
    targetPitch = pitch;
    return LoopSelf();
}

LoopSoundRef SMLoopSound::SetSmoothTime(float seconds) {
    smoothTime = seconds;
    return LoopSelf();
}

LoopSoundRef SMLoopSound::SetTargetValues(float volume, float pitch, float seconds) {
    targetVolume = volume;
    return SetTargetPitch(pitch)->SetSmoothTime(seconds);
}

SoundRef SMLoopSound::Stop(bool fadeOut, float fadeOutTime) {
    QY::SoundManager::StopLoopSound(LoopSelf(), fadeOut, fadeOutTime);
    return Self();
}

void SMLoopSound::UpdateLoopSoundClip() {
    if (!HasSource()) return;
    // Remembers the state for the next update, so that UnPause is called only on the change from
    // paused to playing.
    const bool wasPlaying = std::exchange(lastUpdateIsPlaying, IsPlaying);
    if (!IsPlaying) return Source->Pause();  // in every frame, for its clip may only now have arrived
    if (!wasPlaying) Source->UnPause();

    // Both must be close to rest: at a volume of 0.996 for a target of 1, a pitch still 0.1 off
    // keeps the two gliding.
    if (std::abs(SelfVolume - targetVolume) < kVolumeTolerance && std::abs(GetPitch() - targetPitch) < kPitchTolerance)
        return;
    // The speed is kept in a member between frames, as SmoothDamp continues from it.
    const auto glide = [&](float from, float to, float& speed) {
        return smoothTime > 0 ? SmoothDamp(from, to, speed, smoothTime, Time::Delta()) : to;
    };
    SetPitch(glide(GetPitch(), targetPitch, pitchSpeedReference));
    SetVolume(glide(SelfVolume, targetVolume, volumeSpeedReference));
}
