#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/detail/sound_device.h"
#include "engine/audio/detail/voice.h"
#include "engine/core/service.h"

namespace Engine {

/// Moves the playing sources on with each frame, and has the device follow them. The game only ever sees the sources'
/// own state, so it runs the same with a device and without.
class Mixer : public Service {
public:
    Mixer();

    /// The source has begun its clip, or jumped within it.
    void Restart(AudioSource& source);
    void CountPlay(const AudioClip& clip);
    bool IsPlaying(std::string_view clipName) const;
    void StartRecording();

    void Step(Phase) override;
    void OnPause(bool paused) override;

    /// How clips are known in `plays`.
    static std::string KeyOf(std::string_view clipName);

    bool listenerPaused = false;
    Ref<AudioListener> listener;
    std::map<std::string, int> plays;
    std::vector<float> recording;

private:
    struct Channel {
        Ref<AudioSource> source;
        std::unique_ptr<Voice> voice;  ///< none without a device, or while more important sources take them all
        bool unplayable = false;
    };

    struct ReleasedVoice {
        std::unique_ptr<Voice> voice;
        int framesLeft = 0;
    };

    void DropEnded();
    void UpdateVoices();
    void GiveVoice(Channel& channel);
    void Release(Channel& channel);
    Voice::Controls ControlsOf(const AudioSource& source) const;

    std::unique_ptr<SoundDevice> m_device;  ///< declared first, so that it outlives the voices
    bool m_isRecording = false;
    bool m_appPaused = false;
    std::vector<Channel> m_channels;
    std::vector<ReleasedVoice> m_released;
};

}  // namespace Engine
