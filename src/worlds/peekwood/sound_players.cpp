/*
 * Lets objects ask for one-shots, loops and music by raising events, without a direct link to
 * whatever plays them. The entries of a raised list are positional and must match the receiver's
 * parameters in order and type. One-shots carry an id made on waking, which ties a later stop to
 * the same object; loops are stopped by name, and music with no argument at all.
 */
#include "worlds/peekwood/sound_players.h"

#include "engine/math/random.h"
#include "framework/utilities/file_utility.h"

using namespace Engine;

namespace PEEKWOOD {

void SoundPlayerPKW::Describe(Type<SoundPlayerPKW>& type) {
    type.Field("soundsName", &SoundPlayerPKW::soundsName);
    type.Field("playSoundEvent", &SoundPlayerPKW::playSoundEvent);
    type.Field("stopSoundEvent", &SoundPlayerPKW::stopSoundEvent);
    type.Operation("PlaySound", static_cast<void (SoundPlayerPKW::*)()>(&SoundPlayerPKW::PlaySound));
    type.Operation("PlayRandomSound", &SoundPlayerPKW::PlayRandomSound);
    type.Operation("PlaySoundAtIndex", &SoundPlayerPKW::PlaySoundAtIndex);
    type.Operation("StopRandomSound", &SoundPlayerPKW::StopRandomSound);
}
ENGINE_REGISTER(SoundPlayerPKW);

void SoundPlayerPKW::Wake() {
    // The id must exist before OnStart, because PlaySoundOnStartPKW already plays there and sends
    // it along.
    m_currentId = QY::Modular::Identifier::New();
    OnStart();
}

bool SoundPlayerPKW::IsSoundPlayable(int index) const {
    // Asks for both events, because a play is preceded by a stop request.
    return playSoundEvent && stopSoundEvent && !soundsName.empty() && index >= 0 &&
           static_cast<size_t>(index) < soundsName.size();
}

void SoundPlayerPKW::RaisePlay(int index) {
    const auto& name = soundsName[static_cast<size_t>(index)];
    // An unassigned slot raises nothing, though the callers have by then already asked for the old
    // sound to stop.
    if (!name) return;
    playSoundEvent->Raise({m_currentId, name->value(), false, true});
}

void SoundPlayerPKW::PlaySound() {
    if (!IsSoundPlayable(0)) return;
    StopSound(0);
    RaisePlay(0);
}

void SoundPlayerPKW::PlayRandomSound() {
    // IsSoundPlayable then turns down whatever index is drawn for an empty list.
    const int index = Random::Range(0, static_cast<int>(soundsName.size()));
    if (!IsSoundPlayable(index)) return;
    // m_currentSoundIndex still names the previous draw here, which is why it is updated last. It
    // starts at -1, for which StopSound does nothing.
    StopSound(m_currentSoundIndex);
    RaisePlay(index);
    m_currentSoundIndex = index;
}

void SoundPlayerPKW::PlaySoundAtIndex(int index) {
    if (!IsSoundPlayable(index)) return;
    StopSound(m_currentSoundIndex);
    RaisePlay(index);
}

void SoundPlayerPKW::StopSound(int index) {
    if (index < 0 || static_cast<size_t>(index) >= soundsName.size() || !stopSoundEvent) return;
    const auto& name = soundsName[static_cast<size_t>(index)];
    // A slot without a name still sends the request, since SoundControllerPeekwood finds the sound
    // by id and ignores the name.
    stopSoundEvent->Raise({m_currentId, name ? name->value() : std::string()});
}

void PlaySoundOnStartPKW::Describe(Type<PlaySoundOnStartPKW>& type) { type.Base<SoundPlayerPKW>(); }
ENGINE_REGISTER(PlaySoundOnStartPKW);

void PlayLoopSoundPeekwood::Describe(Type<PlayLoopSoundPeekwood>& type) {
    type.Field("playLoopSoundEvent", &PlayLoopSoundPeekwood::playLoopSoundEvent);
    type.Field("stopLoopSoundEvent", &PlayLoopSoundPeekwood::stopLoopSoundEvent);
    type.Field("loopSoundName", &PlayLoopSoundPeekwood::loopSoundName);
    type.Field("volume", &PlayLoopSoundPeekwood::volume);
    type.Operation("Play", &PlayLoopSoundPeekwood::Play);
    type.Operation("Stop", &PlayLoopSoundPeekwood::Stop);
}
ENGINE_REGISTER(PlayLoopSoundPeekwood);

void PlayLoopSoundPeekwood::Play() {
    if (playLoopSoundEvent && loopSoundName) playLoopSoundEvent->Raise({loopSoundName->value(), volume, true});
}

void PlayLoopSoundPeekwood::Stop() {
    if (stopLoopSoundEvent && loopSoundName)
        stopLoopSoundEvent->Raise({QY::Functions::FileUtility::GetNameWithoutPath(loopSoundName->value())});
}

void MusicPlayerPKW::Describe(Type<MusicPlayerPKW>& type) {
    type.Field("playMusicEvent", &MusicPlayerPKW::playMusicEvent);
    type.Field("stopMusicEvent", &MusicPlayerPKW::stopMusicEvent);
    type.Field("musicName", &MusicPlayerPKW::musicName);
    type.Field("isGlobal", &MusicPlayerPKW::isGlobal);
    type.Operation("PlayMusic", &MusicPlayerPKW::PlayMusic);
    type.Operation("StopMusic", &MusicPlayerPKW::StopMusic);
}
ENGINE_REGISTER(MusicPlayerPKW);

void MusicPlayerPKW::PlayMusic() {
    if (playMusicEvent && musicName) playMusicEvent->Raise({musicName->value(), isGlobal});
}

void MusicPlayerPKW::StopMusic() {
    // Needs no musicName, since the stop event carries no arguments.
    if (stopMusicEvent) stopMusicEvent->Raise();
}

}  // namespace PEEKWOOD
