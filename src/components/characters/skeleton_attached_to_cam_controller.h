#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "framework/sound/sound_string.h"

/// Keeps a character hidden, and pops it in for one animation and a sound.
class SkeletonAttachedToCamController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SkeletonAttachedToCamController>& type);

    /// Ignored until the last showing is over.
    void PlayAnimationOnce();

    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    std::string animationToPlay;
    float delay = 0;  ///< seconds
    bool useRandomSound = false;
    SoundString sound;
    std::vector<SoundString> randomSounds;

private:
    void Start() override { Hide(); }
    void Show();
    void Hide();

    bool m_allowAnimation = false;
};
