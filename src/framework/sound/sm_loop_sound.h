#pragma once

#include "framework/sound/sm_sound.h"

/// A looping sound whose volume and pitch glide towards targets: an engine, a shower. Hold it as a `LoopSoundRef`.
class SMLoopSound : public SMSound {
public:
    LoopSoundRef SetIsPersistent(bool isPersistent);

    float GetTargetVolume() const { return targetVolume; }
    float GetTargetPitch() const { return targetPitch; }
    float GetSpeed() const { return smoothTime; }
    LoopSoundRef SetTargetVolume(float volume);
    LoopSoundRef SetTargetPitch(float pitch);
    LoopSoundRef SetSmoothTime(float seconds);
    LoopSoundRef SetTargetValues(float volume, float pitch, float seconds);

    SoundRef Stop(bool fadeOut = false, float fadeOutTime = kDefaultFadeSeconds) override;

    /// One frame of the glide; the manager calls it.
    void UpdateLoopSoundClip();

    bool IsPlaying = true;      ///< clear it to pause
    bool IsPersistent = false;  ///< it plays on through scene changes
    float targetVolume = 1;
    float targetPitch = 1;
    float smoothTime = 0.5f;  ///< seconds; 0 jumps to the targets

private:
    LoopSoundRef LoopSelf() { return LoopSoundRef(std::static_pointer_cast<SMLoopSound>(shared_from_this())); }

    float volumeSpeedReference = 0;
    float pitchSpeedReference = 0;
    bool lastUpdateIsPlaying = true;
};
