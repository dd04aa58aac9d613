// The manager's life, its frame, and the user's settings. Its other parts are in sound_manager_*.cpp.

#include "framework/sound/sound_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace QY {
namespace {

// The comparison is strict: a time scale of 0.05 pauses the listener, exactly 0.1 does not.
constexpr float kPausedBelowTimeScale = 0.1f;

struct Life {
    bool _inited = false;
    bool applicationIsQuitting = false;
};

// With autopause on, `Update` sets the listener's pause each frame and would overwrite a value set
// here. Without a manager there are no settings, and nothing happens.
void SetPausedByHand(bool paused) {
    if (const auto settings = SoundManager::Settings(); settings && !settings->AutoPause)
        Audio::SetListenerPaused(paused);
}

}  // namespace

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Base<Component>();
    type.Field("tickTime", &SoundManager::tickTime);
    type.Field("soundsAlwaysLoaded", &SoundManager::soundsAlwaysLoaded);
    type.Field("m_settings", &SoundManager::m_settings);
}
ENGINE_REGISTER(SoundManager);

void SoundManager::OnCreated() {
    // `exchange` reads the old flag and sets it in one step: the first manager goes on, and a
    // later one destroys its owner before it touches any settings.
    if (std::exchange(State<Life>()._inited, true)) {
        SetInstance(nullptr);
        return Destroy(Owner());
    }
    if (!Owner().ParentObject()) Owner().KeepAcrossScenes();
    InitializeSettings();
}

void SoundManager::InitializeSettings() {
    SoundManagerSettings::LoadSettings();
    // Settings assigned in the data win, then the resource of this name, then a default object.
    // The rest of the class relies on this and uses `m_settings` without a check.
    if (!m_settings) m_settings = Assets::FindResource<SoundManagerSettings>("SoundManagerSettings");
    if (!m_settings) {
        Log::Error("SoundManagerSettings not found in addressables. Using default settings");
        m_settings = MakeAsset<SoundManagerSettings>();
    }
    for (const AssetRef<AudioClip>& clip : m_settings->PreloadedLoadedClips) {
        // Keyed by clip name, as `PlayOrLoad` looks them up, so these start without loading. Of
        // two clips with one name the later stays.
        if (clip) preloadedClips[clip->Name()] = {clip};
    }
    m_settings->Initialize();
    m_sceneClips.Follow(*this);
    // The shell's own sounds answer taps everywhere, and are few and short.
    for (const std::string& name : m_settings->SoundNames()) m_sceneClips.Want(name, SceneClips::kAlways);
}

void SoundManager::Start() { ScenesManager::OnBeforeSceneUnloaded().Add(this, &SoundManager::StopLoopSounds); }

void SoundManager::OnDestroy() { State<Life>().applicationIsQuitting = true; }

void SoundManager::Update() {
    UpdateLoops();
    // With frames of 0.15 s and a `tickTime` of 0.4, the third frame reaches 0.45 and cleans up.
    // The timer restarts at 0, so the surplus is dropped.
    timer += Time::Delta();
    if (timer > tickTime) {
        RemoveOneFinishedSound();
        timer = 0;
    }
    if (SoundManagerSettings::GetAutopause()) Audio::SetListenerPaused(Time::Scale() < kPausedBelowTimeScale);
    music.UpdateMusicOrAmbiance();
    ambiance.UpdateMusicOrAmbiance();
}

// Moves one-shots only, not loops. A sound whose `Attach` is empty keeps its last position.
void SoundManager::LateUpdate() {
    for (const SoundRef& sound : sounds) {
        if (sound->IsAttachedToTransform && sound->Attach) sound->SetPosition(sound->Attach->Position());
    }
}

bool SoundManager::IsValid() { return !State<Life>().applicationIsQuitting; }

Ref<SoundManagerSettings> SoundManager::Settings() { return Instance() ? Instance()->GetSettings() : nullptr; }

Ref<AudioSource> SoundManager::LastSource() { return Instance() ? Instance()->m_lastSource : nullptr; }

void SoundManager::Pause() { SetPausedByHand(true); }
void SoundManager::UnPause() { SetPausedByHand(false); }

void SoundManager::SetSoundVolume(float volume) {
    if (!Instance()) return;
    SoundManagerSettings::SetSoundVolume(volume);
    Instance()->ApplySoundVolume();
}

void SoundManager::SetSoundMuted(bool mute) {
    if (!Instance()) return;
    SoundManagerSettings::SetSoundMuted(mute);
    Instance()->ApplySoundMuted();
}

// Hands each sound its own `SelfVolume` again, not the new user volume, so differences between
// sounds are kept.
void SoundManager::ApplySoundVolume() {
    for (const SoundRef& sound : AllSounds()) sound->SetVolume(sound->SelfVolume);
}

void SoundManager::ApplySoundMuted() {
    for (const SoundRef& sound : AllSounds()) {
        if (sound->Source) sound->Source->mute = GetSoundMuted();
    }
}

// The list is a copy, but its handles share the sounds, so a change made through them reaches the
// playing ones.
std::vector<SoundRef> SoundManager::AllSounds() const {
    std::vector<SoundRef> all = sounds;
    all.insert(all.end(), loopSounds.begin(), loopSounds.end());
    return all;
}

// The source sits under the manager's transform and does not start by itself, which leaves callers
// time to set its clip, group and volume.
Ref<AudioSource> SoundManager::CreateSource(const std::string& objectName) {
    return SceneObject::Create(objectName, GetTransform())->AddComponent<AudioSource>([](AudioSource& source) {
        source.playOnWake = false;
    });
}

}  // namespace QY
