/*
 * Chooses a music and an ambiance name, each from a constant or a variable, and passes them to the
 * sound manager. On start a routine waits for that manager and then calls SetAndPlay, which can
 * also be run as an operation. The two channels are decided separately, so one may change while
 * the other is left alone.
 */
#include "framework/sound/set_music_and_ambiance_sounds.h"

#include "framework/sound/sound_check.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;
using QY::SoundManager;

namespace {

constexpr int kMostFramesToWait = 200;

std::string ChosenName(bool useVariable, const AssetRef<QY::Modular::StringVariable>& variable,
                       const std::string& constant) {
    // An unset or empty variable falls back to the constant, so the result is empty only when the
    // constant is used and is itself empty.
    return useVariable && variable && !variable->IsNullOrEmpty() ? variable->text() : constant;
}

}  // namespace

void SetMusicAndAmbianceSounds::Describe(Type<SetMusicAndAmbianceSounds>& type) {
    using Self = SetMusicAndAmbianceSounds;
    type.Field("stopLastMusics", &Self::stopLastMusics);
    type.Field("isGlobalMusic", &Self::isGlobalMusic);
    type.Field("useMusicModularString", &Self::useMusicModularString);
    type.Field("musicClipName", &Self::musicClipName);
    type.Field("musicClipVariableName", &Self::musicClipVariableName);
    type.Field("useAmbianceModularString", &Self::useAmbianceModularString);
    type.Field("ambianceClipName", &Self::ambianceClipName);
    type.Field("ambianceClipVariableName", &Self::ambianceClipVariableName);
    type.Operation("SetAndPlay", &Self::SetAndPlay);
    type.Operation("StopMusic", &Self::StopMusic);
    type.Operation("StopAmbiance", &Self::StopAmbiance);
    type.Check([](const Self& self, Checker& checker) {
        QY::CheckMusicName(checker, self.musicClipName);
        // Ambiance names are looked up in the same folder as music names.
        QY::CheckMusicName(checker, self.ambianceClipName);
    });
}
ENGINE_REGISTER(SetMusicAndAmbianceSounds);

Routine SetMusicAndAmbianceSounds::PlayOnceManagerExists() {
    // With the manager already there, no frame is waited. After 200 frames without one, the loop
    // gives up and SetAndPlay runs all the same.
    for (int frame = 0; frame < kMostFramesToWait && !SoundManager::Instance(); ++frame) co_await NextFrame{};
    SetAndPlay();
}

void SetMusicAndAmbianceSounds::SetAndPlay() {
    // An empty name stops the channel only with stopLastMusics set; without it, what plays goes
    // on.
    if (const auto music = ChosenName(useMusicModularString, musicClipVariableName, musicClipName); !music.empty()) {
        SoundManager::PlayMusic(music, isGlobalMusic);
    } else if (stopLastMusics) {
        StopMusic();
    }

    if (const auto bed = ChosenName(useAmbianceModularString, ambianceClipVariableName, ambianceClipName);
        !bed.empty()) {
        SoundManager::PlayAmbiance(bed);
    } else if (stopLastMusics) {
        StopAmbiance();
    }
}

void SetMusicAndAmbianceSounds::StopMusic() { SoundManager::StopMusic(); }
void SetMusicAndAmbianceSounds::StopAmbiance() { SoundManager::StopAmbiance(); }
