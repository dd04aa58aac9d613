#pragma once

#include <string>
#include <vector>

#include "framework/sound/sm_sound.h"

/// The balance between music, ambiance and effects, and the shell's standard sounds. The static part is what the user
/// has chosen, saved at each change; to have a change heard at once, go through `QY::SoundManager`.
class SoundManagerSettings : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<SoundManagerSettings>& type);

    static void LoadSettings();
    static void SaveSettings();

    static void SetMusicVolume(float volume);
    static void SetSoundVolume(float volume);
    static void SetMusicMuted(bool mute);
    static void SetSoundMuted(bool mute);
    static float GetMusicVolume();
    static float GetSoundVolume();
    static bool GetMusicMuted();
    static bool GetSoundMuted();
    static bool GetAutopause();

    // The ambiance has no settings of its own.
    static void SetAmbianceVolume(float volume) { SetMusicVolume(volume); }
    static void SetAmbianceMuted(bool mute) { SetMusicMuted(mute); }
    static float GetAmbianceVolume() { return GetMusicVolume(); }
    static bool GetAmbianceMuted() { return GetMusicMuted(); }

    static float GetSoundVolumeCorrected();
    static float GetMusicVolumeCorrected();
    static float GetAmbianceVolumeCorrected();

    /// The asset's corrections and `AutoPause` count on a first run only: later ones use what that stored.
    void Initialize();

    SoundRef PlayQuilloryVoiceSound() const { return Play(m_quilloryVoice); }
    SoundRef PlayOpenMenuButtonSound() const { return Play(m_openMenuButtonSound); }
    SoundRef PlayOpenPositivePopupSound() const { return Play(m_openPositivePopupSound); }
    void PlayOpenPositivePopupSoundWithDelay(float delay) const;
    SoundRef PlayOpenNegativePopupSound() const { return Play(m_openNegativePopupSound); }
    /// Silent just after a scene has loaded, when menus close by themselves.
    SoundRef PlayCloseMenuButtonSound() const;
    SoundRef PlayGoBackButtonSound() const { return Play(m_goBackButtonSound); }
    SoundRef PlayGlobalErrorSound() const { return Play(m_globalErrorSound); }
    SoundRef PlayCalculatorNumberClickedSound() const { return Play(m_calculatorNumberClickedSound); }
    SoundRef PlayCalculatorOnGoodAnswerSound() const { return Play(m_calculatorOnGoodAnswerSound); }
    SoundRef PlayCalculatorErrorSound() const;
    SoundRef PlayCalculatorUndoSound() const { return Play(m_calculatorUndoSound); }
    /// Every sound that these play.
    std::vector<std::string> SoundNames() const;

    bool AutoPause = true;  ///< pausable sounds stop with game time
    float MusicVolumeCorrection = 1;
    float AmbianceVolumeCorrection = 1;
    float SoundVolumeCorrection = 1;
    float MusicFadeTime = 2;  ///< seconds; the ambiance's too
    Engine::AssetRef<Engine::MixerGroup> MusicAudioMixerGroup;
    Engine::AssetRef<Engine::MixerGroup> SoundAudioMixerGroup;
    Engine::AssetRef<Engine::MixerGroup> AmbianceAudioMixerGroup;
    std::vector<Engine::AssetRef<Engine::AudioClip>> PreloadedLoadedClips;

private:
    static SoundRef Play(const std::string& name);

    std::string m_quilloryVoice = "Global_Quillory_splash_screen";
    std::string m_openMenuButtonSound = "Global_ui_open_menu";
    std::string m_openPositivePopupSound = "Global_UI_Clic_Positive_1";
    std::string m_openNegativePopupSound = "Global_UI_Clic_Negative_1";
    std::string m_closeMenuButtonSound = "Global_UI_Clic_Negative_1";
    std::string m_goBackButtonSound = "Global_ui_back_titlescreen";
    std::string m_globalErrorSound = "Global_Calculatrice_Erreur_1";
    std::string m_calculatorNumberClickedSound = "Global_Calculatrice_Numero_Clicked";
    std::string m_calculatorOnGoodAnswerSound = "Global_Calculatrice_Numero_Clicked";
    std::vector<std::string> m_calculatorErrorSounds = {"Global_Calculatrice_Erreur_1", "Global_Calculatrice_Erreur_2"};
    std::string m_calculatorUndoSound = "Global_Calculatrice_Retour_2";
};
