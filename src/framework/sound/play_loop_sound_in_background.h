#pragma once

#include "framework/sound/sound_string.h"

/// Fades a loop in when it starts, and out when it is destroyed.
class PlayLoopSoundInBackground : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlayLoopSoundInBackground>& type);

    SoundString loopSound;
    float volume = 1;
    float pitch = 1;
    float smoothTime = 0.5f;  ///< seconds

protected:
    void Start() override;
    void OnDestroy() override { m_smLoopSound->Stop(true, smoothTime); }

private:
    LoopSoundRef m_smLoopSound;
};
