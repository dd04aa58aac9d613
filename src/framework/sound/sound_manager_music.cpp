// The music and the ambiance.

#include "engine/audio/audio.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/game_manager.h"
#include "framework/core/logger.h"
#include "framework/sound/sound_address.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace QY {
namespace {

constexpr int kHighestPriority = 0;

}  // namespace

void SoundManager::PlayMusic(const std::string& name, bool isGlobal) {
    if (Instance()) Instance()->PlayMusicInternal(name, isGlobal);
}

void SoundManager::PlayAmbiance(const std::string& name) {
    if (Instance()) Instance()->PlayAmbianceInternal(name);
}

void SoundManager::StopMusic() {
    if (Instance()) Instance()->music.Stop(Settings()->MusicFadeTime);
}

void SoundManager::StopAmbiance() {
    if (Instance()) Instance()->ambiance.Stop(Settings()->MusicFadeTime);
}

// Without a manager this reports full volume, not the stored one.
float SoundManager::GetMusicVolume() { return Instance() ? SoundManagerSettings::GetMusicVolume() : 1; }

// One stored volume serves both channels, so both must be refreshed after a change.
void SoundManager::SetMusicVolume(float volume) {
    if (!Instance()) return;
    SoundManagerSettings::SetMusicVolume(volume);
    Instance()->ApplyMusicVolume();
    Instance()->ApplyAmbianceVolume();
}

void SoundManager::SetMusicMuted(bool mute) {
    if (!Instance()) return;
    SoundManagerSettings::SetMusicMuted(mute);
    Instance()->ApplyMusicMuted();
    Instance()->ApplyAmbianceMuted();
}

// The level is multiplied in here and nowhere stored: a corrected volume of 0.8 at level 0.5 gives
// the channel 0.4, and going back to level 1 gives 0.8 again.
void SoundManager::ApplyMusicVolume() {
    music.SetVolume(SoundManagerSettings::GetMusicVolumeCorrected() * m_musicLevel);
}
// Leaves `m_musicLevel` out, so fading the music level does not touch the ambiance.
void SoundManager::ApplyAmbianceVolume() { ambiance.SetVolume(SoundManagerSettings::GetAmbianceVolumeCorrected()); }
void SoundManager::ApplyMusicMuted() { music.SetMuted(GetMusicMuted()); }
void SoundManager::ApplyAmbianceMuted() { ambiance.SetMuted(GetAmbianceMuted()); }

void SoundManager::PlayMusicInternal(const std::string& musicName, bool isGlobal) {
    if (musicName.empty()) return Trace("Sounds", "Music empty or null");
    // The channel knows its clip by clip name, so the request is reduced to one before comparing.
    // A match ends here without a load.
    if (Audio::ClipNameOf(musicName) == music.CurrentName()) return;
    Trace("Sounds", "Current Music: {0} // new Music: {1}", music.CurrentName(), musicName);

    const std::string file = HasSoundEnding(musicName) ? musicName : AsOgg(musicName);
    // The current music plays on while the new clip loads; `PlayMusicOnLoaded` makes the switch. A
    // failed load is only logged and leaves the channel as it is. A global name is passed on as
    // given, without the folder or the ending worked out above.
    AddressablesManager::LoadAssetAsync<AudioClip>(
        isGlobal ? musicName : AppClipAddress(kMusicFolder, file), {this, &SoundManager::PlayMusicOnLoaded},
        {this, [](const std::string& address) { Log::Error("Could not load sound: {}", address); }});
}

/// An address means the same whatever its ending, so a name without one needs a single request.
void SoundManager::PlayAmbianceInternal(const std::string& ambianceName) {
    if (ambianceName.empty()) return Trace("Sounds", "Ambiance empty or null");
    Trace("Sounds", "Current Ambiance: {0} // new Ambiance{1}", ambiance.CurrentName(), ambianceName);
    if (Audio::ClipNameOf(ambianceName) == ambiance.CurrentName()) {
        return Trace("Sounds", "Ambiance already playing: {}", ambianceName);
    }
    // An ambiance is looked up only below the running app, so without an app code there is no
    // address to ask for and the request is dropped.
    if (GameManager::LocalAppCode().empty()) {
        return Trace("Sounds", "WARNING: loading music sound without app being loaded: {}", ambianceName);
    }

    // "rain" becomes "rain.mp3"; a name that already has a sound ending stays as it is.
    const std::string file = HasSoundEnding(ambianceName) ? ambianceName : ambianceName + ".mp3";
    AddressablesManager::LoadAssetAsync<AudioClip>(AppClipAddress(kMusicFolder, file),
                                                   {this, &SoundManager::PlayAmbianceOnLoaded}, {});
}

void SoundManager::PlayMusicOnLoaded(const AssetRef<AudioClip>& loadedClip) {
    // Checked again because the channel may have changed during the load. Two requests for the
    // same music, made before the first clip arrives, both pass the name check; the second one
    // ends here.
    if (music.IsPlaying(loadedClip)) return;
    music.SwitchTo(CreateChannelSource("Music: ", loadedClip, m_settings->MusicAudioMixerGroup),
                   SoundManagerSettings::GetMusicVolumeCorrected() * m_musicLevel, m_settings->MusicFadeTime);
}

void SoundManager::PlayAmbianceOnLoaded(const AssetRef<AudioClip>& loadedClip) {
    if (ambiance.IsPlaying(loadedClip)) return;
    ambiance.SwitchTo(CreateChannelSource("Ambiance: ", loadedClip, m_settings->AmbianceAudioMixerGroup),
                      SoundManagerSettings::GetAmbianceVolumeCorrected(), m_settings->MusicFadeTime);
}

// The clip must not be empty, since its name goes into the object's name. Volume is not set here:
// the callers hand it to `SwitchTo`.
Ref<AudioSource> SoundManager::CreateChannelSource(const std::string& prefix, const AssetRef<AudioClip>& clip,
                                                   const AssetRef<MixerGroup>& group) {
    const Ref<AudioSource> source = CreateSource(prefix + clip->Name());
    source->clip = clip;
    source->group = group;
    source->loop = true;
    source->priority = kHighestPriority;
    // Set at creation, so that a switch made while muted stays silent. The ambiance shares the
    // music's mute setting.
    source->mute = GetMusicMuted();
    // Music and ambiance play on while the listener is paused, by autopause or by `Pause`.
    source->ignoreListenerPause = true;
    return source;
}

}  // namespace QY
