#pragma once

#include "engine/ui/image.h"

/// Makes the slider of its object show and change the volume of the music or of the effects.
class SoundUISlider : public Engine::Behaviour {
public:
    enum class SoundButtonType { music, sound };

    static void Describe(Engine::Type<SoundUISlider>& type);

    SoundButtonType soundType = SoundButtonType::music;
    Engine::Ref<Engine::Image> mutedImage;  ///< shown at zero; may be left out

private:
    void Wake() override;
    void OnEnable() override;
    bool IsMusic() const { return soundType == SoundButtonType::music; }
    void OnValueChanged(float value);
    void UpdateMutedMark(float volume);
};
