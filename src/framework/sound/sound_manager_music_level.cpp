/*
 * Glides the music level to a new share with a tween that applies each step at once; a new fade
 * kills the running one and starts from the level it had reached.
 */
#include "engine/tween/tweens.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace QY {
namespace {

constexpr char kMusicLevelTween[] = "music_level";

}  // namespace

void SoundManager::FadeMusicLevel(float level, float seconds) {
    const auto manager = Instance();
    if (!manager) return;
    Tweens::Kill(kMusicLevelTween);
    SoundManager* const self = manager.Get();
    // The target is clamped, so a level of 1.5 ends at 1.
    Tweens::Between(manager, self->m_musicLevel, Clamp01(level), seconds,
                    [self](float value) {
                        self->m_musicLevel = value;
                        self->ApplyMusicVolume();
                    })
        .Easing(Ease::InOutSine)
        .WithId(kMusicLevelTween);
}

}  // namespace QY
