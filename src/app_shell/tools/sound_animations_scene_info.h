#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

/// Beside a skeleton in the animation viewer: the sounds that go with its animations.
class SoundAnimationsSceneInfo : public Engine::Behaviour {
public:
    struct AnimationAndSound {
        static void Describe(Engine::Type<AnimationAndSound>& type);

        bool HasSound(std::string_view name) const { return animationName == name; }

        std::string animationName;
        std::string soundAddress;  ///< a name for `SoundManager::PlaySound`
    };

    static void Describe(Engine::Type<SoundAnimationsSceneInfo>& type);

    /// Of the first entry for that animation, if there is one.
    void PlaySoundOf(std::string_view animationName) const;

    std::string groupName;
    std::vector<AnimationAndSound> animationSounds;
};
