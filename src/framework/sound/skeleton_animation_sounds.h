#pragma once

#include <string>
#include <vector>

#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"

namespace Engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace Engine

/// Plays a sound with each pass of an animation of its object's skeleton, while the reference transform is in earshot.
class SkeletonAnimationSounds : public Engine::Behaviour {
public:
    struct SoundForAnimation {
        static void Describe(Engine::Type<SoundForAnimation>& type);

        std::string animationName;
        SoundString sound;
    };

    static void Describe(Engine::Type<SkeletonAnimationSounds>& type);

    void PlayStartSound(Engine::TrackEntry& trackEntry);
    void PlayLoopSound(Engine::TrackEntry& trackEntry);

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    bool setVolumeDependingOnDistance = false;
    Engine::AssetRef<QY::Modular::TransformRefVariable> transformVariable;  ///< who listens; unset, nothing plays
    Engine::Vec2 minMaxVolume = {0, 1};
    Engine::Vec2 minMaxDistance = {0, 30};  ///< loudest at the first, faintest at the second
    std::vector<SoundForAnimation> animationSounds;

protected:
    void Wake() override;
    void Update() override;
    void OnDisable() override { std::exchange(m_currentSound, nullptr)->Stop(); }

private:
    /// Nothing without a reference transform.
    std::optional<float> DistanceToReference() const;

    SoundRef m_currentSound;
    float m_currentVolume = 0;
};
