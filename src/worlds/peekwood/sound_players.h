#pragma once

#include <vector>

#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_event_listeners.h"

namespace PEEKWOOD {

/// The sounds of one object, asked for through the world's sound events. A player has at most one sound recorded:
/// each play first asks to stop its last one.
class SoundPlayerPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SoundPlayerPKW>& type);

    void PlaySound();
    void PlayRandomSound();
    void PlaySoundAtIndex(int index);
    void StopSound() { StopSound(0); }
    void StopSound(int index);
    void StopRandomSound() { StopSound(m_currentSoundIndex); }
    bool IsSoundPlayable(int index) const;

    QY::Modular::Identifier Id() const { return m_currentId; }

    std::vector<Engine::AssetRef<QY::Modular::StringVariable>> soundsName;
    Engine::AssetRef<QY::Modular::GameEventParameterizable> playSoundEvent;
    Engine::AssetRef<QY::Modular::GameEventParameterizable> stopSoundEvent;

protected:
    virtual void OnStart() {}

private:
    void Wake() override;
    void RaisePlay(int index);

    QY::Modular::Identifier m_currentId;
    int m_currentSoundIndex = -1;
};

/// Plays its first sound as it wakes.
class PlaySoundOnStartPKW : public SoundPlayerPKW {
public:
    static void Describe(Engine::Type<PlaySoundOnStartPKW>& type);

protected:
    void OnStart() override { PlaySound(); }
};

/// One loop sound, started as it wakes.
class PlayLoopSoundPeekwood : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlayLoopSoundPeekwood>& type);

    void Play();
    /// Asks by the bare name, which is how loops are known.
    void Stop();

    Engine::AssetRef<QY::Modular::GameEventParameterizable> playLoopSoundEvent;
    Engine::AssetRef<QY::Modular::GameEventParameterizable> stopLoopSoundEvent;
    Engine::AssetRef<QY::Modular::StringVariable> loopSoundName;
    float volume = 1;

private:
    void Wake() override { Play(); }
};

/// Asks for music while it is enabled.
class MusicPlayerPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MusicPlayerPKW>& type);

    void PlayMusic();
    void StopMusic();

    Engine::AssetRef<QY::Modular::GameEventParameterizable> playMusicEvent;
    Engine::AssetRef<QY::Modular::GameEvent> stopMusicEvent;
    Engine::AssetRef<QY::Modular::StringVariable> musicName;
    bool isGlobal = false;

private:
    void OnEnable() override { PlayMusic(); }
    void OnDisable() override { StopMusic(); }
};

}  // namespace PEEKWOOD
