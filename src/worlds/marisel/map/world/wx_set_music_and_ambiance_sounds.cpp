/*
 * Sets a scene's music and ambiance from two clip names as the scene starts. When the sound
 * manager is not there yet, the same work is put off by one second.
 */
#include "worlds/marisel/map/world/wx_set_music_and_ambiance_sounds.h"

#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace WX {

void WXSetMusicAndAmbianceSounds::Describe(Type<WXSetMusicAndAmbianceSounds>& type) {
    type.Field("musicClipName", &WXSetMusicAndAmbianceSounds::musicClipName);
    type.Field("ambianceClipName", &WXSetMusicAndAmbianceSounds::ambianceClipName);
    type.Field("stopLastMusics", &WXSetMusicAndAmbianceSounds::stopLastMusics);
    type.Operation("SetAndPlay", &WXSetMusicAndAmbianceSounds::SetAndPlay);
}
ENGINE_REGISTER(WXSetMusicAndAmbianceSounds);

void WXSetMusicAndAmbianceSounds::Start() {
    constexpr float kWaitForManager = 1;  // seconds
    if (QY::SoundManager::Instance()) return SetAndPlay();
    // A single delayed call, not a repeated wait.
    CallAfter("SetAndPlay", kWaitForManager, [this] { SetAndPlay(); });
}

// Music and ambiance are settled separately, but stopLastMusics governs both. It counts only for
// an empty name: true stops what is playing, false lets the previous scene's sound go on.
void WXSetMusicAndAmbianceSounds::SetAndPlay() {
    if (!musicClipName.empty()) {
        QY::SoundManager::PlayMusic(musicClipName, false);
    } else if (stopLastMusics) {
        QY::SoundManager::StopMusic();
    }
    if (!ambianceClipName.empty()) {
        QY::SoundManager::PlayAmbiance(ambianceClipName);
    } else if (stopLastMusics) {
        QY::SoundManager::StopAmbiance();
    }
}

}  // namespace WX
