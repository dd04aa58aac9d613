#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace QY {

/// One looping clip at a time, which cross-fades into the next. The fades go on while the game is paused.
class MusicChannel {
public:
    /// The name of the clip that plays; empty when stopped.
    const std::string& CurrentName() const { return m_currentName; }
    bool IsPlaying(const Engine::AssetRef<Engine::AudioClip>& clip) const;

    /// Fades out what plays, and `source` in. The channel destroys the source's object when it is done with it.
    void SwitchTo(Engine::Ref<Engine::AudioSource> source, float volume, float fadeSeconds);
    void Stop(float fadeSeconds);
    /// At once: this ends a fade-in.
    void SetVolume(float volume);
    void SetMuted(bool muted);
    void UpdateMusicOrAmbiance();

private:
    struct SMMusic {
        Engine::Ref<Engine::AudioSource> Source;
        float Timer = 0;
        float FadingTime = 0;
        float TargetVolume = 0;
        bool FadingIn = true;
    };

    struct SMMusicFadingOut {
        Engine::Ref<Engine::AudioSource> Source;
        float Timer = 0;
        float FadingTime = 0;
        float StartVolume = 0;
    };

    SMMusic m_playing;  ///< without a source when stopped
    std::string m_currentName;
    std::vector<SMMusicFadingOut> m_fadingsOut;
};

}  // namespace QY
