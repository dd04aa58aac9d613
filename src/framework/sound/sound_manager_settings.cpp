/*
 * Keeps the user's volumes, mutes, corrections and auto-pause in one shared UserValues, and plays
 * the standard interface sounds named in the asset. Initialize fills the shared values, either
 * from the store or, on a first run, from the asset's own fields. After that the static getters
 * read them, and each setter changes one and writes the whole set back. Two tables pair each
 * stored key with its field, so loading and saving cover the same values. The sounds go to
 * SoundManager by name and leave these volumes to it.
 */
#include "framework/sound/sound_manager_settings.h"

#include "engine/storage/stored_settings.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;
using QY::SoundManager;

namespace {

constexpr float kQuietSecondsAfterSceneLoad = 2;

// The volumes are held uncorrected; the corrections are multiplied in only by the `...Corrected`
// getters. These initial values count until Initialize or LoadSettings has run.
struct UserValues {
    float _volumeMusic = 1;
    float _volumeSound = 1;
    bool _mutedMusic = false;
    bool _mutedSound = false;
    float _musicVolumeCorrection = 1;
    float _ambianceVolumeCorrection = 1;
    float _soundVolumeCorrection = 1;
    bool _autoPause = true;
};

// Ties a key to a member of UserValues, so a new setting of either type needs only a field and a
// table row to be both loaded and saved.
template <class T>
struct StoredValue {
    const char* key;
    T UserValues::* field;
    // Used by LoadSettings for a key that is absent, and it may differ from the field's initial
    // value: a store that has the music volume but no "SM_MusicCorrection" gives 0.75, not 1.
    T whenMissing;
};

// Its presence in the store is also how Initialize recognises a later run. It must stay among the
// values that SaveSettings writes, or each start would count as the first.
constexpr const char* kMusicVolumeKey = "SM_MusicVolume";

constexpr StoredValue<float> kStoredNumbers[] = {
    {kMusicVolumeKey, &UserValues::_volumeMusic, 1},
    {"SM_SoundVolume", &UserValues::_volumeSound, 1},
    {"SM_MusicCorrection", &UserValues::_musicVolumeCorrection, 0.75f},
    {"SM_AmbianceCorrection", &UserValues::_ambianceVolumeCorrection, 0.8f},
    {"SM_SoundCorrection", &UserValues::_soundVolumeCorrection, 1},
};

constexpr StoredValue<bool> kStoredFlags[] = {
    {"SM_MusicMute", &UserValues::_mutedMusic, false},
    {"SM_SoundMute", &UserValues::_mutedSound, false},
    {"SM_Autopause", &UserValues::_autoPause, true},
};

UserValues& Values() { return State<UserValues>(); }

// Each change writes all the values in both tables, not just the one that was set.
template <class T>
void Store(T UserValues::* field, T value) {
    Values().*field = value;
    SoundManagerSettings::SaveSettings();
}

}  // namespace

// The calculator sounds are described as fields only, with no operation to play them.
void SoundManagerSettings::Describe(Type<SoundManagerSettings>& type) {
    type.Field("AutoPause", &SoundManagerSettings::AutoPause);
    type.Field("MusicVolumeCorrection", &SoundManagerSettings::MusicVolumeCorrection);
    type.Field("AmbianceVolumeCorrection", &SoundManagerSettings::AmbianceVolumeCorrection);
    type.Field("SoundVolumeCorrection", &SoundManagerSettings::SoundVolumeCorrection);
    type.Field("MusicFadeTime", &SoundManagerSettings::MusicFadeTime);
    type.Field("MusicAudioMixerGroup", &SoundManagerSettings::MusicAudioMixerGroup);
    type.Field("SoundAudioMixerGroup", &SoundManagerSettings::SoundAudioMixerGroup);
    type.Field("AmbianceAudioMixerGroup", &SoundManagerSettings::AmbianceAudioMixerGroup);
    type.Field("PreloadedLoadedClips", &SoundManagerSettings::PreloadedLoadedClips);
    type.Field("m_quilloryVoice", &SoundManagerSettings::m_quilloryVoice);
    type.Field("m_openMenuButtonSound", &SoundManagerSettings::m_openMenuButtonSound);
    type.Field("m_openPositivePopupSound", &SoundManagerSettings::m_openPositivePopupSound);
    type.Field("m_openNegativePopupSound", &SoundManagerSettings::m_openNegativePopupSound);
    type.Field("m_closeMenuButtonSound", &SoundManagerSettings::m_closeMenuButtonSound);
    type.Field("m_goBackButtonSound", &SoundManagerSettings::m_goBackButtonSound);
    type.Field("m_globalErrorSound", &SoundManagerSettings::m_globalErrorSound);
    type.Field("m_calculatorNumberClickedSound", &SoundManagerSettings::m_calculatorNumberClickedSound);
    type.Field("m_calculatorOnGoodAnswerSound", &SoundManagerSettings::m_calculatorOnGoodAnswerSound);
    type.Field("m_calculatorErrorSounds", &SoundManagerSettings::m_calculatorErrorSounds);
    type.Field("m_calculatorUndoSound", &SoundManagerSettings::m_calculatorUndoSound);
    type.Operation("PlayQuilloryVoiceSound", &SoundManagerSettings::PlayQuilloryVoiceSound);
    type.Operation("PlayOpenMenuButtonSound", &SoundManagerSettings::PlayOpenMenuButtonSound);
    type.Operation("PlayOpenPositivePopupSound", &SoundManagerSettings::PlayOpenPositivePopupSound);
    type.Operation("PlayOpenNegativePopupSound", &SoundManagerSettings::PlayOpenNegativePopupSound);
    type.Operation("PlayCloseMenuButtonSound", &SoundManagerSettings::PlayCloseMenuButtonSound);
    type.Operation("PlayGoBackButtonSound", &SoundManagerSettings::PlayGoBackButtonSound);
    type.Operation("PlayGlobalErrorSound", &SoundManagerSettings::PlayGlobalErrorSound);
}
ENGINE_REGISTER(SoundManagerSettings);

void SoundManagerSettings::LoadSettings() {
    for (const auto& [key, field, whenMissing] : kStoredNumbers)
        Values().*field = StoredSettings::GetFloat(key, whenMissing);
    // Flags are stored as integers and only 1 reads as true; a stored 2 would give false. A
    // missing key falls back to `whenMissing`, converted to 1 or 0.
    for (const auto& [key, field, whenMissing] : kStoredFlags)
        Values().*field = StoredSettings::GetInt(key, whenMissing) == 1;
}

void SoundManagerSettings::SaveSettings() {
    for (const auto& stored : kStoredNumbers) StoredSettings::SetFloat(stored.key, Values().*stored.field);
    for (const auto& stored : kStoredFlags) StoredSettings::SetInt(stored.key, Values().*stored.field ? 1 : 0);
}

// The setters take the volume as it comes, without limiting it to a range.
void SoundManagerSettings::SetMusicVolume(float volume) { Store(&UserValues::_volumeMusic, volume); }
void SoundManagerSettings::SetSoundVolume(float volume) { Store(&UserValues::_volumeSound, volume); }
void SoundManagerSettings::SetMusicMuted(bool mute) { Store(&UserValues::_mutedMusic, mute); }
void SoundManagerSettings::SetSoundMuted(bool mute) { Store(&UserValues::_mutedSound, mute); }

float SoundManagerSettings::GetMusicVolume() { return Values()._volumeMusic; }
float SoundManagerSettings::GetSoundVolume() { return Values()._volumeSound; }
bool SoundManagerSettings::GetMusicMuted() { return Values()._mutedMusic; }
bool SoundManagerSettings::GetSoundMuted() { return Values()._mutedSound; }
bool SoundManagerSettings::GetAutopause() { return Values()._autoPause; }

// The correction scales the user's volume: with a music volume of 0.5 and corrections of 0.75 and
// 0.8, music gets 0.375 and ambiance 0.4. A mute does not show in these results, so it has to be
// asked for separately.
float SoundManagerSettings::GetSoundVolumeCorrected() { return GetSoundVolume() * Values()._soundVolumeCorrection; }
float SoundManagerSettings::GetMusicVolumeCorrected() { return GetMusicVolume() * Values()._musicVolumeCorrection; }
float SoundManagerSettings::GetAmbianceVolumeCorrected() {
    return GetMusicVolume() * Values()._ambianceVolumeCorrection;
}

// Call this before any setter. A setter saves everything, the music volume key included, so an
// Initialize after it would take the loading branch and read back the corrections that were saved
// with it, not those of the asset.
void SoundManagerSettings::Initialize() {
    if (StoredSettings::Has(kMusicVolumeKey)) return LoadSettings();
    Values()._musicVolumeCorrection = MusicVolumeCorrection;
    Values()._ambianceVolumeCorrection = AmbianceVolumeCorrection;
    Values()._soundVolumeCorrection = SoundVolumeCorrection;
    Values()._autoPause = AutoPause;
    // Writes the music volume key too, which sends the next run down the loading branch. Volumes
    // and mutes are saved as they stand, since the asset has no fields for them.
    SaveSettings();
}

// The two flags are those that SoundString::Play fills with `IsGlobalSound` and `ForceToOgg`, so
// these names are looked up as global sounds.
SoundRef SoundManagerSettings::Play(const std::string& name) { return SoundManager::PlaySound(name, true, true); }

void SoundManagerSettings::PlayOpenPositivePopupSoundWithDelay(float delay) const {
    SoundManager::PlaySoundWithDelay(m_openPositivePopupSound, delay, true, true, true);
}

// Returns null during the quiet time, so a caller must be ready to get no sound. The comparison is
// strict: at exactly 2 seconds it is still silent.
SoundRef SoundManagerSettings::PlayCloseMenuButtonSound() const {
    return Time::SinceSceneLoad() > kQuietSecondsAfterSceneLoad ? Play(m_closeMenuButtonSound) : nullptr;
}

// Duplicates stay in: with the default names, "Global_UI_Clic_Negative_1" appears twice, once for
// the negative popup and once for closing a menu.
std::vector<std::string> SoundManagerSettings::SoundNames() const {
    std::vector<std::string> names = m_calculatorErrorSounds;
    names.insert(names.end(),
                 {m_quilloryVoice, m_openMenuButtonSound, m_openPositivePopupSound, m_openNegativePopupSound,
                  m_closeMenuButtonSound, m_goBackButtonSound, m_globalErrorSound, m_calculatorNumberClickedSound,
                  m_calculatorOnGoodAnswerSound, m_calculatorUndoSound});
    // A sound left blank in the asset is dropped here, so callers get no empty names.
    std::erase(names, "");
    return names;
}

SoundRef SoundManagerSettings::PlayCalculatorErrorSound() const {
    return SoundManager::PlayRandomSound(m_calculatorErrorSounds, true, true);
}
