#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_group.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Plays one clip at a time, whatever the time scale. The fields may be written at any moment, and are heard from the
/// end of that frame; a new `clip` waits for the next `Play`. Disabling the source stops it.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// From the start, or from a position set while it was stopped. Nothing happens without a clip, or while disabled.
    void Play();
    void Stop();
    void Pause() { m_paused = true; }
    void UnPause() { m_paused = false; }
    /// True straight after `Play`; false while it is paused, by itself or by the listener.
    bool IsPlaying() const;
    /// Playing or paused: it has been started, and has neither ended nor been stopped.
    bool IsUnderWay() const { return static_cast<bool>(m_playing); }

    /// Seconds into the clip.
    float PlayPosition() const { return static_cast<float>(m_position); }
    void SetPlayPosition(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    AssetRef<AudioClip> clip;
    AssetRef<MixerGroup> group;
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< also the speed: 2 is an octave up
    bool loop = false;
    bool mute = false;
    bool playOnWake = true;  ///< each time that it is enabled
    bool ignoreListenerPause = false;
    int priority = 128;       ///< when the device has too few voices, the lowest numbers are heard
    float spatialBlend = 0;   ///< 0: flat; 1: panned, and fainter with distance from the `AudioListener`
    float nearDistance = 10;  ///< world units; at twice this it is half as loud

private:
    friend class Mixer;

    float Speed() const;
    void Advance(double seconds);

    AssetRef<AudioClip> m_playing;  ///< empty when stopped
    double m_position = 0;
    bool m_paused = false;
};

}  // namespace Engine
