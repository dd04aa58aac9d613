#pragma once

#include "engine/ui/image.h"

namespace DM {

/// Mutes the music or the sounds, and back.
class SoundUIButton : public Engine::Behaviour {
public:
    enum class SoundButtonType { music, sound };

    static void Describe(Engine::Type<SoundUIButton>& type);

    void OnSoundButtonClicked();

    SoundButtonType soundType = SoundButtonType::music;
    Engine::Ref<Engine::Image> desactivatedImage;  ///< shown while silent; the first on or below it by default
    bool isMuted = false;

private:
    void OnEnable() override;
    void Start() override;

    bool IsForMusic() const { return soundType == SoundButtonType::music; }
};

}  // namespace DM
