#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/load_handle.h"
#include "framework/core/singleton.h"
#include "framework/sound/music_channel.h"
#include "framework/sound/scene_clips.h"
#include "framework/sound/sound_manager_settings.h"
#include "framework/sound/sound_string.h"

namespace QY {

/// Plays every sound of the app by name: one-shots, gliding loops, the music and the ambiance.
///
/// A name is looked up below the running app's "Sounds/" or "Music/", and among the global sounds when the app has none
/// such or `fromGlobals` says so. Too many sounds at once are refused: the handle is then not `IsValid`. Without a
/// manager the static operations do nothing and give empty handles.
class SoundManager : public Singleton<SoundManager> {
public:
    static void Describe(Engine::Type<SoundManager>& type);

    // One-shots. The "UI" ones play on while the game is paused.
    static SoundRef PlaySound(const std::string& name, bool fromGlobals = false, bool replaceToOgg = false);
    static SoundRef PlaySoundUI(const std::string& name, bool fromGlobals = false);
    static SoundRef PlaySound(const Engine::AssetRef<Engine::AudioClip>& clip);
    static SoundRef PlaySoundUI(const Engine::AssetRef<Engine::AudioClip>& clip);
    static SoundRef PlayRandomSound(const std::vector<std::string>& names, bool fromGlobals = false,
                                    bool replaceToOGG = false);
    static SoundRef PlayRandomSound(const std::vector<SoundString>& sounds);
    /// The delay is game time for a pausable sound, else real time.
    static DelayedSound PlaySoundWithDelay(const std::string& name, float delay, bool pausable = true,
                                           bool global = false, bool replaceToOgg = false);
    static DelayedSound PlayRandomSoundWithDelay(const std::vector<std::string>& names, float delay,
                                                 bool pausable = true, bool fromGlobals = false,
                                                 bool replaceToOGG = false);
    static void PlayRandomSoundWithDelay(const std::vector<SoundString>& sounds, float delay);
    /// The latest one-shot of that name.
    static void StopSound(const std::string& name);
    static void StopAllPausableSounds();
    void Stop(const SoundRef& smSound, bool fadeOut, float fadeTime);

    // Loops. They fade out when the scene changes, unless they are persistent.
    static LoopSoundRef PlayLoopSound(const std::string& name, float startingVolume = 1, float startingPitch = 1,
                                      float startingSpeed = 0.5f, bool pausable = true, bool replaceToOGG = false);
    static LoopSoundRef StopLoopSound(const LoopSoundRef& sound, bool fadeOut = false,
                                      float smoothTime = SMSound::kDefaultFadeSeconds);
    /// Fades out the latest loop of that name.
    void StopLoopSound(const std::string& name);
    static void SetLoopSoundPersistenBetweenScenes(const LoopSoundRef& loopSound);

    // Music and ambiance. Asking for what already plays changes nothing.
    static void PlayMusic(const std::string& name, bool isGlobal = false);
    static void PlayAmbiance(const std::string& name);
    static void StopMusic();
    static void StopAmbiance();

    // The user's choices: saved, and heard at once.
    static void SetMusicVolume(float volume);
    static void SetMusicMuted(bool mute);
    static void SetSoundVolume(float volume);
    static void SetSoundMuted(bool mute);
    static void SetAmbianceVolume(float volume) { SetMusicVolume(volume); }
    static void SetAmbianceMuted(bool mute) { SetMusicMuted(mute); }
    static float GetMusicVolume();
    /// Lowers or raises what is heard of the music to a share of the parent's volume, which stays as it was stored.
    static void FadeMusicLevel(float level, float seconds);
    float MusicLevel() const { return m_musicLevel; }
    static bool GetMusicMuted() { return SoundManagerSettings::GetMusicMuted(); }
    static float GetSoundVolume() { return SoundManagerSettings::GetSoundVolume(); }
    static bool GetSoundMuted() { return SoundManagerSettings::GetSoundMuted(); }
    static float GetAmbianceVolume() { return GetMusicVolume(); }
    static bool GetAmbianceMuted() { return GetMusicMuted(); }
    void ApplyMusicVolume();
    void ApplyAmbianceVolume();
    void ApplyMusicMuted();
    void ApplyAmbianceMuted();

    /// These two act only when the settings turn `AutoPause` off.
    static void Pause();
    static void UnPause();

    // A loaded sound starts in the frame that asks for it. So does one that an open scene's data names, or that
    // `GetReady` was given, once it has been read in the background.
    static void LoadSound(const std::string& name);
    static void LoadSounds(const std::vector<std::string>& names);
    static void UnloadSound(const std::string& name, bool force = false);
    static void UnloadSounds(const std::vector<std::string>& names, bool force = false);
    /// Removes every loop that is not persistent, at once, and unloads what `LoadSound` loaded.
    void UnloadSoundsAndLoopSounds();
    void UnloadSceneSounds(const std::vector<std::string>& /*sceneNames*/) { UnloadSoundsAndLoopSounds(); }
    Engine::Routine LoadAllSoundsAfterTime();
    /// What a scene can play is read ahead as it opens, so a screen's loaders have nothing to do.
    void AssignSoundLoadersFromScreen() {}
    Engine::AssetHandle<Engine::AudioClip> LoadClipAsyncfromGlobals(const std::string& name);
    /// For sounds that only code names: reads them in the background, to be let go with the user's scene.
    static void GetReady(const std::vector<std::string>& names, const Engine::Component& user,
                         bool fromGlobals = false);
    /// The clips that the open scenes have ready, or are reading.
    static std::size_t ReadyCount();

    /// False once the manager has been destroyed.
    static bool IsValid();
    /// Empty without a manager.
    static Engine::Ref<SoundManagerSettings> Settings();
    Engine::Ref<SoundManagerSettings> GetSettings() const { return m_settings.Weak(); }
    /// Of the last sound that had to be loaded, for the sound debug canvas.
    static Engine::Ref<Engine::AudioSource> LastSource();

    float tickTime = 0.4f;  ///< seconds between clean-ups, each of which removes one finished one-shot
    std::vector<std::string> soundsAlwaysLoaded;

protected:
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct PreloadedClip {
        Engine::AssetRef<Engine::AudioClip> clip;
        int level = 1;
    };

    struct SoundRequest {
        std::string name;
        bool pausable = true;
        bool fromGlobals = false;
        bool replaceToOgg = false;
    };

    void InitializeSettings();
    void ApplySoundVolume();
    void ApplySoundMuted();
    std::vector<SoundRef> AllSounds() const;

    SoundRef PlaySoundInternal(const SoundRequest& request);
    SoundRef PlaySoundClipInternal(const Engine::AssetRef<Engine::AudioClip>& clip, bool pausable);
    LoopSoundRef PlayLoopSoundInternal(const SoundRequest& request);
    Engine::Routine PlayAfter(float delay, SoundRequest request, DelayedSound result);
    Engine::Ref<Engine::AudioSource> CreateSource(const std::string& objectName);
    void GiveSource(const SoundRef& sound, const std::string& objectName, bool pausable);
    void PlayOrLoad(const SoundRef& sound, const SoundRequest& request);
    Engine::Routine PlaySoundInternalAfterLoad(SoundRef smSound, SoundRequest request,
                                               Engine::AssetHandle<Engine::AudioClip> reading);
    void PlayLoaded(const SoundRef& sound, const Engine::AssetRef<Engine::AudioClip>& clip, const std::string& name);
    void EndLoading(const SoundRef& sound);

    void StopSoundInternal(const SoundRef& sound, bool fadeOut, float fadeTime);
    void FadeOutAndRemove(const SoundRef& sound, float fadeTime);
    void RemoveSoundInternal(const SoundRef& sound);
    void Discard(SoundRef sound);
    LoopSoundRef AsLoop(const SoundRef& sound) const;
    void StopLoopSounds();
    void UpdateLoops();
    void RemoveOneFinishedSound();

    void LoadSoundInternal(const std::string& soundName);
    void OnLoadSoundInternalFinished(const Engine::AssetRef<Engine::AudioClip>& clip);
    void UnloadSoundInternal(std::string soundName);

    void PlayMusicInternal(const std::string& musicName, bool isGlobal);
    void PlayAmbianceInternal(const std::string& ambianceName);
    void PlayMusicOnLoaded(const Engine::AssetRef<Engine::AudioClip>& loadedClip);
    void PlayAmbianceOnLoaded(const Engine::AssetRef<Engine::AudioClip>& loadedClip);
    Engine::Ref<Engine::AudioSource> CreateChannelSource(const std::string& prefix,
                                                         const Engine::AssetRef<Engine::AudioClip>& clip,
                                                         const Engine::AssetRef<Engine::MixerGroup>& group);

    Engine::AssetRef<SoundManagerSettings> m_settings;
    std::vector<SoundRef> sounds;  ///< the one-shots, oldest first
    std::vector<LoopSoundRef> loopSounds;
    std::unordered_map<std::string, PreloadedClip> preloadedClips;
    std::vector<std::string> loadedSounds;  ///< those of `preloadedClips` that `LoadSound` brought
    SceneClips m_sceneClips;
    MusicChannel music;
    MusicChannel ambiance;
    float m_musicLevel = 1;          ///< a share of the stored music volume, never stored itself
    bool loadingInProgress = false;  ///< sounds load one at a time
    float timer = 0;                 ///< game time since the last clean-up
    int m_currentSoundId = 0;
    Engine::Ref<Engine::AudioSource> m_lastSource;
};

}  // namespace QY
