/*
 * Pairs animation names with sounds for the skeleton on the same object. The pairs come from data,
 * are checked against the skeleton's animations, and are searched from the front when a sound is
 * asked for.
 */
#include "app_shell/tools/sound_animations_scene_info.h"

#include "engine/skeleton/skeleton.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

void SoundAnimationsSceneInfo::AnimationAndSound::Describe(Type<AnimationAndSound>& type) {
    type.Field("animationName", &AnimationAndSound::animationName);
    type.Field("soundAddress", &AnimationAndSound::soundAddress);
}

void SoundAnimationsSceneInfo::Describe(Type<SoundAnimationsSceneInfo>& type) {
    type.Field("groupName", &SoundAnimationsSceneInfo::groupName);
    type.Field("animationSounds", &SoundAnimationsSceneInfo::animationSounds);
    // Only the animation names are checked; a sound address is passed on as written. Without a
    // skeleton beside it there is nothing to compare with, so the check ends early.
    type.Check([](const SoundAnimationsSceneInfo& self, Checker& checker) {
        const Ref<Skeleton> skeleton = self.GetComponent<Skeleton>();
        if (!skeleton) return;
        for (const AnimationAndSound& entry : self.animationSounds)
            skeleton->CheckAnimation(checker, entry.animationName);
    });
}
ENGINE_REGISTER(SoundAnimationsSceneInfo);

void SoundAnimationsSceneInfo::PlaySoundOf(std::string_view animationName) const {
    for (const AnimationAndSound& entry : animationSounds) {
        if (!entry.HasSound(animationName)) continue;
        Log::Info("{} - SOUND FOUND!! ", entry.soundAddress);
        QY::SoundManager::PlaySound(entry.soundAddress, /*fromGlobals*/ false, /*replaceToOgg*/ true);
        // Stops at the first match, so a second entry for the same animation is never played. With
        // no match the animation simply stays silent.
        return;
    }
}
