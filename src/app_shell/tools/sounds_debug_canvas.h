#pragma once

#include "engine/audio/audio_source.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

/// For developers: plays sounds by each of the ways there are, and shows the live sound settings.
class SoundsDebugCanvas : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SoundsDebugCanvas>& type);

    /// Its placeholders, such as "[_volumeMusic]", are filled in every frame. None: the first text below.
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Button> playSoundButton, playSoundOtherwise, playSoundObject, regularSoundBUtton, sourceButton;
    std::vector<std::string> randomSounds;  ///< the first two are also loaded by address
    Engine::AssetRef<Engine::AudioClip> clipRegular;
    Engine::Ref<Engine::AudioSource> audioSource;

private:
    void Start() override;
    void Update() override;
    void OnPlaySoundClicked();
    void OnPlaySoundOtherClicked();
    void OnPlayAsObjectClicked();
    void OnRegularSoundClicked();
    void OnSourceButtonClicked();
    void OnSoundLoaded(Engine::AssetRef<Engine::Asset> asset);

    std::string m_startText;
};
